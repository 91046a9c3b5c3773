/*
 * Writes an instance's state as a plain run of bytes and reads it back. Both directions go through
 * the fields in the same order, since nothing in the data names them; a change on one side needs
 * the same change on the other, and a new field needs a new version.
 */
#include "plugin/model/state_format.h"

namespace zazodi {
namespace {

constexpr std::int32_t kStateVersion = 2;
constexpr std::int32_t kFirstVersionWithPath = 2;

constexpr std::uint8_t kLongLengthMark = 255;
// The longest path of Windows, in characters of three bytes each.
constexpr std::int32_t kLongestPath = 32767 * 3;

struct TStoredSettings {
    std::int32_t Reflect;
    std::uint8_t Sync;
    std::uint8_t Clickable;
    std::uint8_t OnDesktop;
    std::uint8_t StayOnTop;
};
// The struct is stored as raw bytes, so padding would shift everything after it.
static_assert(sizeof(TStoredSettings) == 8);

void WriteValue(const TStateWriter& write, const auto& value) {
    write(&value, sizeof value);
}

template <typename T>
T ReadValue(const TStateReader& read) {
    // Zeroed first, because the reader may leave some or all of it unfilled.
    T value{};
    read(&value, sizeof value);
    return value;
}

}  // namespace

void WriteState(const TStateWriter& write, const TPlugState& state) {
    WriteValue(write, kStateVersion);
    WriteValue(write, state.Params);
    WriteValue(write, TStoredSettings{state.Reflect, state.Sync, state.Clickable, state.OnDesktop, state.StayOnTop});
    WriteStateString(write, state.SheetPath);
}

TPlugState ReadState(const TStateReader& read) {
    const auto version = ReadValue<std::int32_t>(read);
    const auto params = ReadValue<decltype(TPlugState::Params)>(read);
    const auto settings = ReadValue<TStoredSettings>(read);
    return {.Params = params,
            .Reflect = settings.Reflect,
            .Sync = settings.Sync != 0,
            .Clickable = settings.Clickable != 0,
            .OnDesktop = settings.OnDesktop != 0,
            .StayOnTop = settings.StayOnTop != 0,
            .SheetPath = version >= kFirstVersionWithPath ? ReadStateString(read) : ""};
}

void WriteStateString(const TStateWriter& write, std::string_view text) {
    // A length of 255 already takes the long form, as that byte is the mark. A text of 300 bytes
    // is stored in 1 + 4 + 300.
    if (text.size() < kLongLengthMark) {
        WriteValue(write, static_cast<std::uint8_t>(text.size()));
    } else {
        WriteValue(write, kLongLengthMark);
        WriteValue(write, static_cast<std::int32_t>(text.size()));
    }
    if (!text.empty())
        write(text.data(), text.size());
}

std::string ReadStateString(const TStateReader& read) {
    std::int32_t length = ReadValue<std::uint8_t>(read);
    if (length == kLongLengthMark)
        length = ReadValue<std::int32_t>(read);
    // Checked before the allocation, so a damaged length cannot ask for gigabytes.
    if (length <= 0 || length > kLongestPath)
        return {};

    std::string text(length, '\0');
    read(text.data(), text.size());
    // Zeros left by a state that ended early go here too. Without the cast, UTF-8 bytes from 128
    // up could count as negative and be cut off.
    while (!text.empty() && static_cast<unsigned char>(text.back()) < ' ')
        text.pop_back();
    return text;
}

}  // namespace zazodi
