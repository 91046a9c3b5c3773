// How a windowed control lays out its children.
#include <algorithm>

#include "base/numeric.h"
#include "base/scope_exit.h"
#include "framework/components/guard.h"
#include "framework/controls/win_control.h"

namespace zazodi {
namespace {

// Where a control of this size goes in what is left of the area.
TRect SlotIn(const TRect& area, TAlign align, TSize size) {
    switch (align) {
    case alTop:
        return {area.Left, area.Top, area.Right, area.Top + size.Height};
    case alBottom:
        return {area.Left, area.Bottom - size.Height, area.Right, area.Bottom};
    case alLeft:
        return {area.Left, area.Top, area.Left + size.Width, area.Bottom};
    case alRight:
        return {area.Right - size.Width, area.Top, area.Right, area.Bottom};
    default:
        return area;
    }
}

void TakeFrom(TRect& area, TAlign align, TSize size) {
    area.Top += align == alTop ? size.Height : 0;
    area.Bottom -= align == alBottom ? size.Height : 0;
    area.Left += align == alLeft ? size.Width : 0;
    area.Right -= align == alRight ? size.Width : 0;
}

}  // namespace

ScopedAlignLock::~ScopedAlignLock() {
    Guarded([this] { control_.EnableAlign(); });
}

void TWinControl::EnableAlign() {
    if (--align_lock_ == 0 && align_needed_)
        Realign();
}

void TWinControl::SetPadding(const TRect& value) {
    if (std::exchange(padding_, value) != value)
        Realign();
}

void TWinControl::AnchorChildrenHere() {
    for (TControl* child : Controls())
        child->UpdateAnchorRules();
}

void TWinControl::AlignControl(TControl* changed) {
    if (Destroying() || Loading())
        return;
    if (align_lock_ > 0) {
        align_needed_ = true;
        return;
    }
    const TKeepAlive keep(this);
    {
        ++align_lock_;
        // The children that are moved here each ask for the very alignment that is under way.
        const ScopeExit unlock([this] {
            --align_lock_;
            align_needed_ = false;
        });
        TRect area = GetClientRect();
        AlignControls(changed, area);
    }
    AdjustSize();
}

void TWinControl::AlignControls(TControl* changed, TRect& area) {
    const TSize client = GetClientRect().Size();
    area = {area.Left + padding_.Left, area.Top + padding_.Top, area.Right - padding_.Right,
            area.Bottom - padding_.Bottom};
    for (const TAlign align : {alTop, alBottom, alLeft, alRight, alClient, alCustom})
        AlignGroup(align, changed, area);
    for (TControl* child : WeakCopy(Controls())) {
        if (child && child->align_ == alNone && child->anchors_ != TAnchors{akLeft, akTop})
            child->MoveInLayout(child->AnchoredBounds(client));
    }
}

void TWinControl::AlignGroup(TAlign align, TControl* changed, TRect& area) {
    std::vector<TControl*> members = Controls();
    std::erase_if(members, [&](const TControl* child) { return child->align_ != align || !child->visible_; });
    // Going first lets the control that was just moved take the place of the one it was put on.
    std::ranges::stable_partition(members, [&](const TControl* child) { return child == changed; });

    std::vector<TWeakRef<TControl>> order;
    for (TControl* member : WeakCopy(members)) {
        const auto follower = std::ranges::find_if(
            order, [&](TControl* placed) { return member && placed && PlacedBefore(member, placed); });
        order.insert(follower, member);
    }
    int index = 0;
    for (TControl* member : order) {
        if (member)
            PlaceAligned(member, {align, index++}, area);
    }
}

bool TWinControl::PlacedBefore(TControl* first, TControl* second) {
    const TRect a = first->BoundsWithMargins();
    const TRect b = second->BoundsWithMargins();
    switch (first->align_) {
    case alTop:
        return a.Top < b.Top;
    case alBottom:
        return a.Bottom >= b.Bottom;
    case alLeft:
        return a.Left < b.Left;
    case alRight:
        return a.Right >= b.Right;
    case alCustom:
        return OnAlignInsertBefore && OnAlignInsertBefore(this, first, second);
    default:
        return false;
    }
}

void TWinControl::PlaceAligned(TControl* control, const TAlignInfo& info, TRect& area) {
    const TKeepAlive keep(control);
    const TRect outer = control->BoundsWithMargins();
    if (info.Align == alCustom) {
        int left = outer.Left, top = outer.Top, width = outer.Width(), height = outer.Height();
        if (OnAlignPosition)
            OnAlignPosition(this, control, left, top, width, height, area, info);
        control->SetBoundsWithMargins(Bounds(left, top, width, height));
        return;
    }
    control->SetBoundsWithMargins(SlotIn(area, info.Align, outer.Size()));
    // The control may have insisted on another size.
    TakeFrom(area, info.Align, control->BoundsWithMargins().Size());
}

TRect TWinControl::GetControlExtents() const {
    TRect extents{MaxInt, MaxInt, 0, 0};
    for (const TControl* child : Controls()) {
        if (!child->visible_)
            continue;
        const TRect r = child->BoundsWithMargins();
        extents = {std::min(extents.Left, r.Left), std::min(extents.Top, r.Top), std::max(extents.Right, r.Right),
                   std::max(extents.Bottom, r.Bottom)};
    }
    return extents;
}

bool TWinControl::CanAutoSize(int& width, int& height) {
    const TRect extents = GetControlExtents();
    if (align_ == alClient || extents.Empty())
        return true;
    if (align_ != alTop && align_ != alBottom)
        width = extents.Right + padding_.Right + Width() - ClientWidth();
    if (align_ != alLeft && align_ != alRight)
        height = extents.Bottom + padding_.Bottom + Height() - ClientHeight();
    return true;
}

}  // namespace zazodi
