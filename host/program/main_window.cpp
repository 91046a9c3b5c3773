/*
 * Runs the host's window: a bar of controls, the plug-in's editor below it and two lines of text
 * at the bottom. Input comes in two ways: HandleKey sees key messages before they are dispatched,
 * and WindowProc gets commands, slider moves and closing. Both end in the same small setters,
 * which keep the transport, the plug-in and the controls in step. Open must succeed before keys
 * are handled, since it creates the instance and the note player that they use.
 */
#include "host/program/main_window.h"

#include <commctrl.h>

#include <algorithm>

#include "base/errors.h"
#include "host/program/state_files.h"
#include "host/utf8.h"

namespace zazodi::host {

namespace {

constexpr wchar_t kTitle[] = L"Zazodi host";
constexpr DWORD kStyle = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;

// At 96 PPI.
constexpr int kMinWidth = 558;
constexpr int kBarHeight = 42;
constexpr int kMargin = 8;
constexpr int kLineHeight = 22;

constexpr int kScreenGap = 32;

constexpr int kMinTempo = 40;
constexpr int kMaxTempo = 240;

constexpr int kFreestyleNote = 59;
constexpr int kMirroredFreestyleNote = 48;
constexpr int kHideNote = 53;
constexpr int kShowNote = 54;

enum TItem { kPlay = 100, kTempo, kTempoText, kEditor, kSave, kLoad, kHint, kKeys };

struct TItemLayout {
    TItem Id;
    const wchar_t* Class;
    const wchar_t* Text;
    DWORD Style;
    int Width;  // in the bar; 0 for a line of text below the editor
};

constexpr DWORD kTextLine = SS_CENTERIMAGE | SS_NOPREFIX;
constexpr TItemLayout kItems[] = {
    {kPlay, WC_BUTTONW, L"", BS_PUSHBUTTON, 56},
    {kTempo, TRACKBAR_CLASSW, L"", TBS_NOTICKS | TBS_BOTH, 120},
    {kTempoText, WC_STATICW, L"", kTextLine, 58},
    {kEditor, WC_BUTTONW, L"Settings", BS_CHECKBOX, 76},
    {kSave, WC_BUTTONW, L"Save state...", BS_PUSHBUTTON, 96},
    {kLoad, WC_BUTTONW, L"Load state...", BS_PUSHBUTTON, 96},
    {kHint, WC_STATICW, L"", kTextLine, 0},
    {kKeys, WC_STATICW, L"Space: play or stop     0-9: moves, mirrored with Shift     H: hide     S: show", kTextLine,
     0},
};

int ScreenPPI() {
    const ScopedWindowDC screen;
    return GetDeviceCaps(screen.get(), LOGPIXELSY);
}

UniqueFont MessageFont() {
    NONCLIENTMETRICSW metrics{.cbSize = sizeof metrics};
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    return UniqueFont(CreateFontIndirectW(&metrics.lfMessageFont));
}

// The frame opens at the top right, clear of the place where the character first appears.
HWND CreateFrame(WNDPROC procedure, int width) {
    const WNDCLASSW window_class{.lpfnWndProc = procedure,
                                 .hInstance = GetModuleHandleW(nullptr),
                                 .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                                 .hbrBackground = GetSysColorBrush(COLOR_BTNFACE),
                                 .lpszClassName = L"ZazodiHost"};
    RegisterClassW(&window_class);
    RECT work_area{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work_area, 0);
    // On a work area 1920 wide, a window of 558 opens at 1330. If it is wider than the area, it
    // starts at the left edge, so that its beginning stays visible.
    const int left = std::max(work_area.left, work_area.right - width - kScreenGap);
    // The size is 0 here because Arrange works it out once the editor's size is known.
    const HWND window = CreateWindowExW(0, window_class.lpszClassName, kTitle, kStyle, left, work_area.top + kScreenGap,
                                        0, 0, nullptr, nullptr, window_class.hInstance, nullptr);
    if (!window)
        throw Exception(L"Cannot open a window.");
    return window;
}

std::optional<int> NoteOfKey(WPARAM key) {
    // These are virtual key codes, not characters, so a digit keeps its code while Shift is held.
    // Key 3 gives note 62, and with Shift 45.
    if (key >= '0' && key <= '9') {
        const int move = static_cast<int>(key - '0');
        return GetKeyState(VK_SHIFT) < 0 ? kMirroredFreestyleNote - move : kFreestyleNote + move;
    }
    if (key == 'H')
        return kHideNote;
    if (key == 'S')
        return kShowNote;
    return std::nullopt;
}

// Hints and parameter names may begin with marks such as "^b^a", which we have no use for.
std::string_view WithoutMarks(std::string_view text) {
    // Each mark is a caret and one letter, so "^b^aGain" becomes "Gain". A lone caret at the end
    // is kept.
    while (text.size() >= 2 && text.front() == '^')
        text.remove_prefix(2);
    return text;
}

}  // namespace

void ShowError(HWND owner, const std::exception& error) {
    const auto* ours = dynamic_cast<const Exception*>(&error);
    MessageBoxW(owner, (ours ? ours->Message() : Widen(error.what())).c_str(), kTitle, MB_ICONERROR);
}

// plug_ takes window_, so the window must be made first. Until Open stores this object in the
// window's user data, WindowProc passes messages to the default handler, so none reaches a
// half-built object.
TMainWindow::TMainWindow()
    : ppi_(ScreenPPI()), font_(MessageFont()), window_(CreateFrame(WindowProc, Scaled(kMinWidth))), plug_(window_) {
    CreateControls();
    plug_.SongPosition = [this] { return transport_.Position(); };
    plug_.OnHint = [this](const std::string& text) { ShowHint(text); };
    plug_.OnParamChanged = [this](int index, int value) {
        const std::string value_name = plug_.Name(TNameSection::ParamValue, index, value);
        // Shows the plug-in's own text for the value, or the bare number when it has none.
        ShowHint(plug_.Name(TNameSection::Param, index) + ": " +
                 (value_name.empty() ? std::to_string(value) : value_name));
    };
    plug_.OnShowSettings = [this] {
        // The window may be minimised, and bringing it to the front alone would not restore it.
        ShowWindow(window_, SW_RESTORE);
        SetForegroundWindow(window_);
        SetEditorShown(true);
    };
}

TMainWindow::~TMainWindow() {
    // The order matters: first messages stop reaching this object, then the note player goes, as
    // it was built on plug_, then the instance, and last the window that serves as the editor's
    // parent.
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    notes_.reset();
    plug_.Destroy();
    DestroyWindow(window_);
}

bool TMainWindow::Open(const TPlugLibrary& library) {
    if (!plug_.Create(library))
        return false;
    notes_.emplace(plug_);
    // Commands use plug_ without a check, so the window may reach this object only now that the
    // instance exists.
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetTempo(transport_.Tempo());
    SetPlaying(true);
    // This also sizes the window through Arrange, so it is shown only once its layout is complete.
    SetEditorShown(true);
    ShowWindow(window_, SW_SHOW);
    return true;
}

bool TMainWindow::HandleKey(const MSG& message) {
    // Keys pressed with Ctrl are left to the normal handling.
    if (message.message != WM_KEYDOWN || GetKeyState(VK_CONTROL) < 0)
        return false;
    const std::optional<int> note = NoteOfKey(message.wParam);
    if (!note && message.wParam != VK_SPACE)
        return false;
    // Repeats from a held key are swallowed without effect; otherwise holding Space would keep
    // switching between play and stop.
    if (HIWORD(message.lParam) & KF_REPEAT)
        return true;

    if (note) {
        notes_->Play(*note);
        ShowHint("Note " + std::to_string(*note) + ": " + plug_.Name(TNameSection::Note, *note));
    } else {
        RunCommand(kPlay);
    }
    return true;
}

// An exception must not pass through the system code that calls this, so it is shown here and the
// message then gets its default handling.
LRESULT CALLBACK TMainWindow::WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept {
    auto* self = reinterpret_cast<TMainWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self)
        return DefWindowProcW(window, message, wparam, lparam);
    try {
        switch (message) {
        case WM_COMMAND:
            self->RunCommand(LOWORD(wparam));
            return 0;
        case WM_HSCROLL:
            // The position is read from the slider itself, since the message carries it only for
            // some kinds of scrolling.
            self->SetTempo(static_cast<int>(SendMessageW(self->Item(kTempo), TBM_GETPOS, 0, 0)));
            return 0;
        case WM_CLOSE:
            // Only ends the message loop. The default handler would destroy the window at once,
            // while the destructor still needs it.
            PostQuitMessage(0);
            return 0;
        }
    } catch (const std::exception& error) {
        ShowError(window, error);
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

void TMainWindow::CreateControls() {
    InitCommonControls();
    for (const TItemLayout& item : kItems) {
        // The controls start without a size, and Arrange places them. For a child window the menu
        // argument is its identifier, by which Item and WM_COMMAND refer to it.
        const HWND control = CreateWindowExW(0, item.Class, item.Text, WS_CHILD | WS_VISIBLE | item.Style, 0, 0, 0, 0,
                                             window_, reinterpret_cast<HMENU>(item.Id), nullptr, nullptr);
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
    }
    // The range must come before the position, which the slider limits to its current range, 0 to
    // 100 by default; a tempo of 120 would be cut.
    SendMessageW(Item(kTempo), TBM_SETRANGE, FALSE, MAKELPARAM(kMinTempo, kMaxTempo));
    SendMessageW(Item(kTempo), TBM_SETPOS, TRUE, transport_.Tempo());
}

void TMainWindow::Arrange() {
    const int margin = Scaled(kMargin);
    const int bar_height = Scaled(kBarHeight);
    // Stays all zero while the editor is hidden, so the text lines move up to the bar and the
    // width falls back to the minimum.
    RECT editor{};
    if (editor_shown_) {
        const HWND panel = plug_.Plug()->EditorHandle;
        SetWindowPos(panel, nullptr, 0, bar_height, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        GetClientRect(panel, &editor);
    }
    const int width = std::max<int>(Scaled(kMinWidth), editor.right);

    int x = margin;
    int y = bar_height + editor.bottom;
    for (const TItemLayout& item : kItems) {
        // At 96 PPI the first button is at x 8 and 56 wide, so the slider begins at 8 + 56 + 8 =
        // 72. Both are 42 - 2 * 8 = 26 high.
        if (item.Width > 0) {
            MoveWindow(Item(item.Id), x, margin, Scaled(item.Width), bar_height - 2 * margin, TRUE);
            x += Scaled(item.Width) + margin;
        } else {
            MoveWindow(Item(item.Id), margin, y, width - 2 * margin, Scaled(kLineHeight), TRUE);
            y += Scaled(kLineHeight);
        }
    }

    RECT frame{0, 0, width, y};
    // Turns the wanted client area into the outer frame. Its left and top become negative, so only
    // the size is used and the window stays where it is.
    AdjustWindowRect(&frame, kStyle, FALSE);
    const TSize size = ToRect(frame).Size();
    SetWindowPos(window_, nullptr, 0, 0, size.Width, size.Height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TMainWindow::RunCommand(int id) {
    // Identifiers without a case, such as those of the text lines, are ignored.
    switch (id) {
    case kPlay:
        return SetPlaying(!transport_.Playing());
    case kEditor:
        return SetEditorShown(!editor_shown_);
    case kSave:
        return SaveStateToFile(window_, plug_);
    case kLoad:
        return LoadStateFromFile(window_, plug_);
    }
}

void TMainWindow::SetPlaying(bool playing) {
    transport_.SetPlaying(playing);
    plug_.SetPlaying(playing);
    SetWindowTextW(Item(kPlay), playing ? L"Stop" : L"Play");
}

void TMainWindow::SetTempo(int beats_per_minute) {
    transport_.SetTempo(beats_per_minute);
    SetWindowTextW(Item(kTempoText), (std::to_wstring(beats_per_minute) + L" BPM").c_str());
}

void TMainWindow::SetEditorShown(bool shown) {
    editor_shown_ = shown;
    // Must come before Arrange, which reads the panel's handle and size.
    plug_.ShowEditor(shown ? window_ : nullptr);
    // A plain BS_CHECKBOX does not change its own mark when clicked, so it is set here, whatever
    // caused the change.
    CheckDlgButton(window_, kEditor, shown);
    Arrange();
}

void TMainWindow::ShowHint(const std::string& text) {
    SetWindowTextW(Item(kHint), Widen(WithoutMarks(text)).c_str());
}

}  // namespace zazodi::host
