#pragma once

#include <pixman.h>

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "base/color.h"
#include "companions/abi/signal_library.h"

namespace zazodi::bench {

struct PeerReleaser {
    void operator()(pixman_image_t* image) const { pixman_image_unref(image); }
};
using PeerImage = std::unique_ptr<pixman_image_t, PeerReleaser>;

// A square of premultiplied pixels of mixed alpha, for our routines and the peer's alike.
class Picture {
public:
    explicit Picture(int side) : Side(side), Step(side * 4), pixels_(static_cast<std::size_t>(side) * side) {
        std::minstd_rand random;
        for (std::uint32_t& pixel : pixels_) {
            const unsigned alpha = random() % 256;
            pixel = TPixel::FromRGB(alpha / 2, alpha / 3, alpha, alpha).Value;
        }
        peer_.reset(pixman_image_create_bits(PIXMAN_a8r8g8b8, side, side, pixels_.data(), Step));
    }

    std::uint32_t* Pixels(int x = 0, int y = 0) { return &pixels_[static_cast<std::size_t>(y) * Side + x]; }
    Ipp8u* Bytes(int x = 0, int y = 0) { return reinterpret_cast<Ipp8u*>(Pixels(x, y)); }
    TSize Size() const { return {Side, Side}; }
    pixman_image_t* Peer() const { return peer_.get(); }

    void PeerComposite(pixman_op_t op, pixman_image_t* source, pixman_image_t* mask = nullptr) {
        pixman_image_composite32(op, source, mask, Peer(), 0, 0, 0, 0, 0, 0, Side, Side);
    }

    const int Side;
    const int Step;

private:
    std::vector<std::uint32_t> pixels_;
    PeerImage peer_;
};

inline PeerImage PeerSolid(std::uint8_t alpha) {
    const auto level = static_cast<std::uint16_t>(alpha * 257);
    const pixman_color_t color{level, level, level, level};
    return PeerImage(pixman_image_create_solid_fill(&color));
}

}  // namespace zazodi::bench
