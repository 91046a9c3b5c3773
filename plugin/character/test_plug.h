#pragma once

#include <array>
#include <atomic>
#include <optional>
#include <string>

#include "plugin/host_link/native_plug.h"
#include "plugin/model/note_map.h"
#include "plugin/model/parameters.h"

namespace zazodi {

class TSpriteSheet;
class TSynthEditorForm;
class TSynthOSDForm;
struct TPlugState;

extern const TPlugInfo PlugInfo;

// The dancing character as the host sees it: seven parameters, a sprite sheet, an editor and a window.
class TTestPlug final : public TNativeVidavPlug {
public:
    // Null when creation failed. The error has then been shown, and nothing is left behind.
    static TTestPlug* CreateInstance(std::intptr_t tag, THostCallbacks& host) noexcept;

    std::intptr_t HandleRequest(TPlugRequest id, std::intptr_t index, std::intptr_t value) noexcept override;
    void StoreOrLoadState(IStream* stream, std::int32_t save) noexcept override;
    void QueryName(TNameSection section, std::int32_t index, std::int32_t value, char* buffer) noexcept override;
    std::int32_t AccessParam(std::int32_t index, std::int32_t value, std::int32_t flags) noexcept override;
    std::intptr_t StartVoice(const TVoiceParams* voice, std::intptr_t voice_tag) noexcept override;

    TSynthEditorForm& Editor() const;
    TSynthOSDForm& Window() const;
    const TSpriteSheet& Sheet() const { return *sheet_; }

    // When the file cannot be read, the error is shown and the sheet stays.
    void LoadSpriteSheet(const std::wstring& file_name);
    // Asks the host to show the editor.
    void ViewSettings() { Request(THostRequest::ShowSettings, 0, 1); }
    void StartGreetingCountdown() { GreetingCountdown = kGreetingTicks; }
    // The row that the next dance cycle will take, unmirrored.
    int NextRow() const;

    // As they were given, even out of range. The thread that plays notes writes them too.
    std::array<std::atomic<std::int32_t>, kParamCount> Params{};
    // Ticks until the character says hello.
    int GreetingCountdown = 0;
    bool SongPlaying = false;
    // A stored state is being applied.
    bool Restoring = false;

private:
    static constexpr int kGreetingTicks = 20;
    static constexpr int kNoGreeting = -1;
    // The queue's one message. Param1 is the parameter whose control is out of date.
    static constexpr int kUpdateControlMessage = 0;

    using TNativeVidavPlug::TNativeVidavPlug;
    ~TTestPlug() override;

    void SetUp();
    void Withdraw() override;
    std::intptr_t AnswerRequest(TPlugRequest id, std::intptr_t index, std::intptr_t value);
    void ShowEditor(HWND parent);
    void LoadHostFile(const char* path);
    const char* SheetPathForHost();
    void AdoptSheet();

    // Parameters, names and notes. Only StoreParam and the two that play may run on any thread.
    void StoreParam(int index, int value);
    void ApplyAllParams();
    void PlayNote(int note);
    void PlayParam(int index, int value);
    std::optional<std::wstring> NameOf(TNameSection section, int index, int value) const;
    std::wstring NoteName(int note) const;

    // The stored state.
    TPlugState CaptureState();
    void RestoreState(const TPlugState& state);
    void RestoreEditorSettings(const TPlugState& state);
    std::wstring LocateSheet(const std::string& stored_path);
    std::wstring TranslatePath(THostRequest request, const std::string& path);

    // The dance.
    void AnimationTick();
    void AdvanceDance(double song_position);
    void FollowParams();
    void PlaceWindow();
    void CountDownToGreeting();
    void FadeFlash();
    void DrainQueue();

    TSpriteSheet* sheet_ = nullptr;
    TNoteMap NoteMap;
    // What the host was last told; it may read the text until it asks again.
    std::string reported_path_;
};

}  // namespace zazodi
