#pragma once

#include <span>

#include "controls/core/quick_custom_control.h"
#include "framework/menus/menu.h"

namespace zazodi {

// All but CS_Transparent look the same.
enum TNewMenuStyle { CS_Normal, CS_OwnerDraw, CS_Sober, CS_Transparent };

struct TNewMenuItem {
    TWeakRef<TMenuItem> Item;
    int Left = 0;
    int Right = 0;
    std::wstring Caption;

    bool IsLine() const { return Item && Item->IsLine(); }
};

// A menu bar: the top level of a menu as a row of captions, each of which opens its items as a quick popup menu.
class TNewMenu : public TQuickCustomControl {
public:
    using TOnPaint = std::function<void(const TNewMenuItem& menu_item)>;

    TMenu* MirrorMenu() const { return mirror_menu_; }
    // Takes the items that are visible now.
    void SetMirrorMenu(TMenu* menu);
    std::span<const TNewMenuItem> Items() const { return items_; }
    // Shares the width among the items. A negative `fixed_width` starts from that of each caption.
    void Arrange(int fixed_width = -1, int line_width = 0);

    TNewMenuStyle Style() const { return style_; }
    void SetStyle(TNewMenuStyle value);
    // Of the hot item's caption.
    TColor ExtraColor() const { return extra_color_; }
    void SetExtraColor(TColor value);

    // -1 for none.
    int HotIndex() const { return hot_index_; }
    // Refuses lines. True when the index changed.
    bool SetHotIndex(int index);

    void Paint() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;

    // For layouts that name a handler; the bar always paints itself.
    TOnPaint OnPaint;
    // The bar is pressed while none of its menus is open.
    TNotifyEvent OnPopup;

protected:
    void SetUp() override;
    void Resize() override;
    void Dispatch(TMessage& message) override;
    void WMKeyDown(TMessage& message) override;
    void CMFontChanged(TMessage& message) override;

private:
    bool SwitchTo(int index);
    void RunMenu(int index);
    void OpenHot();

    TWeakRef<TMenu> mirror_menu_;
    std::vector<TNewMenuItem> items_;
    TNewMenuStyle style_ = CS_Normal;
    TColor extra_color_;
    int hot_index_ = -1;
    bool opening_ = false;
};

}  // namespace zazodi
