#pragma once

#include <string>

#include "framework/system/stream.h"

namespace zazodi {

enum TFileMode {
    // Others may read the file meanwhile, but not write it.
    fmOpenRead,
    // Others may read and write it.
    fmOpenReadDenyNone,
    // A new or emptied file.
    fmCreate
};

class TFileStream : public TStream {
public:
    // Raises EFileStreamError.
    TFileStream(const std::wstring& file_name, TFileMode mode);
    ~TFileStream() override;

    std::size_t Read(void* buffer, std::size_t count) override;
    std::size_t Write(const void* buffer, std::size_t count) override;
    std::uint64_t Size() const override;
    std::uint64_t Position() const override;
    void SetPosition(std::uint64_t position) override;

private:
    void* handle_;
};

}  // namespace zazodi
