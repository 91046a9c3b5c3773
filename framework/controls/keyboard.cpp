// Focus, tab order and the way of a key.
#include <algorithm>

#include "framework/controls/list_order.h"
#include "framework/forms/form.h"
#include "framework/menus/popup_menu.h"
#include "framework/menus/shortcut.h"

namespace zazodi {
namespace {

// The WM_GETDLGCODE flag with which a control keeps this key for itself; 0 for no dialog key.
LRESULT DialogCodeOf(WORD key) {
    switch (key) {
    case VK_TAB:
        return DLGC_WANTTAB;
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
        return DLGC_WANTARROWS;
    case VK_RETURN:
    case VK_EXECUTE:
    case VK_ESCAPE:
    case VK_CANCEL:
        return DLGC_WANTALLKEYS;
    default:
        return 0;
    }
}

// The host's loop translated the key before we could refuse it, so its character is in the queue.
void DiscardCharacterOf(HWND window, const TMessage& key) {
    const UINT character = key.Msg == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR;
    MSG pending;
    if (PeekMessageW(&pending, window, character, character, PM_NOREMOVE) && pending.message == character &&
        pending.lParam == key.LParam)
        PeekMessageW(&pending, window, character, character, PM_REMOVE);
}

}  // namespace

bool TWinControl::CanFocus() const {
    // The root does not count: the active control of a form is chosen before the form is shown.
    for (const TWinControl* control = this; control->parent_; control = control->parent_) {
        if (!control->visible_ || !control->enabled_)
            return false;
    }
    return !Destroying();
}

void TWinControl::SetFocus() {
    if (TCustomForm* const form = GetParentForm(this))
        form->FocusControl(this);
    else if (Handle())
        ::SetFocus(handle_);
}

void TWinControl::GiveUpFocus() {
    TCustomForm* const form = GetParentForm(this);
    if (form && form != this) {
        if (ContainsControl(form->ActiveControl()))
            form->SetActiveControl(nullptr);
    } else if (ContainsFocus() && (parent_ || parent_window_)) {
        ::SetFocus(GetParent(handle_));
    }
}

void TWinControl::MoveFocusTo(TWinControl* control) {
    TWinControl* const root = RootControl();
    const TKeepAlive keep(root);
    const TWeakRef<TWinControl> target = control;
    // False when the handler has moved the focus itself, which ends this move.
    const auto step = [root](TWinControl* entered, TWinControl* told, UINT msg) {
        const TWeakRef<TWinControl> expected = root->entered_ = entered;
        told->Perform(msg);
        return root->entered_.get() == expected.get();
    };
    while (root->entered_ && !root->entered_->ContainsControl(target)) {
        if (!step(root->entered_->parent_, root->entered_, CM_EXIT))
            return;
    }
    while (root->ContainsControl(target) && root->entered_.get() != target.get()) {
        TWinControl* next = target;
        while (next->parent_ && next->parent_ != root->entered_.get())
            next = next->parent_;
        if (!step(next, next, CM_ENTER))
            return;
    }
}

void TWinControl::WMSetFocus(TMessage& message) {
    if (TCustomForm* const form = GetParentForm(this))
        form->SetFocusedControl(this);
    else
        MoveFocusTo(this);
    DefaultHandler(message);
}

void TWinControl::WMKillFocus(TMessage& message) {
    // A form remembers its focus while it is inactive. A panel in a foreign window is simply left.
    const TWinControl* const next = FindControl(reinterpret_cast<HWND>(message.WParam));
    if (!GetParentForm(this) && !RootControl()->ContainsControl(next))
        MoveFocusTo(nullptr);
    DefaultHandler(message);
}

void TWinControl::DoEnter() {
    Fire(OnEnter);
}

void TWinControl::DoExit() {
    Fire(OnExit);
}

int TWinControl::TabOrder() const {
    return parent_ ? static_cast<int>(std::ranges::find(parent_->tab_list_, this) - parent_->tab_list_.begin()) : -1;
}

void TWinControl::SetTabOrder(int value) {
    if (parent_)
        MoveInList(parent_->tab_list_, this, value);
}

void TWinControl::GetTabOrderList(std::vector<TWinControl*>& list) {
    for (TWinControl* child : tab_list_) {
        list.push_back(child);
        child->GetTabOrderList(list);
    }
}

TWinControl* TWinControl::FindNextControl(TWinControl* current, bool forward, bool tab_stops_only) {
    std::vector<TWinControl*> order;
    GetTabOrderList(order);
    if (!forward)
        std::ranges::reverse(order);
    if (const auto here = std::ranges::find(order, current); here != order.end())
        std::ranges::rotate(order, here + 1);
    const auto next = std::ranges::find_if(order, [&](const TWinControl* control) {
        return control->CanFocus() && (control->TabStop || !tab_stops_only);
    });
    return next == order.end() ? nullptr : *next;
}

bool TWinControl::SelectNext(TWinControl* current, bool forward, bool tab_stops_only) {
    TWinControl* const next = FindNextControl(current, forward, tab_stops_only);
    if (next)
        next->SetFocus();
    return next != nullptr;
}

bool TWinControl::TakeKey(const TMessage& message) {
    const bool is_press = message.Msg == WM_KEYDOWN || message.Msg == WM_SYSKEYDOWN;
    if (!is_press && message.Msg != WM_KEYUP && message.Msg != WM_CHAR && message.Msg != WM_SYSCHAR)
        return false;
    const HWND window = handle_;
    if (Perform(CN_BASE + message.Msg, message.WParam, message.LParam) == 0)
        return false;
    if (is_press)
        DiscardCharacterOf(window, message);
    return true;
}

bool TWinControl::IsMenuKey(TMessage& message) {
    const TShortCut shortcut = ShortCutFromKeyMessage(message.WParam, message.LParam);
    // A menu's handlers run before it knows its answer.
    for (TWeakRef<TWinControl> control = this; control; control = control ? control->parent_ : nullptr) {
        if (TPopupMenu* const menu = control->GetPopupMenu(); menu && menu->IsShortCut(shortcut))
            return true;
    }
    return false;
}

bool TWinControl::IsDialogInput(TMessage& message, UINT form_msg, LRESULT wanted_by_control) {
    if (Perform(WM_GETDLGCODE, message.WParam) & wanted_by_control)
        return false;
    return RootControl()->Perform(form_msg, message.WParam, message.LParam) != 0;
}

void TWinControl::CNKeyDown(TMessage& message) {
    const LRESULT code = DialogCodeOf(message.CharCode());
    message.Result = IsMenuKey(message) || (code != 0 && IsDialogInput(message, CM_DIALOGKEY, code));
}

void TWinControl::CNSysKeyDown(TMessage& message) {
    message.Result = IsMenuKey(message) || IsDialogInput(message, CM_DIALOGKEY, 0);
}

void TWinControl::CNChar(TMessage& message) {
    message.Result = IsDialogInput(message, CM_DIALOGCHAR, DLGC_WANTCHARS);
}

void TWinControl::CNSysChar(TMessage& message) {
    // Alt+Space belongs to the window menu.
    message.Result = message.CharCode() != VK_SPACE && IsDialogInput(message, CM_DIALOGCHAR, 0);
}

void TWinControl::CMDialogKey(TMessage& message) {
    const TShiftState shift = KeyDataToShiftState(message.LParam);
    const bool is_tab = message.CharCode() == VK_TAB && !shift.HasAny({ssCtrl, ssAlt});
    if (!parent_ && is_tab && SelectNext(entered_, !shift.Has(ssShift), true))
        message.Result = 1;
    else
        Broadcast(message);
}

template <typename Deliver>
bool TWinControl::OfferKey(TMessage& message, Deliver deliver) {
    const TKeepAlive keep(this);
    std::vector<TWinControl*> listeners;
    for (TWinControl* above = parent_; above; above = above->parent_) {
        if (above->PreviewsKeys())
            listeners.push_back(above);
    }
    listeners.push_back(this);
    for (TWinControl* listener : WeakCopy(listeners)) {
        if (listener && !listener->ControlStyle.Has(csNoStdEvents))
            message.WParam = deliver(*listener, message.CharCode());
        if (message.CharCode() == 0 || Destroying())
            return true;
    }
    return false;
}

bool TWinControl::DoKeyDown(TMessage& message) {
    return OfferKey(message, [&](TWinControl& listener, WORD key) {
        listener.KeyDown(key, KeyDataToShiftState(message.LParam));
        return key;
    });
}

bool TWinControl::DoKeyUp(TMessage& message) {
    return OfferKey(message, [&](TWinControl& listener, WORD key) {
        listener.KeyUp(key, KeyDataToShiftState(message.LParam));
        return key;
    });
}

bool TWinControl::DoKeyPress(TMessage& message) {
    return OfferKey(message, [](TWinControl& listener, wchar_t key) {
        listener.KeyPress(key);
        return key;
    });
}

void TWinControl::KeyDown(WORD& key, TShiftState shift) {
    Fire(OnKeyDown, key, shift);
}

void TWinControl::KeyUp(WORD& key, TShiftState shift) {
    Fire(OnKeyUp, key, shift);
}

void TWinControl::KeyPress(wchar_t& key) {
    Fire(OnKeyPress, key);
}

void TWinControl::WMKeyDown(TMessage& message) {
    if (!DoKeyDown(message))
        DefaultHandler(message);
}

void TWinControl::WMKeyUp(TMessage& message) {
    if (!DoKeyUp(message))
        DefaultHandler(message);
}

void TWinControl::WMSysKeyDown(TMessage& message) {
    TWinControl::WMKeyDown(message);
}

void TWinControl::WMSysKeyUp(TMessage& message) {
    TWinControl::WMKeyUp(message);
}

void TWinControl::WMChar(TMessage& message) {
    if (!DoKeyPress(message))
        DefaultHandler(message);
}

}  // namespace zazodi
