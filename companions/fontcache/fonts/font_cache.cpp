// The font half of the library: the shared font objects and the exports that hand them out.

#include <algorithm>
#include <list>

#include "base/scope_exit.h"
#include "companions/fontcache/fonts/text_painter.h"

namespace zazodi::fontcache {
namespace {

// Fonts that nobody holds are kept for a while, since a parameter that was changed is often changed back.
constexpr std::ptrdiff_t kMostIdleFonts = 16;

SRWLOCK cache_lock = SRWLOCK_INIT;

// Every call from outside goes through here: one at a time, since plug-ins on other threads share the library, and
// with failure reported as the result's empty value.
template <typename Action>
auto Entry(Action action) noexcept -> decltype(action()) {
    AcquireSRWLockExclusive(&cache_lock);
    const ScopeExit unlock([] { ReleaseSRWLockExclusive(&cache_lock); });
    try {
        return action();
    } catch (...) {
        return decltype(action())();
    }
}

class SharedFont final : public IQFFont {
public:
    SharedFont(FaceLibrary& library, std::shared_ptr<Face> face, std::string file_name, const TQFontParams& params)
        : file_name(std::move(file_name)), font(library, std::move(face), params) {}

    void Release() noexcept override;

    void AddRef() noexcept override {
        Entry([this] { ++users; });
    }

    void GetParams(TQFontParams* params) noexcept override {
        if (params)
            *params = font.Params();
    }

    std::int32_t Render(TQFRequest* request) noexcept override {
        return request ? Entry([&] { return Run(*request); }) : 0;
    }

    void GetMetrics(TQFMetrics* metrics) noexcept override {
        if (metrics)
            *metrics = font.Metrics();
    }

    bool IsIdle() const { return users == 0; }

    std::string file_name;
    ScaledFont font;
    int users = 0;

private:
    std::int32_t Run(TQFRequest& request) {
        const TextLayout layout(font, request);
        if (!(request.Flags & QFL_LayoutOnly))
            PaintText(font, layout, request);
        if ((request.Flags & QFL_CharPositions) && request.Positions)
            layout.GetPositions(request.Positions);
        if (request.Flags & QFL_BothBounds)
            request.SetRect(layout.Bounds());
        return static_cast<std::int32_t>(layout.Lines().size());
    }
};

std::wstring FromAnsi(const std::string& text) {
    std::wstring wide(text.size(), L'\0');
    const int size = static_cast<int>(text.size());
    wide.resize(MultiByteToWideChar(CP_ACP, 0, text.data(), size, wide.data(), size));
    return wide;
}

class FontCache {
public:
    SharedFont* Acquire(const std::string& file_name, const TQFontParams& params) {
        const auto known = std::ranges::find_if(fonts_, [&](const SharedFont& shared) {
            return shared.font.Params() == params && shared.file_name == file_name;
        });
        if (known != fonts_.end())
            fonts_.splice(fonts_.end(), fonts_, known);
        else if (auto face = faces_.Open(FromAnsi(file_name)))
            fonts_.emplace_back(faces_, std::move(face), file_name, params);
        else
            return nullptr;
        ++fonts_.back().users;
        return &fonts_.back();
    }

    void DropIdleFonts(std::ptrdiff_t keep) {
        std::ptrdiff_t surplus = std::ranges::count_if(fonts_, &SharedFont::IsIdle) - keep;
        fonts_.remove_if([&](const SharedFont& font) { return font.IsIdle() && surplus-- > 0; });
    }

    TQFCacheStats Stats() const {
        TQFCacheStats stats;
        for (const SharedFont& shared : fonts_) {
            ++stats.Fonts;
            stats.IdleFonts += shared.IsIdle();
            stats.GlyphBytes += static_cast<std::int64_t>(shared.font.GlyphBytes());
        }
        return stats;
    }

private:
    FaceLibrary faces_;
    std::list<SharedFont> fonts_;  // the one acquired longest ago first
};

FontCache* cache = nullptr;

FontCache& Cache() {
    if (!cache)
        cache = new FontCache;
    return *cache;
}

void SharedFont::Release() noexcept {
    Entry([this] {
        if (--users == 0)
            Cache().DropIdleFonts(kMostIdleFonts);
    });
}

}  // namespace

extern "C" __declspec(dllexport) IQFFont* FontCache_AcquireFont(const char* file_name, const TQFontParams* params) {
    return params ? Entry([&] { return Cache().Acquire(file_name ? file_name : "", Sanitized(*params)); }) : nullptr;
}

extern "C" __declspec(dllexport) void FontCache_CleanUp() {
    Entry([] { Cache().DropIdleFonts(0); });
}

extern "C" __declspec(dllexport) void FontCache_GetStats(TQFCacheStats* stats) {
    if (stats)
        *stats = Entry([] { return Cache().Stats(); });
}

// Private fonts and GDI objects belong to the process, so they would outlive the library. When the process itself
// is ending there is nothing to tidy.
extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void* process_is_ending) {
    if (reason == DLL_PROCESS_DETACH && !process_is_ending)
        delete std::exchange(cache, nullptr);
    return TRUE;
}

}  // namespace zazodi::fontcache
