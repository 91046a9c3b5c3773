/*
 * Implements a stream over a Windows file handle, which is opened in the constructor, or else an
 * exception is thrown, and closed in the destructor. The file pointer of the handle is the
 * stream's only position, so reads, writes and SetPosition all move it.
 */
#include "framework/system/file_stream.h"

#include <algorithm>

#include "base/win32.h"
#include "framework/system/errors.h"
#include "framework/system/text.h"

namespace zazodi {
namespace {

HANDLE Open(const std::wstring& file_name, TFileMode mode) {
    const bool create = mode == fmCreate;
    // Other programs may read in every mode, even while the file is being written.
    const DWORD sharing = FILE_SHARE_READ | (mode == fmOpenReadDenyNone ? FILE_SHARE_WRITE : 0);
    const HANDLE file = CreateFileW(file_name.c_str(), GENERIC_READ | (create ? GENERIC_WRITE : 0), sharing, nullptr,
                                    create ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        // Fetched before the message is put together, since other calls may change the last error.
        const std::wstring reason = SysErrorMessage(GetLastError());
        throw EFileStreamError((create ? L"Cannot create file \"" : L"Cannot open file \"") + file_name + L"\". " +
                               reason);
    }
    return file;
}

DWORD OneTransfer(std::size_t count) {
    // A DWORD cannot hold every size_t, so a larger request is cut to MAXDWORD and the caller sees
    // a short count.
    return static_cast<DWORD>(std::min<std::size_t>(count, MAXDWORD));
}

}  // namespace

TFileStream::TFileStream(const std::wstring& file_name, TFileMode mode) : handle_(Open(file_name, mode)) {}

TFileStream::~TFileStream() {
    CloseHandle(handle_);
}

std::size_t TFileStream::Read(void* buffer, std::size_t count) {
    // Stays zero if the call fails, so a failed read looks like the end of the file.
    DWORD done = 0;
    ReadFile(handle_, buffer, OneTransfer(count), &done, nullptr);
    return done;
}

std::size_t TFileStream::Write(const void* buffer, std::size_t count) {
    DWORD done = 0;
    WriteFile(handle_, buffer, OneTransfer(count), &done, nullptr);
    return done;
}

std::uint64_t TFileStream::Size() const {
    LARGE_INTEGER size{};
    GetFileSizeEx(handle_, &size);
    return size.QuadPart;
}

std::uint64_t TFileStream::Position() const {
    LARGE_INTEGER position{};
    // Moving by zero from the current place only reports the position.
    SetFilePointerEx(handle_, {}, &position, FILE_CURRENT);
    return position.QuadPart;
}

void TFileStream::SetPosition(std::uint64_t position) {
    SetFilePointerEx(handle_, {.QuadPart = static_cast<LONGLONG>(position)}, nullptr, FILE_BEGIN);
}

}  // namespace zazodi
