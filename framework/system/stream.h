#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace zazodi {

class TStream {
public:
    TStream() = default;
    TStream(const TStream&) = delete;
    TStream& operator=(const TStream&) = delete;
    virtual ~TStream() = default;

    // Both answer how many bytes they moved.
    virtual std::size_t Read(void* buffer, std::size_t count) = 0;
    virtual std::size_t Write(const void* buffer, std::size_t count) = 0;

    virtual std::uint64_t Size() const = 0;
    virtual std::uint64_t Position() const = 0;
    virtual void SetPosition(std::uint64_t position) = 0;

    // All or nothing: these raise EReadError and EWriteError.
    void ReadBuffer(void* buffer, std::size_t count);
    void WriteBuffer(const void* buffer, std::size_t count);

    // Everything from the position on. Raises EStreamError when that is more than `limit` bytes.
    std::vector<std::uint8_t> ReadToEnd(std::size_t limit);
};

// Starts with bytes of its own, which grow as it is written to.
class TMemoryStream : public TStream {
public:
    TMemoryStream() = default;
    explicit TMemoryStream(std::vector<std::uint8_t> bytes) : owned_(std::move(bytes)), memory_(owned_) {}

    std::span<const std::uint8_t> Memory() const { return memory_; }

    std::size_t Read(void* buffer, std::size_t count) override;
    std::size_t Write(const void* buffer, std::size_t count) override;
    std::uint64_t Size() const override { return memory_.size(); }
    std::uint64_t Position() const override { return position_; }
    void SetPosition(std::uint64_t position) override { position_ = position; }

protected:
    // Makes the stream a read-only view of somebody else's memory.
    void SetPointer(std::span<const std::uint8_t> memory);

private:
    std::vector<std::uint8_t> owned_;
    std::span<const std::uint8_t> memory_;
    std::size_t position_ = 0;
    bool read_only_ = false;
};

}  // namespace zazodi
