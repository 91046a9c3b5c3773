#include "framework/drawing/clipboard.h"

#include <optional>

#include "framework/components/message_window.h"
#include "framework/drawing/bitmap.h"
#include "framework/system/global_memory.h"

namespace zazodi {
namespace {

int open_count = 0;
// Data can only be set by a window. It stays on the clipboard after the window has gone.
std::optional<TMessageWindow> owner_window;

// Clipboard viewers hold it for a moment after every change.
bool OpenPatiently(HWND owner) {
    constexpr int kAttempts = 20;
    constexpr DWORD kPauseMs = 10;
    for (int attempt = 0; attempt < kAttempts; ++attempt, Sleep(kPauseMs)) {
        if (OpenClipboard(owner))
            return true;
    }
    return false;
}

// The clipboard takes the handle; one that it refuses is freed.
void Put(UINT format, HANDLE data) {
    if (SetClipboardData(format, data))
        return;
    if (format == CF_BITMAP || format == CF_PALETTE)
        DeleteObject(data);
    else
        GlobalFree(data);
    throw EClipboardException(L"Cannot write to the clipboard");
}

}  // namespace

TClipboard::ScopedOpen::ScopedOpen() {
    if (open_count == 0) {
        owner_window.emplace(L"TClipboardWindow", [](TMessage&) { return false; });
        if (!OpenPatiently(owner_window->Handle())) {
            owner_window.reset();
            throw EClipboardException(L"Cannot open the clipboard");
        }
    }
    ++open_count;
}

TClipboard::ScopedOpen::~ScopedOpen() {
    if (--open_count == 0) {
        CloseClipboard();
        owner_window.reset();
    }
}

void TClipboard::Assign(const TPersistent* source) {
    const auto* const graphic = dynamic_cast<const TGraphic*>(source);
    if (!graphic)
        return TPersistent::Assign(source);

    const ScopedOpen open;
    UINT format = 0;
    HANDLE data = nullptr;
    HPALETTE saved_palette = nullptr;
    if (!graphic->GetEmpty())
        graphic->SaveToClipboardFormat(format, data, saved_palette);
    UniquePalette palette(saved_palette);
    EmptyClipboard();
    if (data)
        Put(format, data);
    if (palette)
        Put(CF_PALETTE, palette.release());
}

void TClipboard::AssignTo(TPersistent& dest) const {
    auto* const bitmap = dynamic_cast<TBitmap*>(&dest);
    if (!bitmap)
        return TPersistent::AssignTo(dest);
    const ScopedOpen open;
    bitmap->LoadFromClipboardFormat(CF_BITMAP, GetAsHandle(CF_BITMAP), static_cast<HPALETTE>(GetAsHandle(CF_PALETTE)));
}

bool TClipboard::HasFormat(UINT format) const {
    return IsClipboardFormatAvailable(format);
}

HANDLE TClipboard::GetAsHandle(UINT format) const {
    return GetClipboardData(format);
}

std::wstring TClipboard::AsText() const {
    const ScopedOpen open;
    const ScopedGlobalLock block(GetAsHandle(CF_UNICODETEXT));
    // The block comes from another program and may lack its terminator.
    const std::wstring_view text(reinterpret_cast<const wchar_t*>(block.Bytes().data()),
                                 block.Bytes().size() / sizeof(wchar_t));
    return std::wstring(text.substr(0, text.find(L'\0')));
}

void TClipboard::SetAsText(std::wstring_view text) {
    const std::wstring terminated(text);
    UniqueGlobal block =
        CopyToGlobal({reinterpret_cast<const std::uint8_t*>(terminated.c_str()), (text.size() + 1) * sizeof(wchar_t)});
    const ScopedOpen open;
    EmptyClipboard();
    Put(CF_UNICODETEXT, block.release());
}

TClipboard& Clipboard() {
    static TClipboard clipboard;
    return clipboard;
}

}  // namespace zazodi
