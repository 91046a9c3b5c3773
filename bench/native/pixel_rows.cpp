#include "graphics/rows/pixel_rows.h"

#include "bench/native/picture.h"
#include "bench/speed_table.h"

namespace zazodi::bench {
namespace {

constexpr int kSide = 256;
constexpr int kAlpha = 160;

const Row kOver("BlendRowsOver 256 x 256", "pixman OVER", 1.2, [] {
    Picture src(kSide), dst(kSide);
    return Race([&] { BlendRowsOver(src.Pixels(), dst.Pixels(), kSide, kSide, src.Step, dst.Step); },
                [&] { dst.PeerComposite(PIXMAN_OP_OVER, src.Peer()); });
});

const Row kFadedOver("BlendRowsConstAlpha 256 x 256", "pixman OVER, solid mask", 1.0, [] {
    Picture src(kSide), dst(kSide);
    const PeerImage mask = PeerSolid(kAlpha);
    return Race([&] { BlendRowsConstAlpha(src.Pixels(), dst.Pixels(), kSide, kSide, src.Step, dst.Step, kAlpha); },
                [&] { dst.PeerComposite(PIXMAN_OP_OVER, src.Peer(), mask.get()); });
});

const Row kScale("ScaleRow32 256 x 256", "pixman SRC, solid mask", 1.0, [] {
    Picture src(kSide), dst(kSide);
    const PeerImage mask = PeerSolid(kAlpha);
    const auto ours = [&] {
        for (int y = 0; y < kSide; ++y)
            ScaleRow32(src.Pixels(0, y), dst.Pixels(0, y), kSide, kAlpha);
    };
    return Race(ours, [&] { dst.PeerComposite(PIXMAN_OP_SRC, src.Peer(), mask.get()); });
});

const Row kFill("FillDWords 256 x 256", "pixman_fill", 1.0, [] {
    constexpr std::uint32_t kColor = 0xFF336699;
    Picture dst(kSide);
    const auto ours = [&] {
        for (int y = 0; y < kSide; ++y)
            FillDWords(dst.Pixels(0, y), kColor, kSide);
    };
    return Race(ours, [&] { pixman_fill(dst.Pixels(), kSide, 32, 0, 0, kSide, kSide, kColor); });
});

const Row kBlendFill("BlendColorRow32 256 x 256", "pixman OVER, solid source", 1.0, [] {
    Picture dst(kSide);
    const PeerImage color = PeerSolid(kAlpha);
    const auto ours = [&] {
        for (int y = 0; y < kSide; ++y)
            BlendColorRow32(dst.Pixels(0, y), dst.Pixels(0, y), kSide, {900, 900, 900, 900}, {96, 96, 96, 96});
    };
    return Race(ours, [&] { dst.PeerComposite(PIXMAN_OP_OVER, color.get()); });
});

}  // namespace
}  // namespace zazodi::bench
