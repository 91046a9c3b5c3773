#pragma once

#include "forms/menu/menu_layout.h"
#include "forms/vector/glass_form.h"

namespace zazodi {

class TNumBar;
class TQuickPopupMenuWindow;

// The pixels that menus keep free at each edge of the work area.
inline TRect ScreenMargins{1, 1, 1, 12};

// What a window asks of the stack that it is on.
class IMenuWindowStack {
public:
    virtual void SetHotWindow(TQuickPopupMenuWindow* window) = 0;
    virtual void CloseWindow(TQuickPopupMenuWindow* window) = 0;
    virtual void CloseWindowsAbove(const TQuickPopupMenuWindow* window) = 0;

protected:
    ~IMenuWindowStack() = default;
};

enum THoverFlag {
    hfScrollIntoView,
    hfMakeHot,
};
using THoverFlags = TFlags<THoverFlag>;

// Shows one level of an open menu. It takes no input but its scroll bar's: the menu's loop tells it what to do.
class TQuickPopupMenuWindow : public TBaseGlassForm, public TQuickMenuLevel {
public:
    TQuickPopupMenuWindow();

    // --- Its life on a stack, in this order

    void Attach(TQuickPopupMenu& menu, IMenuWindowStack& stack, TMenuItem& parent_item, int level);
    // Arranges the items, and puts the window as near to the screen point as the work area allows.
    void Layout(int x, int y, TPopupAlignment align);
    void ShowAnimated();
    // Leaves the stack and hides. A window that is fading out goes on with that; any other is released, unless it is
    // the menu's DragWindow.
    void Retire();

    // OnCloseWindow has been raised for it.
    bool Closing = false;

    // --- Items

    const TMenuLayout& ItemLayout() const { return layout_; }
    bool Shows(const TMenuItem* item) const { return layout_.IndexOf(item) >= 0; }
    int ScrollX() const { return scroll_x_; }
    // These three are in client coordinates as scrolled. The last is empty for an item that is not here.
    TRect ItemsRect() const;
    TMenuItem* ItemAt(int x, int y) const;
    TRect ItemRect(const TMenuItem* item) const;
    void InvalidateItem(const TMenuItem* item);
    // Catches up with an item that was enabled or disabled since the layout.
    void RefreshSelectable(const TMenuItem& item);

    void Hover(TMenuItem* item, THoverFlags flags);
    void MoveCursorToHoveredItem();

    // A finger scrolls the items; it does not move the window, as it would other vector forms.
    void DoGesture(const TGestureEventInfo& info, bool& handled) override { Fire(OnGesture, info, handled); }

    void Paint() override;
    // A picture of the item as it looks now. `top_left` is its place on the screen.
    void RenderItemImage(const TMenuItem& item, std::unique_ptr<TDIB>& image, TPoint& top_left);

    // --- Animation

    // False when the item is not going to move.
    bool StartItemAnim(const TMenuItem* item);
    void FlashArrow(const TMenuItem& item);
    void RestartHover(const TMenuItem& item);
    void SetTargetAlpha(int alpha);
    // Where the desktop can show it, turns the window into a copy of the item that outlives the menu and fades away.
    void FadeOutItem(const TMenuItem& item);
    bool FadingOut() const { return fade_image_ != nullptr; }

    TNumBar* ScrollBar = nullptr;

protected:
    ~TQuickPopupMenuWindow() override;
    void SetUp() override;
    void ReadLayout() override;
    void AfterConstruction() override;
    void Notification(TComponent* component, TOperation operation) override;
    void CreateParams(TCreateParams& params) override;
    void DestroyWnd() override;
    void WMMouseActivate(TMessage& message) override { message.Result = MA_NOACTIVATE; }
    void CMRelease(TMessage& message) override;

private:
    void ScrollBarChange();
    void ScrollBarSetKnobWidth(int& width) const;
    void FormGesture(const TGestureEventInfo& info, bool& handled);

    TRect AvailableArea() const;
    void DressScrollBar();
    void SetUpScrolling(int hidden_width, int line_size);
    void Place(TPoint at, TSize size, TPopupAlignment align, const TRect& area);
    void ScrollIntoView(const TMenuInfo& info);
    void UpdateItemHint();

    void AnimTick();
    bool StepItem(TMenuInfo& info, int elapsed_ms) const;
    void StepAlpha(int elapsed_ms);
    void StepFadeOut(int steps);
    void CutDownTo(const TRect& rect);

    // Null once the window fades on its own.
    TWeakRef<TQuickPopupMenu> menu_;
    IMenuWindowStack* stack_ = nullptr;
    TMenuLayout layout_;
    int scroll_x_ = 0;
    int pan_start_ = 0;

    bool animating_ = false;
    // Indices into the layout.
    std::vector<int> animated_items_;
    float open_slide_ = 0;
    float animated_alpha_ = 255;
    int target_alpha_ = 255;
    std::unique_ptr<TDIB> fade_image_;
    TRect fade_rect_;
    int fade_steps_ = 0;
    float fade_scale_ = 0;
};

}  // namespace zazodi
