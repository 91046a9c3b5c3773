/*
 * Builds the all-or-nothing calls of TStream on its virtual Read and Write, and implements a
 * stream in memory. That stream reads through the view memory_, which shows either owned_ or
 * outside memory.
 */
#include "framework/system/stream.h"

#include <algorithm>
#include <cstring>

#include "framework/system/errors.h"

namespace zazodi {

void TStream::ReadBuffer(void* buffer, std::size_t count) {
    if (Read(buffer, count) != count)
        throw EReadError(L"Stream read error");
}

void TStream::WriteBuffer(const void* buffer, std::size_t count) {
    if (Write(buffer, count) != count)
        throw EWriteError();
}

std::vector<std::uint8_t> TStream::ReadToEnd(std::size_t limit) {
    const std::uint64_t size = Size();
    // A position past the end counts as the end, which keeps the unsigned difference from
    // wrapping: size 10 and position 12 leave 0.
    const std::uint64_t remaining = size - std::min(size, Position());
    if (remaining > limit)
        throw EStreamError(L"The file is too large");
    std::vector<std::uint8_t> bytes(remaining);
    ReadBuffer(bytes.data(), bytes.size());
    return bytes;
}

std::size_t TMemoryStream::Read(void* buffer, std::size_t count) {
    if (position_ >= memory_.size() || count == 0)
        return 0;
    count = std::min(count, memory_.size() - position_);
    std::memcpy(buffer, memory_.data() + position_, count);
    position_ += count;
    return count;
}

std::size_t TMemoryStream::Write(const void* buffer, std::size_t count) {
    if (read_only_ || count == 0)
        return 0;
    // Writing 2 bytes at position 8 of a 5-byte stream grows it to 10, with zeros in the gap.
    owned_.resize(std::max(owned_.size(), position_ + count));
    std::memcpy(owned_.data() + position_, buffer, count);
    // The resize may have moved the bytes, so the view is renewed.
    memory_ = owned_;
    position_ += count;
    return count;
}

void TMemoryStream::SetPointer(std::span<const std::uint8_t> memory) {
    // Nothing is copied, so the memory must outlive its use here. The position is kept.
    memory_ = memory;
    read_only_ = true;
}

}  // namespace zazodi
