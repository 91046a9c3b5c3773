#pragma once

#include <string>
#include <string_view>

#include "base/win32.h"
#include "framework/system/errors.h"
#include "framework/system/persistent.h"

namespace zazodi {

class EClipboardException : public Exception {
public:
    using Exception::Exception;
};

// The system clipboard. All of its state is the system's, so any instance will do.
class TClipboard : public TPersistent {
public:
    // Keeps the clipboard open, and the handles it gave out valid, for a scope. Scopes may nest.
    class [[nodiscard]] ScopedOpen {
    public:
        // Raises EClipboardException while another program holds the clipboard.
        ScopedOpen();
        ScopedOpen(const ScopedOpen&) = delete;
        ScopedOpen& operator=(const ScopedOpen&) = delete;
        ~ScopedOpen();
    };

    // From a graphic, in the format that it chooses.
    void Assign(const TPersistent* source) override;

    bool HasFormat(UINT format) const;
    // Null when the format is absent. Only inside a ScopedOpen.
    HANDLE GetAsHandle(UINT format) const;

    bool HasText() const { return HasFormat(CF_UNICODETEXT); }
    std::wstring AsText() const;
    void SetAsText(std::wstring_view text);

protected:
    // To a TBitmap.
    void AssignTo(TPersistent& dest) const override;
};

TClipboard& Clipboard();

}  // namespace zazodi
