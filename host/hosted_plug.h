#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "host/plug_library.h"

namespace zazodi::host {

// One plug-in instance and the host's side of the conversation with it.
class THostedPlug : public THostCallbacks {
public:
    explicit THostedPlug(HWND main_window);
    THostedPlug(const THostedPlug&) = delete;
    THostedPlug& operator=(const THostedPlug&) = delete;
    virtual ~THostedPlug();

    // False when the plug-in refuses; it has then told the user why.
    bool Create(const TPlugLibrary& library) { return Create(library.EntryPoint()); }
    bool Create(TCreatePlugInstance* create);
    void Destroy();
    TVidavPlug* Plug() const { return plug_; }
    std::intptr_t Tag() const { return reinterpret_cast<std::intptr_t>(this); }

    // Answers the editor's window. A null parent hides the editor.
    HWND ShowEditor(HWND parent);
    void SetPlaying(bool playing);
    // May be called on any thread.
    void PlayNote(int note);
    std::string Name(TNameSection section, int index, int value = 0);
    std::vector<std::uint8_t> SaveState();
    void LoadState(std::span<const std::uint8_t> state);

    std::function<double()> SongPosition;  // in beats
    std::function<void(const std::string& text)> OnHint;
    std::function<void(int index, int value)> OnParamChanged;
    std::function<void()> OnShowSettings;

    std::intptr_t Request(std::intptr_t tag, THostRequest id, std::intptr_t index, std::intptr_t value) override;
    void NotifyParamChanged(std::intptr_t tag, std::intptr_t index, std::intptr_t value) override;
    void ShowHint(std::intptr_t tag, const char* text) override;
    // The plug-in makes no sound, so we keep no voices.
    void EndVoice(std::intptr_t, std::intptr_t) override {}

private:
    std::intptr_t AnswerPath(std::intptr_t path, const std::string& old_prefix, const std::string& new_prefix);

    TVidavPlug* plug_ = nullptr;
    std::string path_answer_;
};

}  // namespace zazodi::host
