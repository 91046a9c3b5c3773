#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "base/color.h"
#include "base/geometry.h"
#include "companions/abi/agg_engine.h"
#include "companions/abi/font_cache.h"
#include "framework/drawing/graphic.h"
#include "graphics/dib_types.h"
#include "graphics/pixel_format.h"
#include "graphics/rows/color_ramp.h"
#include "graphics/shapes/shape_types.h"

namespace zazodi {

class TBitmap;
class TClipboard;
class TDIBSharedImage;
class TQuickFont;
enum IppiBorderType : int;

// A bitmap: a shared image seen through a drawing origin and a clip rectangle.
//
// All coordinates are relative to the origin. Any rectangle is safe: the routines leave out what lies outside the
// clip or the image, and do nothing at a depth they cannot draw on. Drawing writes straight into the image, so call
// MakeUnique first when another bitmap may share it.
class TDIB : public TGraphic {
public:
    TDIB();
    // All pixels are zero; a side below 1 counts as 1.
    TDIB(int width, int height, int bit_count = 32, TDIBStorage storage = TDIBStorage::Heap);
    ~TDIB() override;

    // Of the same size, depth and storage; colour table, DPI and Premultiplied are not copied.
    static TDIB CreateCopy(const TDIB& source, bool copy_pixels = true);
    // Over memory that must outlive the bitmap. `buffer` is the top row; a bottom-up buffer has a negative stride.
    static TDIB CreateFromBuffer(void* buffer, int width, int height, std::ptrdiff_t stride, int bit_count);

    // The resolution that the pixels were made for. Read it with EffectiveDPI; SetDPI also rescales.
    int DPI = 0;
    bool Premultiplied = true;
    // The image's format, and the one wanted for the next new image.
    TDIBPixelFormat PixelFormat;
    // The byte that TPixelMode::SingleChannel changes: 0 blue, 1 green, 2 red, 3 alpha.
    unsigned ChannelIndex = 0;
    // What AutoCrop has removed at the left and the top so far.
    int CropX = 0;
    int CropY = 0;

    // --- Size and storage

    int Width() const { return width_; }
    int Height() const { return height_; }
    int BitCount() const { return bit_count_; }
    int BytesPerPixel() const { return bit_count_ / 8; }
    int Stride() const { return stride_; }
    int EffectiveDPI() const { return std::max(DPI, kBaseDPI); }
    bool External() const { return external_bits_ != nullptr; }
    TRect GetBoundsRect() const { return {0, 0, width_, height_}; }
    // Where the image lies as seen from the origin.
    TRect ImageRect() const { return GetBoundsRect().Moved(-origin_); }

    bool GetEmpty() const override { return width_ == 0; }
    int GetWidth() const override { return width_; }
    int GetHeight() const override { return height_; }
    int GetImageSize() const;

    // These three start a new image of zero pixels when anything differs; a side below 1 empties the bitmap. A size
    // that cannot be made raises and leaves the bitmap as it was.
    void SetSizeEx(int width, int height, int bit_count);
    void SetWidth(int value) override;
    void SetHeight(int value) override;
    // These two keep the picture.
    void ResizeKeep(int width, int height);
    void SetBitCount(int value);
    void Clear();

    const std::shared_ptr<TDIBSharedImage>& Image() const { return image_; }
    // Keeps the origin and resets the clip, as does everything that replaces the image.
    void AttachImage(std::shared_ptr<TDIBSharedImage> image);
    // Gives the bitmap pixels of its own: in a DIB section, unless they are on the heap and may stay there.
    void MakeUnique(bool keep_heap = true);
    void MakeDIBSection();
    void MakeHeapImage();

    // Null for heap storage.
    HDC GetMemDC() const;
    // Makes the image a DIB section. The canvas knows nothing of origin and clip.
    TCanvas& GetCanvas();

    const TColorTable& ColorTable() const;
    void SetColorTable(const TColorTable& colors);
    int GetPaletteCount() const;
    HPALETTE GetPalette() const override;
    // Deletes the palette after reading it.
    void SetPalette(HPALETTE palette) override;

    // --- The graphic protocol

    // Another TDIB is shared; any other graphic, a picture or the clipboard is copied; null empties.
    void Assign(const TPersistent* source) override;
    // Unscaled: `rect` receives the top left part of the image.
    void Draw(TCanvas& canvas, const TRect& rect) const override;

    // --- Files and the clipboard

    void LoadFromFile(const std::wstring& file_name) override;
    void SaveToFile(const std::wstring& file_name) const override;
    void LoadFromStream(TStream& stream) override;
    void SaveToStream(TStream& stream) const override;
    void ReadData(TStream& stream) override;
    void WriteData(TStream& stream) const override;
    void LoadFromClipboardFormat(UINT format, HANDLE data, HPALETTE palette) override;
    void SaveToClipboardFormat(UINT& format, HANDLE& data, HPALETTE& palette) const override;
    void LoadPNG(TStream& stream);
    void LoadPNGFile(const std::wstring& file_name);
    void SavePNG(TStream& stream, bool uncompressed = false) const;
    void SavePNGFile(const std::wstring& file_name, bool uncompressed = false) const;
    void LoadTGAFile(const std::wstring& file_name);

    // --- Clip and origin (graphics/dib_scopes.h restores them for you)

    // Always inside the image: what is set is cut to it, and an empty result is stored as an empty rectangle.
    const TRect& GetClipRect() const { return clip_; }
    void SetClipRect(const TRect& rect) { SetClipRectEx(rect, TEngineSync::Follow); }
    void SetClipRectEx(const TRect& rect, TEngineSync sync);
    void ResetClip() { SetClipRect(ImageRect()); }
    // Both answer whether anything is left to draw on.
    bool IntersectClip(const TRect& rect, TEngineSync sync = TEngineSync::Follow);
    bool IntersectClipWith(const TRect& rect, const TRect& other, TEngineSync sync = TEngineSync::Follow);

    bool IsClipEmpty() const { return clip_.Empty(); }
    bool ClipIntersects(const TRect& rect) const;
    bool CoversClip(const TRect& rect) const;
    // Cuts `rect` to the clip; false when nothing is left.
    bool ClipToClipRect(TRect& rect) const;
    // Cuts a copy of `source_rect` to (x, y) down to this image and the destination's clip; false when nothing is
    // left.
    bool ClipDestRect(const TDIB& dest, int& x, int& y, TRect& source_rect) const;

    // The image pixel that is addressed as (0, 0).
    TPoint Origin() const { return origin_; }
    // The clip stays on the same pixels. Follow also resets the engine's transform.
    void MoveOrigin(int dx, int dy, TEngineSync sync = TEngineSync::Follow);

    // The anchor of dithers and patterns.
    int DitherX() const { return dither_x_; }
    int DitherY() const { return dither_y_; }
    void SetDitherOrigin(int x, int y);
    void ResetDitherOrigin() { SetDitherOrigin(0, 0); }

    // --- Single pixels. Only PutPixel clips.

    std::uint8_t* ScanLine(int y) const { return PixelAddress(0, y); }
    std::uint8_t* PixelAddress(int x, int y) const {
        return bits_ + ((std::ptrdiff_t{y} + origin_.Y) * stride_ + (std::ptrdiff_t{x} + origin_.X) * BytesPerPixel());
    }
    TPixel* Pixels32(int x, int y) const { return reinterpret_cast<TPixel*>(PixelAddress(x, y)); }
    TPixel GetPixel32(int x, int y) const { return *Pixels32(x, y); }
    // Image pixel (0, 0), whatever the origin.
    std::uint8_t* RawBits() const { return bits_; }
    // As ScanLine, once GDI has finished drawing.
    std::uint8_t* GetScanLine(int y) const;
    std::uint8_t* GetBits() const { return GetScanLine(0); }

    TPixelMode PixelMode() const { return pixel_mode_; }
    void SetPixelMode(TPixelMode mode);
    TPixel GetPixelProc(int x, int y) const { return procs_.get(PixelAddress(x, y)); }
    void SetPixelProc(int x, int y, TPixel color) { procs_.set(*this, PixelAddress(x, y), color); }
    void BlendPixelProc(int x, int y, TPixel color, int alpha) {
        procs_.blend(*this, PixelAddress(x, y), color, alpha);
    }
    void PutPixel(int x, int y, TPixel color);

    // --- Fills, in the pixel mode. Alpha runs from 0 to 256, at which the colour replaces all four bytes.

    void FillRect(const TRect& rect, TPixel color, int alpha = kFullAlpha);
    void FillOutside(const TRect& rect, TPixel color, int alpha = kFullAlpha);
    void FrameRect(const TRect& rect, TPixel color, int alpha = kFullAlpha, int width = 1);
    void Frame3D(const TRect& rect, TPixel light, TPixel dark, int alpha = kFullAlpha);
    void FrameAndFill(const TRect& rect, TPixel frame, TPixel fill, int alpha = kFullAlpha, int width = 1);
    // With soft edges; the coordinates count in single precision.
    void FillRectF(const TRectF& rect, TPixel color, int alpha = kFullAlpha,
                   TCoverageCurve curve = TCoverageCurve::Linear);
    // These two draw on 32 bits only.
    void FillGradientV(const TRect& rect, TPixel top, TPixel bottom, int alpha = kFullAlpha, TGradientFlags flags = {});
    void FillPattern(const TRect& rect, TPixel color1, TPixel color2, TPixel color3, TFillPattern kind);

    // --- Changing the pixels of a rectangle. The last three ignore the clip.

    void SetAlphaOpaque(const TRect& rect);
    void MultiplyColors(const TRect& rect, float factor);
    void PremultiplyAlpha(const TRect& rect);
    void UnpremultiplyAlpha(const TRect& rect);
    void Mirror(const TRect& rect, TMirrorAxis axis);

    // --- Copies

    // Converts between 24 and 32 bits, and up to those from fewer.
    void CopyRectTo(TDIB& dest, int x, int y, const TRect& source_rect) const;
    void CopyAreaTo(TDIB& dest, int x, int y, int left, int top, int width, int height) const;
    // Between bitmaps of the same depth. The flags are those of ippiCopyManaged.
    void CopyRows(TDIB& dest, int x, int y, const TRect& source_rect, int flags = 1) const;
    void CopyRectToDC(HDC dc, int x, int y, const TRect& source_rect) const;
    // The border's corner lands on (x, y); it is transparent unless replicated. Ignores the clip, and does nothing
    // unless everything fits.
    void CopyRectWithBorder(TDIB& dest, int x, int y, const TRect& source_rect, const TMargins& borders,
                            bool replicate) const;

    // --- Margins, counted from the edges of the image

    // A positive margin adds pixels, a negative one removes them.
    void GrowOrCrop(const TMargins& margins, TMarginFill mode = TMarginFill::Color, TPixel color = {});
    void FillMargins(const TMargins& margins, TMarginFill mode, TPixel color = {});
    bool IsRowEmpty(int y) const;
    bool IsColumnEmpty(int x) const;
    void AutoCrop();

    // --- Compositing. Where GDI does the work, the bitmaps become DIB sections.

    // With one alpha for all pixels.
    void BlendRectTo(TDIB& dest, int x, int y, const TRect& source_rect, int alpha);
    // A negative alpha ignores the alpha of the pixels.
    void AlphaBlendToDC(HDC dc, int x, int y, const TRect& source_rect, int alpha = 255);
    // Premultiplied "over" between 32-bit bitmaps. A negative alpha cross-fades all four channels instead.
    void DrawPremulTo(TDIB& dest, int x, int y, const TRect& source_rect, int alpha = kFullAlpha) const;
    // Combines `source_rect` with the area of `second` at (x2, y2) into `dest`, which may be `second`.
    void ComposeTo(const TDIB& second, int x2, int y2, TDIB& dest, int x, int y, const TRect& source_rect,
                   TAlphaType type, int alpha1, int alpha2) const;

    // --- Resampling

    // The corner of `source_rect` lands on that of `dest_rect` plus the shift.
    void ResizeRectTo(TDIB& dest, const TRect& source_rect, const TRect& dest_rect, double x_factor, double y_factor,
                      double x_shift, double y_shift, TInterpolation interpolation) const;
    // Between 32-bit bitmaps; ignores the clip.
    void WarpQuadTo(TDIB& dest, const TRect& source_rect, const TRect& dest_rect, const TQuad& source_quad,
                    const TQuad& dest_quad, TResampleFilter filter) const;
    void Rescale(double x_factor, double y_factor, TRescaleFlags flags = {});
    void RescaleUniform(double factor, TRescaleFlags flags = {}) { Rescale(factor, factor, flags); }
    void SetDPI(int dpi, TRescaleFlags flags = {});

    // --- The vector engine. It draws on 32 bits only, and keeps its paints from one user to the next.

    // Made on first use; it follows the pixels, the clip and the origin.
    IAggEngine& GetVectorEngine();
    void AttachEngine();
    void FreeVectorEngine();
    // Makes engine coordinates origin coordinates again.
    void ResetEngineTransform();
    // Turns what is drawn from now on clockwise about (x, y), then moves it by (dx, dy).
    void RotateEngineAround(float x, float y, float angle, float dx = 0, float dy = 0);

    // These fill a gradient table of the engine; curves and flags are those of MakeColorRamp.
    void SetGradientColors(TColor first, TColor last, float curve = 0, TRampFlags flags = {},
                           TAggTarget target = TAggTarget::Fill);
    // `middle` lies at entry `split`.
    void SetGradientColors3(TColor first, TColor middle, TColor last, int split, float curve1 = 0, float curve2 = 0,
                            TRampFlags flags = {}, TAggTarget target = TAggTarget::Fill);
    // One colour, with an offset to red, green and blue that runs from `from` to `to`.
    void SetGradientShade(TColor color, float from, float to, float curve = 0, TRampFlags flags = {},
                          TAggTarget target = TAggTarget::Fill);
    // The same, but level up to entry `start` and exponential from there.
    void SetGradientShadeFrom(TColor color, float from, float to, int start, float curve, TAggTarget target);

    // A disc in the fill paint, inside a ring in the line paint.
    void DrawRingShadow(double x, double y, double radius, double width);
    // Replaces the engine's path, clockwise.
    void AddRoundRectPath(const TRoundRectShape& shape);

    // --- Anti-aliased shapes, in the pixel mode, on 24 or 32 bits

    void FillRoundRect(const TRect& rect, int radius, TPixel color, int alpha = kFullAlpha,
                       TRoundCorners corners = kAllCornersRound);
    void FillRoundRectGradient(const TRect& rect, int radius, TPixel top, TPixel bottom, int alpha = kFullAlpha,
                               TRoundCorners corners = kAllCornersRound);
    void FrameRoundRect(const TRect& rect, int radius, int width, TPixel color, int alpha = kFullAlpha,
                        TRoundCorners corners = kAllCornersRound);

    // In the rest, pixel (x, y) is sampled at the point (x, y), and an alpha of 1 is full strength.
    // A disc, or a ring when `inner` is above 1. It fades out over the last pixel before `radius`.
    void FillCircleAA(float cx, float cy, float inner, float radius, TPixel color, float alpha = 1);
    // Each channel a third of a pixel further on. Ends in the normal pixel mode.
    void FillCircleLCD(float cx, float cy, float inner, float radius, TPixel color, float alpha = 1);
    // A disc or ring with `frequency` lobes round it, turned by `phase`. A negative bias cuts the lobes' feet away
    // and a positive one lifts them; the two ring values belong to TArcFlag::Rings.
    void FillArcAA(float cx, float cy, float inner, float radius, TPixel color, float alpha, float frequency,
                   TArcFlags flags, float phase, float ring_frequency, float ring_depth, float bias);
    // Fades from the centre to `radius` across and `radius * aspect` down: evenly for a shape of 0, sooner above.
    void FillGlowAA(float cx, float cy, float radius, float aspect, TPixel color, float alpha, float shape);

    // --- Text and blur. Text is drawn on 32 bits only, but measured on any bitmap.

    // With QFL_Bounds or QFL_InkBounds, `r` comes back as the text's box.
    void DrawTextF(const TQuickFont& font, const std::wstring& text, TRectF& r, TQFFlags flags, TPixel color,
                   int alpha = kFullAlpha);
    void DrawText(const TQuickFont& font, const std::wstring& text, TRect& r, TQFFlags flags, TPixel color,
                  int alpha = kFullAlpha);
    // For callers that do not want the box.
    void DrawTextF(const TQuickFont& font, const std::wstring& text, const TRectF& r, TQFFlags flags, TPixel color,
                   int alpha = kFullAlpha);
    void DrawText(const TQuickFont& font, const std::wstring& text, const TRect& r, TQFFlags flags, TPixel color,
                  int alpha = kFullAlpha);
    // Makes this bitmap a picture of the text in a halo. `r` comes back one pixel larger on each side than that.
    void DrawGlowText(const TQuickFont& font, const std::wstring& text, TRect& r, TQFFlags flags, TPixel color,
                      TPixel glow_color, int alpha, float intensity);
    // In place, ignoring the clip. Only the pixels whose whole mask lies inside `rect` change.
    void BoxBlur(const TRect& rect, TSize mask, TPoint anchor);
    // Between 32-bit bitmaps, which may be the same one. A constant border is transparent.
    void BoxBlurTo(TDIB& dest, int x, int y, const TRect& source_rect, TSize mask, IppiBorderType border) const;

protected:
    // To the clipboard.
    void AssignTo(TPersistent& dest) const override;

    // Rescale has given each frame of a strip this width, and is about to call Changed.
    virtual void FramesRescaled(int /*frame_width*/) {}

private:
    struct PixelProcs {
        TPixel (*get)(const std::uint8_t* pixel);
        void (*set)(const TDIB& bitmap, std::uint8_t* pixel, TPixel color);
        void (*blend)(const TDIB& bitmap, std::uint8_t* pixel, TPixel color, int alpha);
    };

    TDIB(const TDIB& source, bool copy_pixels);
    TDIB(void* buffer, TSize size, std::ptrdiff_t stride, int bit_count);

    void RefreshFromImage();
    void CreateEngine();
    void AttachNewImage(int width, int height, int bit_count);
    void ConvertBitCount(int bit_count);
    void ShareImageOf(const TDIB& source);
    void AssignGraphic(const TGraphic& graphic);
    void AssignBitmap(const TBitmap& bitmap);
    void AssignByDrawing(const TGraphic& graphic, int bit_count);
    void AssignClipboard(const TClipboard& clipboard);
    void DitherGradientRow(const TRect& row, const TColorFloats& color, int alpha);
    void ApplyPatternRow(const TRect& row, const std::array<TPixel, 4>& pattern, int alpha);

    std::shared_ptr<TDIBSharedImage> image_;
    std::uint8_t* external_bits_ = nullptr;
    std::uint8_t* bits_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    int bit_count_ = 0;
    int stride_ = 0;

    TPoint origin_;
    TRect clip_;
    std::uint8_t dither_x_ = 0;
    std::uint8_t dither_y_ = 0;
    TPixelMode pixel_mode_ = TPixelMode::Normal;
    PixelProcs procs_{};

    IAggEngine* engine_ = nullptr;
    std::unique_ptr<TCanvas> canvas_;
};

}  // namespace zazodi
