#pragma once

#include <optional>

#include "host/hosted_plug.h"
#include "host/program/note_player.h"
#include "host/program/transport.h"

namespace zazodi::host {

// The transport bar, the plug-in's editor below it, and the hint line.
class TMainWindow {
public:
    TMainWindow();
    TMainWindow(const TMainWindow&) = delete;
    TMainWindow& operator=(const TMainWindow&) = delete;
    ~TMainWindow();

    // Creates the plug-in, shows the window and starts the song. False when the plug-in refuses.
    bool Open(const TPlugLibrary& library);

    // Plays the computer keyboard wherever the focus is; true when the key was ours.
    bool HandleKey(const MSG& message);

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept;

    int Scaled(int pixels) const { return MulDiv(pixels, ppi_, USER_DEFAULT_SCREEN_DPI); }
    HWND Item(int id) const { return GetDlgItem(window_, id); }
    void CreateControls();
    void Arrange();
    void RunCommand(int id);
    void SetPlaying(bool playing);
    void SetTempo(int beats_per_minute);
    void SetEditorShown(bool shown);
    void ShowHint(const std::string& text);

    int ppi_;
    UniqueFont font_;
    HWND window_;
    TTransport transport_;
    THostedPlug plug_;
    std::optional<TNotePlayer> notes_;
    bool editor_shown_ = false;
};

void ShowError(HWND owner, const std::exception& error);

}  // namespace zazodi::host
