/*
 * Narrows the scroller's doubles to rounded integers and keeps its options to whole numbers
 * without a selection.
 */
#pragma once

#include "base/numeric.h"
#include "controls/scroller/scroller.h"

namespace zazodi {

// A scroller of whole numbers, without a selection. The inherited setters take integers as they are.
class TNumBar : public TQuickScroller {
public:
    // These getters hide the base ones and do not override them, so a call through TQuickScroller
    // still gives a double.
    int Min() const { return Round(TQuickScroller::Min()); }
    int Max() const { return Round(TQuickScroller::Max()); }
    int MoveMin() const { return Round(TQuickScroller::MoveMin()); }
    int MoveMax() const { return Round(TQuickScroller::MoveMax()); }
    int LineSize() const { return Round(TQuickScroller::LineSize()); }
    int PageSize() const { return Round(TQuickScroller::PageSize()); }
    int Position() const { return Round(TQuickScroller::Position()); }
    int GetDisplayedPosition() const { return Round(GetDisplayValue()); }

    // Null also when the linked scroller is not a TNumBar.
    TNumBar* LinkedNumBar() const { return dynamic_cast<TNumBar*>(LinkedScroller.get()); }
    void SetLinkedNumBar(TNumBar* value) { LinkedScroller = value; }

    void SetOptions(TNumBarOptions value) override { TQuickScroller::SetOptions(value + nbInteger - nbCanSelect); }

protected:
    void SetUp() override {
        TQuickScroller::SetUp();
        // Runs the options set so far through the override, so that both rules hold from the
        // start.
        SetOptions(Options());
    }
};

}  // namespace zazodi
