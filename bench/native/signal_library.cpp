#include "bench/native/picture.h"
#include "bench/speed_table.h"
#include "graphics/rows/pixel_rows.h"
#include "runtime/signal/ipp.h"

namespace zazodi::bench {
namespace {

constexpr int kSide = 256;

void Resize(Picture& src, Picture& dst, const TRect& part, int interpolation) {
    const IppiRect all{0, 0, src.Side, src.Side};
    const double factor = static_cast<double>(dst.Side) / src.Side;
    int bytes = 0;
    ippiResizeGetBufSize(all, ToIppiRect(part), 4, interpolation, &bytes);
    std::vector<Ipp8u> buffer(bytes);
    ippiResizeSqrPixel_8u_C4R(src.Bytes(), src.Size(), src.Step, all, dst.Bytes(), dst.Step, ToIppiRect(part), factor,
                              factor, 0, 0, interpolation, buffer.data());
}

void Blur(Picture& src, Picture& dst, const TRect& part, int mask) {
    const Ipp8u clear[4] = {};
    int bytes = 0;
    ippiFilterBoxBorderGetBufferSize(part.Size(), {mask, mask}, ipp8u, 4, &bytes);
    static std::vector<Ipp8u> buffer;
    buffer.resize(std::max<std::size_t>(buffer.size(), bytes));
    ippiFilterBoxBorder_8u_C4R(src.Bytes(part.Left, part.Top), src.Step, dst.Bytes(part.Left, part.Top), dst.Step,
                               part.Size(), {mask, mask}, ippBorderConst, clear, buffer.data());
}

const Row kPlus("Plus composition 256 x 256", "pixman ADD, solid mask", 1.0, [] {
    constexpr Ipp8u kAlpha = 160;
    Picture src(kSide), dst(kSide);
    const PeerImage mask = PeerSolid(kAlpha);
    const auto ours = [&] {
        ippiAlphaCompC_8u_C4R(src.Bytes(), src.Step, kAlpha, dst.Bytes(), dst.Step, 255, dst.Bytes(), dst.Step,
                              dst.Size(), ippAlphaPlus);
    };
    return Race(ours, [&] { dst.PeerComposite(PIXMAN_OP_ADD, src.Peer(), mask.get()); });
});

template <int TargetSide>
Times RaceLinearResize() {
    Picture src(kSide), dst(TargetSide);
    pixman_transform_t to_source;
    const pixman_fixed_t scale = pixman_int_to_fixed(kSide) / TargetSide;
    pixman_transform_init_scale(&to_source, scale, scale);
    pixman_image_set_transform(src.Peer(), &to_source);
    pixman_image_set_filter(src.Peer(), PIXMAN_FILTER_BILINEAR, nullptr, 0);
    pixman_image_set_repeat(src.Peer(), PIXMAN_REPEAT_PAD);
    return Race(
        [&] {
            Resize(src, dst, {0, 0, TargetSide, TargetSide}, ippInterLinear);
        },
        [&] { dst.PeerComposite(PIXMAN_OP_SRC, src.Peer()); });
}

const Row kReduce("Linear resampling 256 to 215", "pixman bilinear", 1.0, RaceLinearResize<215>);
const Row kEnlarge("Linear resampling 256 to 384", "pixman bilinear", 1.0, RaceLinearResize<384>);

const Row kBoxMask("Box filter 256 x 256, mask 18", "the same with mask 3", 0.8, [] {
    Picture src(kSide), dst(kSide);
    const TRect all{0, 0, kSide, kSide};
    return Race([&] { Blur(src, dst, all, 18); }, [&] { Blur(src, dst, all, 3); });
});

// Where cost is linear in the pixels, a large picture takes as long as its sixteen tiles.
template <int SourceSide, auto Paint>
Times RaceTiles() {
    constexpr int kLarge = 4096;
    constexpr int kTile = kLarge / 4;
    Picture src(SourceSide), dst(kLarge);
    const auto tiles = [&] {
        for (int tile = 0; tile < 16; ++tile)
            Paint(src, dst, Bounds(tile % 4 * kTile, tile / 4 * kTile, kTile, kTile));
    };
    return Race([&] { Paint(src, dst, {0, 0, kLarge, kLarge}); }, tiles);
}

void PaintOver(Picture& src, Picture& dst, const TRect& part) {
    BlendRowsOver(src.Pixels(part.Left, part.Top), dst.Pixels(part.Left, part.Top), part.Width(), part.Height(),
                  src.Step, dst.Step);
}

void PaintResized(Picture& src, Picture& dst, const TRect& part) {
    Resize(src, dst, part, ippInterLanczos);
}

void PaintBlurred(Picture& src, Picture& dst, const TRect& part) {
    Blur(src, dst, part, 9);
}

constexpr char kTiles[] = "the same in 16 tiles";
const Row kLargeOver("BlendRowsOver 4096 x 4096", kTiles, 0.8, RaceTiles<4096, PaintOver>);
const Row kLargeResize("Lanczos resampling 3000 to 4096", kTiles, 0.8, RaceTiles<3000, PaintResized>);
const Row kLargeBlur("Box filter 4096 x 4096", kTiles, 0.8, RaceTiles<4096, PaintBlurred>);

}  // namespace
}  // namespace zazodi::bench
