#pragma once

#include <functional>

#include "framework/png/png_layout.h"

namespace zazodi {

// Pixels of one row, not premultiplied. Those of an interlaced image come in several runs, Step columns apart.
struct TPngRow {
    int Y = 0;
    int Left = 0;
    int Step = 1;
    std::span<const TPixel> Pixels;

    // Into their places in a row of 24-bit pixels.
    void StoreColors(std::uint8_t* line) const;
};

// Decodes a PNG image a row at a time, so that its pixels need exist only where the caller wants them. The file must
// outlive the reader. Raises EInvalidGraphic for a damaged or oversized image.
class TPngReader {
public:
    using TRowSink = std::function<void(const TPngRow&)>;

    // Once this has succeeded, the image's size is in proportion to the file or proven by its data.
    explicit TPngReader(std::span<const std::uint8_t> file);

    const png::Layout& Layout() const { return layout_; }
    void ReadRows(const TRowSink& sink) const;

private:
    png::Layout layout_;
};

}  // namespace zazodi
