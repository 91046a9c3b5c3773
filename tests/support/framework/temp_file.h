#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "base/win32.h"
#include "framework/system/file_stream.h"

namespace zazodi::test {

// A file in the temporary folder that is deleted with this object. Its name ends in `name`.
class TTempFile {
public:
    explicit TTempFile(const std::wstring& name, std::string_view contents = {})
        : path_(std::filesystem::temp_directory_path() / (std::to_wstring(GetCurrentProcessId()) + name)) {
        TFileStream(path_, fmCreate).WriteBuffer(contents.data(), contents.size());
    }
    TTempFile(const TTempFile&) = delete;
    TTempFile& operator=(const TTempFile&) = delete;
    ~TTempFile() { DeleteFileW(path_.c_str()); }

    const std::wstring& Path() const { return path_; }

private:
    std::wstring path_;
};

}  // namespace zazodi::test
