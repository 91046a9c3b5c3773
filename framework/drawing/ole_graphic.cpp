#include "framework/drawing/ole_graphic.h"

#include "framework/drawing/canvas.h"
#include "framework/system/errors.h"
#include "framework/system/global_memory.h"
#include "framework/system/ole.h"
#include "framework/system/stream.h"

#include <olectl.h>

namespace zazodi {
namespace {

int ToScreenPixels(int himetric, int resolution_index) {
    constexpr int kHimetricPerInch = 2540;
    return MulDiv(himetric, GetDeviceCaps(ScopedWindowDC().get(), resolution_index), kHimetricPerInch);
}

UniqueInterface<IPicture> Decode(std::span<const std::uint8_t> bytes) {
    if (bytes.empty())
        return nullptr;
    UniqueGlobal block = CopyToGlobal(bytes);
    const auto source =
        ReceiveInterface<IStream>([&](IStream** out) { return CreateStreamOnHGlobal(block.get(), TRUE, out); });
    if (!source)
        throw EOutOfMemory();
    static_cast<void>(block.release());
    return ReceiveInterface<IPicture>([&](IPicture** out) {
        return OleLoadPicture(source.get(), static_cast<LONG>(bytes.size()), FALSE, IID_PPV_ARGS(out));
    });
}

}  // namespace

struct TOleGraphic::Loaded {
    ScopedOle ole;
    UniqueInterface<IPicture> picture;
    TSize himetric;
};

TOleGraphic::TOleGraphic() = default;

TOleGraphic::~TOleGraphic() = default;

TSize TOleGraphic::HimetricSize() const {
    return loaded_ ? loaded_->himetric : TSize{};
}

int TOleGraphic::GetWidth() const {
    return ToScreenPixels(HimetricSize().Width, LOGPIXELSX);
}

int TOleGraphic::GetHeight() const {
    return ToScreenPixels(HimetricSize().Height, LOGPIXELSY);
}

void TOleGraphic::Draw(TCanvas& canvas, const TRect& rect) const {
    if (!loaded_)
        return;
    // The picture's own vertical axis points upwards.
    const auto [width, height] = loaded_->himetric;
    loaded_->picture->Render(canvas.Handle(), rect.Left, rect.Top, rect.Width(), rect.Height(), 0, height, width,
                             -height, nullptr);
}

void TOleGraphic::LoadFromStream(TStream& stream) {
    auto loaded = std::make_unique<Loaded>();
    loaded->picture = Decode(stream.ReadToEnd(kLargestGraphicFile));
    LONG width = 0;
    LONG height = 0;
    if (loaded->picture) {
        loaded->picture->get_Width(&width);
        loaded->picture->get_Height(&height);
    }
    if (width <= 0 || height <= 0)
        throw EInvalidGraphic(L"The picture is damaged or of an unknown kind");
    loaded->himetric = {width, height};
    loaded_ = std::move(loaded);
    Changed();
}

}  // namespace zazodi
