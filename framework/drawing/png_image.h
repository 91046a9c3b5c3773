#pragma once

#include "framework/drawing/graphic.h"
#include "framework/png/png_codec.h"

namespace zazodi {

class TPngImage : public TGraphic {
public:
    TPngPicture Picture;
    int CompressionLevel = kDefaultPngCompression;

    bool GetEmpty() const override { return Picture.Color.empty(); }
    int GetWidth() const override { return Picture.Width; }
    int GetHeight() const override { return Picture.Height; }
    void Draw(TCanvas& canvas, const TRect& rect) const override;

    // Raises EInvalidGraphic, and keeps the old picture, for a damaged or oversized image.
    void LoadFromStream(TStream& stream) override;
    void SaveToStream(TStream& stream) const override;
};

}  // namespace zazodi
