#pragma once

#include <functional>
#include <memory>
#include <thread>

#include "framework/components/message_window.h"
#include "host/hosted_plug.h"

namespace zazodi::test {

// Middles of the editor's controls at 96 PPI.
inline constexpr TPoint kMoveCombo{170, 27};
inline constexpr TPoint kOpenButton{287, 27};
inline constexpr TPoint kSpeedSlider{430, 122};

// A window of the host. It keeps no record of anything, and no key closes it.
class THostWindow : public TMessageWindow {
public:
    explicit THostWindow(const TRect& bounds);
};

// One instance with the host's windows around it.
class TStage : public host::THostedPlug {
public:
    explicit TStage(const host::TPlugLibrary& library);
    ~TStage() override;

    // Replaces the instance.
    void Recreate();
    // In a new window, should the last one be gone.
    void OpenEditor();
    void LoadSheet(const std::string& path);
    void AwaitTicks(int count);

    // Of the only instance.
    static HWND Character();
    // Waits until the opening transition has given way to the window itself.
    TPoint AwaitCharacter();
    // On the screen.
    TPoint InEditor(TPoint spot) const;

    std::intptr_t Request(std::intptr_t tag, THostRequest id, std::intptr_t index, std::intptr_t value) override;
    void EndVoice(std::intptr_t, std::intptr_t) override { ++EndedVoices; }

    const host::TPlugLibrary& Library;
    // Fills the screen, so that no click lands in another program.
    std::unique_ptr<THostWindow> MainWindow;
    std::unique_ptr<THostWindow> EditorFrame;

    int Ticks = 0;
    // Only a menu has a loop that goes idle.
    int MenuIdles = 0;
    int ParamChanges = 0;
    std::atomic<int> EndedVoices = 0;
};

// Plays wild notes on a thread of its own for as long as it lives.
class TNoteStorm {
public:
    TNoteStorm(TStage& stage, unsigned stream);
    // Answers the number of notes played.
    int Stop();

private:
    int played_ = 0;
    std::jthread thread_;
};

// Calls `step` whenever the thread has nothing else to do, in whichever message loop is running, until it answers true.
// A step that opens a loop of its own is called again from inside it.
void StepUntil(const std::function<bool()>& step);

// The file dialog, once it shows.
HWND OpenDialog();

// Input by way of the system's queue, as from a real mouse and keyboard.
void PointAt(TPoint spot);
void SendMouse(DWORD event, int data = 0);
void SendKey(int key, bool down);
void Tap(int key);

}  // namespace zazodi::test
