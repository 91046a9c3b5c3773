// TVectorForm: its window, border and glass.
#include "forms/vector/vector_form.h"

#include "base/numeric.h"
#include "controls/core/control_tools.h"
#include "controls/metrics/ui_settings.h"
#include "controls/paint/scrolling.h"
#include "forms/dialogs/new_caption.h"
#include "forms/framed/insets.h"
#include "runtime/os_functions.h"

namespace zazodi {
namespace {

// In pixels at 96 PPI. The borders are as thick at the sides as above and below.
struct TFrameKindRow {
    int Border;
    TPoint CaptionMargins;
    bool Sizable;
    int MaximizedBorder;
};

constexpr TFrameKindRow kFrameKinds[] = {
    {0, {0, 0}, false, 0},    // fkNone
    {1, {2, 2}, false, 0},    // fkThin
    {4, {-2, -2}, false, 0},  // fkMedium
    {7, {-5, -4}, false, 0},  // fkThick
    {6, {-2, -2}, true, 0},   // fkSizable
    {6, {-2, -2}, true, 4},   // fkSizableKeepBorder
};

// Keeps the caption bar of a maximised form off its frame line.
constexpr TPoint kMaximizedCaptionInset{2, 1};

constexpr TRect AllSides(int thickness) {
    return {thickness, thickness, thickness, thickness};
}

}  // namespace

void TVectorForm::SetUp() {
    TUnpaintedWPForm::SetUp();
    SetQuickFlag(qfClipPerRect, true);
    Touch.SetParentTabletOptions(false);
    Touch.InteractiveGestures = {};
    Touch.InteractiveGestureOptions = {};
    UpdateFrameColors();
}

void TVectorForm::TearDown() {
    RemoveAnimTimerCallbacksOf(this);
    TUnpaintedWPForm::TearDown();
}

void TVectorForm::CreateParams(TCreateParams& params) {
    TUnpaintedWPForm::CreateParams(params);
    params.ClassStyle |= CS_HREDRAW | CS_VREDRAW;
    params.ClassCursor = false;
}

void TVectorForm::CreateHandle() {
    TUnpaintedWPForm::CreateHandle();
    GlassState.Exclude(gsBlurRequested);
    ApplyBorder(InNormalState());
}

TRect TVectorForm::GetClientRect() const {
    return GetControlRect(this);
}

TRect TVectorForm::GetContentRect() const {
    return InsideBorder(GetControlRect(this), NCBorder());
}

void TVectorForm::SetMaximized(bool value) {
    shine_progress_ = 1;
    TUnpaintedWPForm::SetMaximized(value);
}

void TVectorForm::StoreExpandedSize() {
    if (!Dragging())
        TUnpaintedWPForm::StoreExpandedSize();
}

void TVectorForm::ChangeScale(int m, int d) {
    PixelsPerInch = PixelsPerInch * m / d;
    for (TPoint* const margins : {&normal_caption_margins_, &maximized_caption_margins_})
        *margins = {margins->X * m / d, margins->Y * m / d};
    TUnpaintedWPForm::ChangeScale(m, d);
}

// --- The border

void TVectorForm::ApplyFrameKind(TFrameKind kind) {
    const TKeepAlive keep(this);
    const TFrameKindRow& row = kFrameKinds[kind];
    const auto scaled = [this](int pixels) { return Round(Metrics().ScaleFloat(static_cast<float>(pixels))); };

    normal_caption_margins_ = {scaled(row.CaptionMargins.X), scaled(row.CaptionMargins.Y)};
    MaximizedBorder = AllSides(scaled(row.MaximizedBorder));
    maximized_caption_margins_ = -MaximizedBorder.TopLeft();
    if (!Options.Has(wpNoMaximizedBorder))
        maximized_caption_margins_ =
            maximized_caption_margins_ + TPoint{scaled(kMaximizedCaptionInset.X), scaled(kMaximizedCaptionInset.Y)};
    SetWindowBorder(AllSides(scaled(row.Border)));
    row.Sizable ? ResetMinMax() : FixSizeToContent();
}

TPoint TVectorForm::CaptionMargins() const {
    return IsPlacementMaximized() ? maximized_caption_margins_ : normal_caption_margins_;
}

// How far below the content's top the caption bar begins; negative when it reaches into the border.
int TVectorForm::CaptionOverhang() const {
    return CaptionBar ? CaptionBar->Top() - NCBorder().Top : 0;
}

void TVectorForm::ApplyBorder(bool normal) {
    const TKeepAlive keep(this);
    TUnpaintedWPForm::ApplyBorder(normal);
    if (HandleAllocated())
        FitChildrenToBorder();
    UpdateGlass(false);
}

void TVectorForm::FitChildrenToBorder() {
    const TPoint margins = CaptionMargins();
    const TPoint origin = NCBorder().TopLeft() + TPoint{0, CaptionBar ? margins.Y : 0};
    const TPoint shift = origin - std::exchange(content_origin_, origin);
    const ScopedAlignLock lock(*this);
    // Scaling has moved them already.
    if (!Scaling())
        ScrollChildControls(this, shift.X, shift.Y);
    if (CaptionBar)
        CaptionBar->SetMargins({margins.X, margins.Y, margins.X, 0});
    SetPadding(NCBorder());
    if (shift != TPoint{})
        Invalidate();
}

void TVectorForm::SetWindowBorder(const TRect& value) {
    const TKeepAlive keep(this);
    const bool auto_size = AutoSize();
    SetAutoSize(false);

    // What stays in place is the content from the top of the caption bar down.
    TRect content;
    GetRestoredContentBounds(content);
    content.Top += CaptionOverhang();
    StoreWindowBorder(value);
    HandleAllocated() ? ApplyBorder(InNormalState()) : HandleNeeded();
    if (!Scaling()) {
        content.Top -= CaptionOverhang();
        const ScopedAlignLock lock(*this);
        SetRestoredContentBounds(content.Left, content.Top, content.Width(), content.Height());
        // Only the border has grown, so the children anchored at the far sides have nothing to follow.
        for (TControl* const child : Controls())
            child->UpdateBoundsRect(child->BoundsRect());
    }
    SetAutoSize(auto_size);
}

// --- Glass

bool TVectorForm::WantsGlass() const {
    return GlassForms.Has(Floating() ? gkFloating : gkDocked);
}

void TVectorForm::UpdateGlass(bool force) {
    if (!HandleAllocated())
        return;
    TGlassFrame glass = GlassFrame();
    glass.Enabled = WantsGlass() && !IsPlacementMaximized() && !Parent() && (force || FancyAnimations >= 1) &&
                    !Options.Has(wpNoGlass);
    if (glass.Enabled && !glass.SheetOfGlass) {
        glass.Insets = NCBorder();
        if (CaptionBar)
            glass.Insets.Top = CaptionBar->BoundsRect().Bottom;
    }
    SetGlassFrame(glass);
    if (GlassState.Has(gsBlurRequested)) {
        EnableBlurBehind(WindowHandle(), false);
        GlassState.Exclude(gsBlurRequested);
    }
}

// The framework calls this whenever the frame, the window or the desktop's composition has changed.
void TVectorForm::UpdateGlassFrame() {
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): the framed form in between switches the glass off.
    TForm::UpdateGlassFrame();
    GlassState.Set(gsExtended, GlassFrameExtended());
}

void TVectorForm::Activate() {
    const TKeepAlive keep(this);
    TUnpaintedWPForm::Activate();
    UpdateGlass(false);
}

void TVectorForm::Deactivate() {
    const TKeepAlive keep(this);
    TUnpaintedWPForm::Deactivate();
    UpdateGlass(false);
}

}  // namespace zazodi
