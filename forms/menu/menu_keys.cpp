#include "forms/menu/menu_keys.h"

#include <algorithm>

#include "forms/menu/menu_bar_link.h"
#include "forms/menu/menu_stack.h"
#include "framework/forms/application.h"

namespace zazodi {
namespace {

constexpr int kItemsPerPage = 8;

// The key for a positive value, and for a negative one; 0 is none.
struct THostCode {
    int Code;
    WPARAM Forward;
    WPARAM Backward = 0;
};

constexpr THostCode kHostCodes[] = {
    {0, VK_DOWN, VK_UP}, {1, VK_DOWN, VK_UP}, {3, VK_DOWN, VK_UP}, {7, VK_DOWN, VK_UP},
    {10, VK_RETURN},     {11, VK_ESCAPE},     {13, VK_UP},         {14, VK_DOWN},
    {40, VK_UP},         {41, VK_DOWN},       {42, VK_LEFT},       {43, VK_RIGHT},
};

// 0 for a key that is no letter or digit.
wchar_t AcceleratorOf(WPARAM key) {
    if (key >= VK_NUMPAD0 && key <= VK_NUMPAD9)
        key = key - VK_NUMPAD0 + '0';
    return (key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z') ? static_cast<wchar_t>(key) : 0;
}

class TKeyPress {
public:
    TKeyPress(TMenuStack& stack, WPARAM key, LPARAM key_data)
        : stack_(stack), window_(*stack.TopWindow()), hovered_(window_.HoveredItem), key_(key), key_data_(key_data) {}

    void Run() {
        switch (key_) {
        case VK_RETURN:
            return Enter();
        case VK_ESCAPE:
        case VK_F3:
            return stack_.CloseWindow(&window_);
        case VK_UP:
            return Step(hovered_, -1);
        case VK_DOWN:
            return Step(hovered_, 1);
        case VK_PRIOR:
            return Step(hovered_, -kItemsPerPage);
        case VK_NEXT:
            return Step(hovered_, kItemsPerPage);
        case VK_HOME:
            return Step(nullptr, 1);
        case VK_END:
            return Step(nullptr, -1);
        case VK_LEFT:
            return Left();
        case VK_RIGHT:
            return Right();
        default:
            return Accelerate();
        }
    }

private:
    void Select(TMenuItem* item) {
        if (item)
            window_.Hover(item, {hfScrollIntoView, hfMakeHot});
    }

    void Step(const TMenuItem* from, int steps) { Select(window_.ItemLayout().ItemAfterSteps(from, steps)); }

    void Enter() {
        if (hovered_ && !GetMenuItemFlags(*hovered_).Has(qmfNoClick))
            stack_.ExecuteItem(*hovered_, {});
    }

    void Left() {
        if (window_.Level > 0 && (!hovered_ || window_.ItemLayout().ColumnCount() == 1))
            stack_.CloseWindow(&window_);
        else
            MoveSideways(-1);
    }

    void Right() {
        if (hovered_ && hovered_->Count() > 0 && IsClickable(*hovered_))
            stack_.ExecuteItem(*hovered_, {});
        else
            MoveSideways(1);
    }

    void MoveSideways(int direction) {
        if (TMenuItem* const next = window_.ItemLayout().NeighbourColumnItem(hovered_, direction);
            next && next != hovered_)
            Select(next);
        else if (MenuBarControl)
            MenuBarControl->Perform(WM_KEYDOWN, key_, key_data_);
    }

    // Among several matches the key steps from one to the next.
    void Accelerate() {
        const wchar_t key = AcceleratorOf(key_);
        const auto matches = key ? window_.ItemLayout().FindAccelerator(key, hovered_) : std::vector<TMenuItem*>{};
        if (matches.empty())
            return;
        const TWeakRef<TMenuItem> match = matches.front();
        Select(match);
        if (match && matches.size() == 1)
            stack_.ExecuteItem(*match, {});
    }

    TMenuStack& stack_;
    TQuickPopupMenuWindow& window_;
    TMenuItem* const hovered_;
    const WPARAM key_;
    const LPARAM key_data_;
};

}  // namespace

void HandleKey(TMenuStack& stack, UINT message, WPARAM key, LPARAM key_data) {
    if (!stack.TopWindow())
        return;
    stack.StopSubmenuTimer();
    if (message == WM_SYSKEYUP && key == VK_MENU)
        stack.CloseWindow(nullptr);
    else if (message == WM_KEYDOWN)
        TKeyPress(stack, key, key_data).Run();
}

bool HandleHostKey(TMenuStack& stack, std::intptr_t code, std::intptr_t value) {
    const THostCode* const known = std::ranges::find(kHostCodes, code, &THostCode::Code);
    if (known == std::end(kHostCodes))
        return false;
    if (const WPARAM key = value > 0 ? known->Forward : value < 0 ? known->Backward : 0)
        HandleKey(stack, WM_KEYDOWN, key);
    return true;
}

void ShowMenuHelp(const TMenuStack& stack) {
    const TQuickPopupMenuWindow* const window = stack.TopWindow();
    if (!window || KeyboardStateToShiftState().HasAny({ssShift, ssCtrl, ssAlt}))
        return;
    const TMenuItem* item = window->HoveredItem ? window->HoveredItem : window->ParentItem;
    while (item && item->HelpContext == 0)
        item = item->Parent();
    if (const int context = item ? item->HelpContext : stack.Menu().HelpContext)
        Application->HelpContext(context);
}

}  // namespace zazodi
