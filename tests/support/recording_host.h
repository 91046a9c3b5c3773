/*
 * Lets a test play the host of a plug-in: it sends parameter changes and requests through Plug(),
 * and keeps what comes back as lines of text. Requests, parameter changes and hints share one log,
 * so their order relative to each other is kept until TakeLog hands it over. A test can script
 * replies through Answer and step into the middle of a call through AfterCall. StateBytes stands
 * apart and needs no host.
 */
#pragma once

#include <atomic>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/hosted_plug.h"

namespace zazodi::test {

// A host that writes down what the plug-in tells it: "request 3 0 2", "param 4 32", "hint No effect". The requests for
// the song position are only counted.
class TRecordingHost : public host::THostedPlug {
public:
    using TLog = std::vector<std::string>;

    explicit TRecordingHost(HWND main_window) : THostedPlug(main_window) {
        // Position is read anew at each call, so a test moves the song by assigning to it.
        SongPosition = [this] { return Position; };
        OnParamChanged = [this](int index, int value) { Record("param " + Numbers({index, value})); };
        OnHint = [this](const std::string& text) { Record("hint " + text); };
    }

    // Leaves the log empty, so each call returns just the entries since the one before.
    TLog TakeLog() { return std::exchange(log_, {}); }

    int Param(int index) { return Plug()->AccessParam(index, 0, kParamGet); }
    void SetParam(int index, int value) { Plug()->AccessParam(index, value, kParamSet | kParamUpdateControl); }
    std::intptr_t Ask(TPlugRequest id, const void* value = nullptr) {
        return Plug()->HandleRequest(id, 0, reinterpret_cast<std::intptr_t>(value));
    }
    void LoadSheet(const std::string& path) { Ask(TPlugRequest::LoadFile, path.c_str()); }
    // Empty for the default sheet.
    std::string SheetPath() {
        // The answer is an address carried in an integer; zero becomes an empty string.
        const std::intptr_t path = Ask(TPlugRequest::GetFileName);
        return path ? reinterpret_cast<const char*>(path) : "";
    }

    std::intptr_t Request(std::intptr_t tag, THostRequest id, std::intptr_t index, std::intptr_t value) override {
        // For these two requests the value is the address of a C string, so the log shows the path
        // itself instead of a number.
        const bool carries_path = id == THostRequest::LocateFile || id == THostRequest::MakeStorablePath;
        if (id == THostRequest::GetSongPosition)
            ++Ticks;
        else
            log_.push_back("request " + Numbers({static_cast<int>(id), index}) + " " +
                           (carries_path ? reinterpret_cast<const char*>(value) : std::to_string(value)));
        // An unset Answer, or one that returns nullopt, falls through to the base class. A
        // scripted 0 still counts as an answer, because the optional is tested and not the number
        // in it.
        const std::optional<std::intptr_t> scripted = Answer ? Answer(id, value) : std::nullopt;
        const std::intptr_t answer = scripted ? *scripted : THostedPlug::Request(tag, id, index, value);
        // Runs once the answer is settled but before the plug-in receives it. Song position
        // requests get here too, though they are not logged.
        if (AfterCall)
            AfterCall();
        return answer;
    }

    void EndVoice(std::intptr_t voice_tag, std::intptr_t) override {
        // The tag is stored before the count goes up, so a thread that sees the new count finds
        // this tag or a later one.
        LastEndedVoice = voice_tag;
        ++EndedVoices;
    }

    double Position = 0;
    int Ticks = 0;
    std::atomic<int> EndedVoices = 0;
    std::atomic<std::intptr_t> LastEndedVoice = 0;
    // Takes the place of the usual answer, when it has one.
    std::function<std::optional<std::intptr_t>(THostRequest id, std::intptr_t value)> Answer;
    // Runs inside every request, notification and hint.
    std::function<void()> AfterCall;

private:
    static std::string Numbers(std::pair<std::intptr_t, std::intptr_t> numbers) {
        return std::to_string(numbers.first) + " " + std::to_string(numbers.second);
    }

    void Record(std::string entry) {
        log_.push_back(std::move(entry));
        if (AfterCall)
            AfterCall();
    }

    TLog log_;
};

// A state put together byte by byte. `options` are Sync changes, Solid, On desktop and Keep in front.
inline std::vector<std::uint8_t> StateBytes(int version, std::vector<std::int32_t> params, int reflect,
                                            const std::vector<std::uint8_t>& options,
                                            const std::optional<std::string>& short_path = "") {
    // With two params the numbers become version, both params and reflect: 4 x 4 = 16 bytes in the
    // machine's byte order, followed by one byte per option.
    params.insert(params.begin(), version);
    params.push_back(reflect);
    std::vector<std::uint8_t> bytes(params.size() * sizeof params[0]);
    std::memcpy(bytes.data(), params.data(), bytes.size());
    bytes.insert(bytes.end(), options.begin(), options.end());
    // nullopt leaves the path out altogether, while the empty default still writes a length byte
    // of 0. The length has a single byte, so a path may have at most 255 characters.
    if (short_path) {
        bytes.push_back(short_path->size());
        bytes.insert(bytes.end(), short_path->begin(), short_path->end());
    }
    return bytes;
}

}  // namespace zazodi::test
