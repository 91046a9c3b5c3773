/*
 * Shows the dancing character in a layered window and turns the user's actions on it into plug-in
 * changes. The fields hold the state of the dance; a pose is derived from them both for painting
 * and for deciding whether a repaint is due. Dragging swaps in a pose of its own and reports the
 * new position to the plug-in. Plug may be null, so the handlers that need it test it first.
 */
#include "plugin/character/osd_form.h"

#include "controls/button/check_box.h"
#include "forms/combo/quick_combo.h"
#include "forms/layered/floating_text.h"
#include "framework/controls/drop_file_target.h"
#include "framework/system/paths.h"
#include "plugin/character/character_painter.h"
#include "plugin/character/sprite_sheet.h"
#include "plugin/character/test_plug.h"
#include "plugin/editor/synth_form.h"
#include "runtime/tools/random.h"
#include "runtime/windows/windows_tools.h"

namespace zazodi {
namespace {

constexpr float kDanglingBlend = 0.7f;
constexpr int kFigureToReflection = 3;
constexpr int kDeepestReflection = 100;

constexpr int kSpeechDepth = 10;
constexpr float kSpeechRise = -0.5f;
constexpr TPixel kSpeechColor{0xFFFFFFFF};
constexpr int kDropRemarkWidth = 50;
constexpr int kDropsPerJoke = 3;

}  // namespace

// --- The window

void TSynthOSDForm::FormCreate() {
    NoActivate = true;
    SetSizingMargins(0, 0, 0, 0);
    ApplyPlacement();
    SetFontQuality(Font(), CLEARTYPE_QUALITY);
}

void TSynthOSDForm::CreateWnd() {
    // The window must exist first, as the drop target registers with its handle.
    TLayeredFormEx::CreateWnd();
    DropFileTarget->Register(WindowHandle());
}

void TSynthOSDForm::DestroyWnd() {
    // Unregistered while the window still exists, in the reverse order of CreateWnd.
    DropFileTarget->Unregister();
    TLayeredFormEx::DestroyWnd();
}

void TSynthOSDForm::ApplyPlacement() {
    // The window stays hidden afterwards; ShowIfVisible brings it back.
    Hide();
    SetParentWindow(OnDesktop ? GetDesktopWindow() : nullptr);
    SetSolid(Clickable);
}

void TSynthOSDForm::ShowIfVisible() {
    if (Plug && !Plug->Restoring && Plug->Editor().VisibleBox->Checked())
        ShowNoActivate();
}

void TSynthOSDForm::SetFrameSize(TSize size) {
    // A new sheet is no drag, and the host is not to hear of it as one.
    OnResizing = nullptr;
    // Equal minimum and maximum sizes leave the user nothing to resize.
    SetMinMax({size.Width, size.Height, size.Width, size.Height});
    SetContentRect(Bounds(ContentRect().Left, ContentRect().Top, size.Width, size.Height), true);
    OnResizing = [this](TComponent*) { BoundsChanged(); };
}

void TSynthOSDForm::BoundsChanged() {
    // A third of the figure's height, up to a limit: a height of 240 gives 80, and 400 gives 100
    // instead of 133.
    const int reflection = std::clamp(ContentRect().Height() / kFigureToReflection, 0, kDeepestReflection);
    SetOuterMargins(0, 0, 0, Reflect != 0 ? reflection : 0);
    if (Dragging() && Plug)
        ReportPosition();
}

// Stores and reports the bottom centre of the figure, the point where it stands, so the values do
// not depend on the frame's width.
void TSynthOSDForm::ReportPosition() {
    TTestPlug& plug = *Plug;
    const TPlugPin pin(plug);
    const int x = ScreenCoordinate(ContentRect().Left + ContentRect().Width() / 2);
    const int y = ScreenCoordinate(ContentRect().Bottom);
    plug.Params[kParamX] = x;
    plug.Params[kParamY] = y;
    plug.NotifyParamChanged(kParamX, x);
    plug.NotifyParamChanged(kParamY, y);
}

// --- Painting

void TSynthOSDForm::FormPaint() {
    if (!Plug || DirtyRect().Empty())
        return;
    // Kept so that InvalidateIfChanged can compare against what was painted last; painting from
    // this same pose keeps the record and the pixels in step.
    painted_ = CurrentPicture();
    PaintCharacter(BackBuffer, Plug->Sheet(), painted_.Pose);
}

void TSynthOSDForm::InvalidateIfChanged() {
    if (Plug && CurrentPicture() != painted_)
        Invalidate();
}

TCharacterPicture TSynthOSDForm::CurrentPicture() const {
    return PictureOf(BackBuffer, Plug->Sheet(), CurrentPose());
}

TCharacterPose TSynthOSDForm::CurrentPose() const {
    // While dragged, the character takes the row whose index is the number of moves, whatever move
    // is set.
    const int row = Dragging() ? Plug->Sheet().NumMoves() : ShownRow;
    const TFrameMix mix = MixAt(Phase, Dragging() ? kDanglingBlend : Blend);
    // A second frame of 0 means that the mix wraps round to the start of the cycle, so that frame
    // already comes from the next row. A dragged character stays in its own row.
    const bool cycle_ends = mix.NextFrame == 0 && !Dragging();
    return {.Row = UnmirroredRow(row),
            .NextRow = cycle_ends ? Plug->NextRow() : UnmirroredRow(row),
            .Mix = mix,
            .Mirrored = row < 0,
            .Flash = Flash,
            .Reflect = Reflect};
}

// --- The user

void TSynthOSDForm::FormMouseDown(TMouseButton button, TShiftState shift) {
    // The side buttons step through the moves and do nothing else, hence the early return.
    if (Plug && (button == mbX1 || button == mbX2))
        return Plug->Editor().AnimSel->Increment(button == mbX1 ? 1 : -1, true);
    if (Plug && shift.Has(ssDouble))
        Plug->ViewSettings();
    if (!Destroying())
        BringToFront();
}

void TSynthOSDForm::DropFileTargetDrop() {
    // When several files are dropped, the remark names the first.
    if (const TStringList& files = DropFileTarget->Files(); files.Count() > 0)
        Say(Random(kDropsPerJoke) == 0 ? L"Mmmh files !" : ExtractFileName(files[0]), kDropRemarkWidth);
}

void TSynthOSDForm::Say(const std::wstring& text, int width) {
    const TRect& content = ContentRect();
    // With content from 100 to 300 and a width of 50, the text starts at 175 and so is centred on
    // 200.
    ShowFloatingText({(content.Left + content.Right - width) / 2, content.Top + kSpeechDepth}, text, nullptr, 0,
                     kSpeechRise, kSpeechColor);
}

}  // namespace zazodi
