#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "base/win32.h"
#include "framework/components/component.h"

namespace zazodi {

class TControl;
class TCustomForm;

using TIdleEvent = std::function<void(TComponent* sender, bool& done)>;
using TMessageEvent = std::function<void(MSG& msg, bool& handled)>;
using TExceptionEvent = std::function<void(TComponent* sender, const Exception& error)>;
using THelpEvent = std::function<void(TComponent* sender, int context)>;

// The library's view of the program it runs in. It has no window and no main loop of its own: the
// host lends it the first and runs the second.
class TApplication : public TComponent {
public:
    // OnGetMainFormHandle's answer, else the window of MainForm, else null.
    HWND MainFormHandle() const;
    // The owner for a new top-level window: the main window when MainFormOnTaskBar, else Handle.
    HWND OwnerWindow() const;
    // The owner for a dialog: the thread's active window, else OwnerWindow.
    HWND ActiveFormHandle() const;
    void Minimize();

    // Dispatches the messages now in the queue. WM_QUIT is left for the host.
    void ProcessMessages();
    // Dispatches one message, or runs OnIdle and waits for one. False when WM_QUIT is next.
    bool HandleMessage();

    int ModalLevel() const { return modal_level_; }
    void ModalStarted();
    void ModalFinished();
    // Hides the windows that Handle owns, or shows them again without activating them. Calls nest.
    void DoShowOwnedPopups_Alt(bool show);

    const std::wstring& Hint() const { return hint_; }
    // Fires OnHint when the text changes.
    void SetHint(std::wstring value);
    // The mouse is now over `control`, or over none of ours.
    void MouseOver(TControl* control);
    void HelpContext(int context);

    // `flags` and the result are those of the system's message box.
    int MessageBox(const std::wstring& text, const std::wstring& caption, UINT flags = MB_OK);
    // Gives the error to OnException, or else shows it.
    void HandleException(const Exception& error);

    HWND Handle = nullptr;
    TWeakRef<TCustomForm> MainForm;
    bool MainFormOnTaskBar = false;
    TWeakRef<TControl> HintControl;
    // Stops MouseOver from setting HintControl and the hint, for a program that does so itself.
    bool ManualHintControl = false;

    std::function<void(HWND& handle)> OnGetMainFormHandle;
    // These two run only inside our own loops: modal forms, menus and ProcessMessages.
    TIdleEvent OnIdle;
    TMessageEvent OnMessage;
    TNotifyEvent OnHint;
    TNotifyEvent OnModalBegin;
    TNotifyEvent OnModalEnd;
    THelpEvent OnHelp;
    TExceptionEvent OnException;

private:
    enum class TQueueState { Empty, Dispatched, Quit };

    TQueueState ProcessMessage();
    void CollectOwnedWindows();

    std::wstring hint_;
    std::vector<HWND> owned_windows_;
    int modal_level_ = 0;
    int popup_level_ = 0;
    // Errors are also caught on the host's audio thread.
    std::atomic<bool> showing_error_ = false;
};

// Every top-level window of the desktop, the topmost first.
std::vector<HWND> TopLevelWindows();
// Ends whatever drag or press holds the mouse, before something modal takes over.
void CancelMouseCapture();

inline constexpr wchar_t kErrorCaption[] = L"Error";

// Set from StartFramework to StopFramework.
extern TApplication* Application;

void StartFramework();
// Those that the application owns, and every form still alive.
void FreeApplicationComponents();
// Frees those too, and leaves no window or class.
void StopFramework();

}  // namespace zazodi
