#include "forms/dialogs/new_caption.h"

#include <cmath>

#include "base/numeric.h"
#include "controls/core/control_input.h"
#include "controls/core/control_tools.h"
#include "controls/paint/invalidation.h"
#include "forms/framed/form_snapping.h"
#include "forms/vector/vector_form.h"
#include "graphics/dib.h"
#include "graphics/fonts/quick_font.h"
#include "runtime/tools/color_math.h"

namespace zazodi {
namespace {

constexpr int kDefaultHeight = 20;
constexpr int kUnfocusedAlpha = 128;
// How far the text steps back without the focus, as a share of the font's size.
constexpr double kTextRetreat = 3.0 / 22;
constexpr TQFFlags kTextFlags = QFL_VCenter | QFL_EndEllipsis | QFL_NoPrefix;
constexpr int kTextAlpha = 0x110;

TColor Blend(TColor active, TColor inactive, float focus_level) {
    return BlendColors(ColorToRGB(active), ColorToRGB(inactive), Round(focus_level * kFullAlpha));
}

}  // namespace

void TNewCaption::SetUp() {
    TQuickCustomControl::SetUp();
    CreateQuickFont();
    StoreParentFont(false);
    ControlStyle.Include(csAcceptsControls);
    SetQuickFlags(QuickFlags() + TQuickFlags{qfBuffered, qfNoCanvasDC});
    SetHeight(kDefaultHeight);
    SetAlign(alTop);
    UpdateColors();
    if (const auto* const owner = OwnerAs<TControl>())
        SetText(owner->Text());
    if (auto* const form = OwnerAs<TUnpaintedWPForm>())
        form->CaptionBar = this;
}

void TNewCaption::TearDown() {
    if (auto* const form = OwnerAs<TUnpaintedWPForm>(); form && form->CaptionBar == this)
        form->CaptionBar = nullptr;
    TQuickCustomControl::TearDown();
}

void TNewCaption::Loaded() {
    // First, or the base would make a nameless font a copy of the control's own.
    if (QuickFont()->Name().empty())
        QuickFont()->SetName(L"P_TitleBar");
    TQuickCustomControl::Loaded();
    UpdateColors();
    Touch.InteractiveGestures = {igPan, igTwoFingerTap};
    Touch.InteractiveGestureOptions = {};
    Touch.SetTabletOptions(toPressAndHold);
}

// --- The look

void TNewCaption::ChangeColor(TColor& color, TColor value) {
    color = value;
    UpdateColors();
}

void TNewCaption::UpdateColors() {
    const auto* const form = OwnerAs<TCustomForm>();
    if (style_ == CS_Sober)
        QuickFont()->SetColor(ColorToRGB(text_active_color_));
    else
        SetFocusLevel(form && form->Active() ? 1 : 0);
}

void TNewCaption::SetFocusLevel(float level) {
    focus_level_ = level;
    if (style_ == CS_Sober) {
        SetPaintAlpha(this, kUnfocusedAlpha + Round(std::abs(level) * (kFullAlpha - kUnfocusedAlpha)));
    } else {
        if (style_ == CS_Normal)
            SetColor(Blend(active_color_, inactive_color_, level));
        QuickFont()->SetColor(Blend(text_active_color_, text_inactive_color_, level));
    }
    if (style_ != CS_Sober || !Options.Has(NC_NoTextAnim))
        InvalidateInRoot();
}

void TNewCaption::SetStyle(TNewCaptionStyle value) {
    style_ = value;
    SetTransparent(value == CS_Sober);
    if (const auto* const form = OwnerAs<TUnpaintedWPForm>(); form && value == CS_Sober) {
        SetActiveColor(form->Color());
        SetInactiveColor(form->Color());
    }
}

void TNewCaption::SetTextLeft(int value) {
    if (std::exchange(text_left_, value) != value)
        Invalidate();
}

void TNewCaption::SetTextTop(int value) {
    if (std::exchange(text_top_, value) != value)
        Invalidate();
}

void TNewCaption::ChangeScale(int m, int d) {
    for (int* const inset : {&text_left_, &text_top_, &TextRightGap})
        *inset = *inset * m / d;
    TQuickCustomControl::ChangeScale(m, d);
}

void TNewCaption::CMTextChanged(TMessage& message) {
    TQuickCustomControl::CMTextChanged(message);
    if (!Parent() || !Parent()->Visible())
        return;
    const int left = std::min(text_left_, Trunc(std::floor(TextRect().Left)));
    InvalidateControlRect(this, {left - 1, 0, Width() - TextRightGap + 1, Height()});
}

TRectF TNewCaption::TextRect() const {
    TRect r{text_left_, text_top_, Width() - TextRightGap, text_top_ + Height()};
    if (style_ == CS_Normal)
        r.Bottom |= 1;
    TRectF text = ToRectF(r);
    if (style_ != CS_Normal && !Options.Has(NC_NoTextAnim)) {
        const double shift = (focus_level_ - 1) * QuickFont()->Size() * kTextRetreat;
        text.Left += shift;
        text.Right += shift;
    }
    return text;
}

void TNewCaption::Paint() {
    TDIB* const target = PaintDIB();
    if (!target)
        return;
    // Nothing is painted below a bar that is not transparent, so it has to stand in for its parent.
    if (style_ == CS_Normal || (style_ == CS_SoberAlt && !Transparent())) {
        const TColor background = style_ == CS_Normal ? Color() : GetParentBackColor(this);
        target->FillRect(target->GetClipRect(), ToPixel(ColorToRGB(background)).Opaque());
    }
    if (style_ != CS_OwnerDraw)
        target->DrawTextF(*QuickFont(), Text(), TextRect(), kTextFlags, QuickFont()->GetARGB(), kTextAlpha);
    Fire(OnPaint);
}

// --- Input

void TNewCaption::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    const TKeepAlive keep(this);
    if (EasyMove && !shift.Has(ssDouble)) {
        press_point_ = {x, y};
        moving_ = false;
        if (auto* const form = OwnerAs<TVectorForm>())
            form->BeginDrag(this, shift, x, y, kNoZone);
    }
    TQuickCustomControl::MouseDown(button, shift, x, y);
}

void TNewCaption::MouseMove(TShiftState shift, int x, int y) {
    const TKeepAlive keep(this);
    if (EasyMove && !OwnerAs<TVectorForm>() && shift.Has(ssLeft) && MouseCapture())
        DragPlainForm({x, y});
    TQuickCustomControl::MouseMove(shift, x, y);
}

void TNewCaption::DragPlainForm(TPoint pos) {
    auto* const form = OwnerAs<TCustomForm>();
    if (!form || form->WindowState() != wsNormal)
        return;
    const TPoint way = pos - press_point_;
    if (!moving_) {
        moving_ = std::abs(way.X) >= DragThreshold || std::abs(way.Y) >= DragThreshold;
        return;
    }
    TPoint corner = GetControlPos(form) + way;
    if (auto* const framed = OwnerAs<TCustomWPForm>())
        SnapFormPosition(framed, corner);
    form->SetBounds(corner.X, corner.Y, form->Width(), form->Height());
}

void TNewCaption::DblClick() {
    const TKeepAlive keep(this);
    if (auto* const form = OwnerAs<TUnpaintedWPForm>(); form && form->HasUnboundedSize())
        form->SetMaximized(!form->Maximized());
    TQuickCustomControl::DblClick();
}

void TNewCaption::DoGesture(const TGestureEventInfo& info, bool& handled) {
    if (auto* const form = OwnerAs<TVectorForm>())
        ForwardGesture(form, this, info, handled);
}

}  // namespace zazodi
