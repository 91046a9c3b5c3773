#pragma once

#include "controls/button/quick_btn.h"
#include "controls/scroller/scroller.h"

namespace zazodi {

// What the knob and the arrows of a scroller have in common.
class TQuickScrollerPart : public TQuickBtn {
protected:
    explicit TQuickScrollerPart(TQuickScroller& scroller) : Scroller(scroller) {}

    void SetUp() override;
    // The menu is the scroller's.
    void WMContextMenu(TMessage&) override {}

    TPoint InScroller(int x, int y) const { return {Left() + x, Top() + y}; }

    TQuickScroller& Scroller;
};

// The knob.
class TQuickScrollerHandle final : public TQuickScrollerPart {
public:
    explicit TQuickScrollerHandle(TQuickScroller& scroller) : TQuickScrollerPart(scroller) {}

    // The scroller holds the mouse during a drag, so it says how the knob is to look.
    void ShowDragged();
    void ShowReleased(bool by_touch);

    void Paint() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;

protected:
    void SetUp() override;
    void CMMouseEnter(TMessage& message) override;
    void CMMouseLeave(TMessage& message) override;

private:
    TQuickScroller::TZone ZoneAt(TShiftState shift, TPoint pos) const;

    bool mouse_inside_ = false;
};

// An arrow. While it is Down the value moves.
class TQuickScrollerBtn final : public TQuickScrollerPart {
public:
    explicit TQuickScrollerBtn(TQuickScroller& scroller) : TQuickScrollerPart(scroller) {}

    // 0 for the arrow at the left or top, else 1.
    int Index() const { return static_cast<int>(Tag & 1); }

    void SetDown(bool value) override;
    void Paint() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;

protected:
    void SetUp() override;
    void TearDown() override;

private:
    void StepAndRepeat(int delay_ms);
    void RepeatTick();
};

}  // namespace zazodi
