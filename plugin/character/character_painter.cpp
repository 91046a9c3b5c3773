/*
 * Builds one picture of the character straight in the target bitmap. Two frames are mixed by
 * weight, then mirrored and tinted, and the finished figure is copied upside down below itself.
 * The order matters, since the reflection reads its rows back from the target.
 */
#include "plugin/character/character_painter.h"

#include "base/numeric.h"
#include "graphics/rows/pixel_rows.h"
#include "plugin/character/sprite_sheet.h"

namespace zazodi {
namespace {

// Overwrites the target with the first frame, scaled by its weight, so nothing of the previous
// picture shows through.
void CopyFrame(TDIB& target, const TRect& figure, const TSpriteSheet& sheet, const TCharacterPose& pose) {
    const TPoint corner = sheet.FrameRect(pose.Row, pose.Mix.Frame).TopLeft();
    for (int y = 0; y < figure.Height(); ++y)
        ScaleRow32(sheet.Bitmap.Pixels32(corner.X, corner.Y + y), target.ScanLine(y), figure.Width(), pose.Mix.Alpha);
}

// Adds the second frame with the weight that the first one left over, so that the two weights make
// up kUnmixed.
void FadeInNextFrame(TDIB& target, const TRect& figure, const TSpriteSheet& sheet, const TCharacterPose& pose) {
    const TPoint corner = sheet.FrameRect(pose.NextRow, pose.Mix.NextFrame).TopLeft();
    sheet.Bitmap.ComposeTo(target, 0, 0, target, 0, 0, figure.Moved(corner), TAlphaType::Plus,
                           TFrameMix::kUnmixed - pose.Mix.Alpha, TFrameMix::kUnmixed);
}

void TintRed(TDIB& target, const TRect& figure, float strength) {
    // Blue and green shrink as the strength grows, while red and alpha keep their full value.
    const auto left = static_cast<std::uint16_t>(kFullAlpha - Round(strength * kFullAlpha));
    const TChannelWords factors{left, left, kFullAlpha, kFullAlpha};
    for (int y = 0; y < figure.Height(); ++y)
        ScaleRowChannels32(target.ScanLine(y), target.ScanLine(y), figure.Width(), factors);
}

// Answers the first row below the reflection.
int PaintReflection(TDIB& target, const TRect& figure, int opacity) {
    const int depth = target.Height() - figure.Bottom;
    // The limit keeps the source rows inside the figure. A depth of 0 gives no rows, so the
    // division below is not reached.
    const int rows = opacity > 0 ? std::min(depth, figure.Height()) : 0;
    for (int i = 0; i < rows; ++i) {
        // Fades linearly over the whole depth: with opacity 64 and depth 100, row 0 gets 64 and
        // row 50 gets 32.
        const int factor = Round((1 - static_cast<double>(i) / depth) * opacity);
        ScaleRow32(target.ScanLine(figure.Bottom - 1 - i), target.ScanLine(figure.Bottom + i), figure.Width(), factor);
    }
    return figure.Bottom + rows;
}

}  // namespace

TCharacterPicture PictureOf(const TDIB& target, const TSpriteSheet& sheet, const TCharacterPose& pose) {
    return {
        .Sheet = &sheet, .SheetGeneration = sheet.Generation, .Size = {target.Width(), target.Height()}, .Pose = pose};
}

void PaintCharacter(TDIB& target, const TSpriteSheet& sheet, const TCharacterPose& pose) {
    // Cut to the target, which may be smaller than a frame.
    const TRect figure{0, 0, std::min(sheet.FrameWidth, target.Width()), std::min(sheet.FrameHeight, target.Height())};
    CopyFrame(target, figure, sheet, pose);
    if (pose.Mix.Alpha < TFrameMix::kUnmixed)
        FadeInNextFrame(target, figure, sheet, pose);
    if (pose.Mirrored)
        target.Mirror(figure, TMirrorAxis::Vertical);
    if (pose.Flash > 0)
        TintRed(target, figure, pose.Flash);
    const int bottom = PaintReflection(target, figure, pose.Reflect);
    target.FillOutside({0, 0, figure.Right, bottom}, TPixel{});
}

}  // namespace zazodi
