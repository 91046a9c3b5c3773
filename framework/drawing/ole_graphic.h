#pragma once

#include <memory>

#include "framework/drawing/graphic.h"

namespace zazodi {

// A picture that the system's OLE picture service decodes and draws.
class TOleGraphic : public TGraphic {
public:
    TOleGraphic();
    ~TOleGraphic() override;

    // In hundredths of a millimetre.
    TSize HimetricSize() const;

    bool GetEmpty() const override { return !loaded_; }
    // In pixels of the screen.
    int GetWidth() const override;
    int GetHeight() const override;
    void Draw(TCanvas& canvas, const TRect& rect) const override;

    // Raises EInvalidGraphic, and keeps the old picture, when the service cannot decode the stream.
    void LoadFromStream(TStream& stream) override;

private:
    struct Loaded;
    std::unique_ptr<Loaded> loaded_;
};

}  // namespace zazodi
