/*
 * Runs a plug-in instance among real windows and feeds it input while its message loops run.
 * TStage counts the instance's requests, and those counts serve as a clock: Ticks moves when the
 * plug-in asks for the song position, and AwaitTicks pumps messages until it has moved far enough.
 * TNoteStorm plays from a second thread, while StepUntil calls a test's step from a timer on the
 * current one. The input helpers act on the whole desktop, so a test points the cursor first and
 * then sends the button.
 */
#include "tests/stress/stage.h"

#include <gtest/gtest.h>

#include <bit>

#include "tests/end_to_end/library_fixture.h"
#include "tests/stress/dice.h"

namespace zazodi::test {
namespace {

constexpr TRect kEditorFrame = Bounds(20, 20, 600, 240);

// Menus fade only on a composited desktop. Windows always has one and Wine never, so its answer is overwritten.
class TCompositedDesktop : public testing::Environment {
    void SetUp() override {
        // mov dword [rcx], 1; xor eax, eax; ret
        constexpr std::uint8_t kAnswerYes[] = {0xC7, 0x01, 1, 0, 0, 0, 0x31, 0xC0, 0xC3};
        // In the x64 calling convention rcx holds the first argument, the address of the BOOL to
        // fill in, and eax the result, here S_OK. The nine bytes replace the function's beginning
        // in this process only.
        auto* const query = reinterpret_cast<void*>(GetProcAddress(library_.get(), "DwmIsCompositionEnabled"));
        DWORD protection = 0;
        // Code pages are not writable by default, so the copy below would fault without this.
        ASSERT_TRUE(VirtualProtect(query, sizeof kAnswerYes, PAGE_EXECUTE_READWRITE, &protection));
        std::memcpy(query, kAnswerYes, sizeof kAnswerYes);
    }

    UniqueModule library_{LoadLibraryW(L"dwmapi.dll")};
};

// Registered during static initialization, before the tests run. GoogleTest owns the environment
// and deletes it.
const testing::Environment* const composited_desktop = testing::AddGlobalTestEnvironment(new TCompositedDesktop);

}  // namespace

THostWindow::THostWindow(const TRect& bounds)
    : TMessageWindow(
          L"StressHost", [](TMessage& message) { return message.Msg == WM_CLOSE || message.Msg == WM_SYSCOMMAND; },
          Kind::TopLevel) {
    // A popup style has neither caption nor border, so the bounds given are all client area.
    SetWindowLongW(Handle(), GWL_STYLE, WS_POPUP | WS_CLIPCHILDREN);
    SetWindowPos(Handle(), HWND_TOP, bounds.Left, bounds.Top, bounds.Width(), bounds.Height(), SWP_SHOWWINDOW);
    SetForegroundWindow(Handle());
}

// --- The stage

TStage::TStage(const host::TPlugLibrary& library) : THostedPlug(nullptr), Library(library) {
    OnParamChanged = [this](int, int) { ++ParamChanges; };
    // The position is derived from Ticks: after 8 requests for it, it stands at 0.5.
    SongPosition = [this] { return Ticks / 16.0; };
    Recreate();
}

TStage::~TStage() {
    // Done here and not left to the base class, because by then the windows would be gone and
    // calls would no longer reach this class's overrides.
    Destroy();
}

void TStage::Recreate() {
    if (!MainWindow)
        MainWindow = std::make_unique<THostWindow>(WindowBounds(GetDesktopWindow()));
    AppWindow = MainWindow->Handle();
    if (!Create(Library))
        throw std::runtime_error("The plug-in refuses to run.");
    SetPlaying(true);
}

void TStage::OpenEditor() {
    if (!EditorFrame) {
        EditorFrame = std::make_unique<THostWindow>(kEditorFrame);
        // For a top-level window this sets the owner, not a parent. An owned window stays above
        // its owner, which here fills the screen.
        SetWindowLongPtrW(EditorFrame->Handle(), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(AppWindow));
    }
    ShowEditor(EditorFrame->Handle());
}

void TStage::LoadSheet(const std::string& path) {
    // The path travels as a bare address, so the caller's string has to live through the request.
    Plug()->HandleRequest(TPlugRequest::LoadFile, 0, reinterpret_cast<std::intptr_t>(path.c_str()));
}

void TStage::AwaitTicks(int count) {
    // The goal is fixed at the call: from tick 5, a count of 2 waits for tick 7.
    EXPECT_TRUE(PumpUntil([&, end = Ticks + count] { return Ticks >= end; })) << "The clock has stopped";
}

HWND TStage::Character() {
    return FindWindowW(nullptr, L"OSDForm");
}

TPoint TStage::AwaitCharacter() {
    const auto middle = [] {
        const TRect bounds = WindowBounds(Character());
        return TPoint{(bounds.Left + bounds.Right) / 2, (bounds.Top + bounds.Bottom) / 2};
    };
    AwaitTicks(1);
    // The middle is worked out anew at each try, so a window that moves or appears late is still
    // found.
    EXPECT_TRUE(PumpUntil([&] { return WindowFromPoint(ToPOINT(middle())) == Character(); }));
    return middle();
}

TPoint TStage::InEditor(TPoint spot) const {
    return WindowBounds(Plug()->EditorHandle).TopLeft() + spot;
}

std::intptr_t TStage::Request(std::intptr_t tag, THostRequest id, std::intptr_t index, std::intptr_t value) {
    // Each comparison adds 0 or 1, before the base class gives the answer.
    Ticks += id == THostRequest::GetSongPosition;
    MenuIdles += id == THostRequest::Idle;
    return THostedPlug::Request(tag, id, index, value);
}

// --- Notes

TNoteStorm::TNoteStorm(TStage& stage, unsigned stream)
    : thread_([this, plug = stage.Plug(), dice = TDice(stream)](const std::stop_token& stop) mutable {
          for (; !stop.stop_requested(); ++played_) {
              // One pitch in eight is any pattern of 32 bits, which includes NaN, infinities and
              // huge values. The plug pointer is taken once, so the instance must outlive the
              // storm.
              const float pitch = dice.OneIn(8) ? std::bit_cast<float>(dice.Between(INT_MIN, INT_MAX))
                                                : static_cast<float>(dice.Wild(4000, 7000));
              const TVoiceParams voice{.Pitch = pitch};
              EXPECT_EQ(plug->StartVoice(&voice, played_), -1);
              if (dice.OneIn(100))
                  Sleep(1);
          }
      }) {}

int TNoteStorm::Stop() {
    // Assigning an empty jthread asks the old one to stop and joins it. Only then can played_ be
    // read without a race; a second call gives the same number.
    thread_ = {};
    return played_;
}

// --- The user

void StepUntil(const std::function<bool()>& step) {
    bool done = false;
    const TMessageWindow stepper(L"StressStepper", [&](TMessage& message) {
        // Windows makes WM_TIMER only when the queue holds nothing else. After the step has
        // answered true, `done` keeps it from being called again while loops unwind.
        if (message.Msg == WM_TIMER && !done && step())
            done = true;
        return false;
    });
    SetTimer(stepper.Handle(), 1, USER_TIMER_MINIMUM, nullptr);
    // On a timeout this returns from StepUntil alone, and the calling test goes on.
    ASSERT_TRUE(PumpUntil([&] { return done; }, Rounds(60'000, 1'800'000)));
}

HWND OpenDialog() {
    // This is the window class of the system's standard dialogs. With none found, IsWindowVisible
    // gets null and answers false.
    const HWND dialog = FindWindowW(L"#32770", nullptr);
    return IsWindowVisible(dialog) ? dialog : nullptr;
}

void PointAt(TPoint spot) {
    SetCursorPos(spot.X, spot.Y);
}

void SendMouse(DWORD event, int data) {
    // The event moves nothing and takes effect where the cursor stands.
    mouse_event(event, 0, 0, data, 0);
}

void SendKey(int key, bool down) {
    keybd_event(key, MapVirtualKeyW(key, MAPVK_VK_TO_VSC), down ? 0 : KEYEVENTF_KEYUP, 0);
}

void Tap(int key) {
    SendKey(key, true);
    SendKey(key, false);
}

}  // namespace zazodi::test
