// The editor, its hints and the two menus.
#include "controls/label/quick_label.h"
#include "controls/paint/paint_engine.h"
#include "forms/wallpaper/wp_control_form.h"
#include "framework/controls/drop_file_target.h"
#include "framework/forms/application.h"
#include "plugin/host_link/plug_helper.h"
#include "runtime/timing/method.h"
#include "tests/plugin/character/plug_fixture.h"
#include "tests/support/forms/menu_script.h"
#include "tests/support/test_files.h"

namespace zazodi::test {
namespace {

using TCaptions = std::vector<std::wstring>;

// The editor is shown inside the main window before each test, so its controls can be clicked
// straight away.
class EditorTest : public PlugFixture {
protected:
    EditorTest() { host.ShowEditor(main_window.Handle()); }

    bool HasStyle(LONG style) const { return GetWindowLongW(Window().WindowHandle(), GWL_EXSTYLE) & style; }
    bool TracksHints() const { return clock.IsRegistered(MethodOf<&TPlugHelper::TrackHintControl>(PlugHelper)); }

    TLog LogWithoutIdling() {
        TLog log = host.TakeLog();
        // Pumping messages lets the application go idle, and an idle round logs this request. How
        // many come is not fixed, so they are dropped before comparing.
        std::erase(log, "request 59 0 0");
        return log;
    }

    static void RightClick(TControl* control) {
        ClickMouse(control, {12, 12}, mbRight);
        PumpMessages();
    }
};

TEST_F(EditorTest, ControlsTellTheHostAndDriveTheWindow) {
    Editor().SpeedWheel->UpdateValue(32, true);
    Editor().AnimBlurWheel->UpdateValue(128, true);
    ClickMouse(Editor().MirrorBox, {12, 12});
    Editor().ReflectAWheel->UpdateValue(128, true);
    EXPECT_EQ(Window().BackBuffer.Height(), 80);
    Editor().ReflectAWheel->UpdateValue(0, true);
    EXPECT_EQ(Window().BackBuffer.Height(), 60);
    // Speed, blend and mirror reach the host as parameters, while the reflection shows up just as
    // a hint. The window holds scaled values: 128 gives a blend of 0.5 and 32 a speed of 1.
    EXPECT_EQ(host.TakeLog(),
              (TLog{"param 4 32", "param 3 128", "param 1 1", "hint 50% reflection", "hint No effect"}));
    EXPECT_TRUE(Window().Speed == 1 && Window().Blend == 0.5f && Window().Mirror);
    EXPECT_EQ(Editor().SpeedWheel->PauseValues(), (std::vector{-64, -32, 0, 32, 64}));
}

TEST_F(EditorTest, WindowOptionsRebuildTheWindowInPlace) {
    const TRect place = Window().ContentRect();
    EXPECT_TRUE(HasStyle(WS_EX_TOPMOST));
    EXPECT_FALSE(HasStyle(WS_EX_TRANSPARENT));
    EXPECT_EQ(GetWindow(Window().WindowHandle(), GW_OWNER), nullptr);
    for (TControl* const box : {Editor().ClickableBox, Editor().StayOnTopBox, Editor().OnDesktopBox})
        ClickMouse(box, {12, 12});
    EXPECT_TRUE(!HasStyle(WS_EX_TOPMOST) && HasStyle(WS_EX_TRANSPARENT) && HasStyle(WS_EX_LAYERED));
    EXPECT_EQ(GetWindow(Window().WindowHandle(), GW_OWNER), main_window.Handle());
    // A new window handle brings none of this with it: visibility, place and drop target have to
    // be set up again. The main window must also stay active, or the host would lose the keyboard.
    EXPECT_TRUE(IsWindowVisible(Window().WindowHandle()));
    EXPECT_EQ(Window().ContentRect(), place);
    EXPECT_TRUE(Window().DropFileTarget->DropTarget());
    EXPECT_EQ(GetActiveWindow(), main_window.Handle());
}

TEST_F(EditorTest, HintsGoToTheInstanceUnderTheMouse) {
    const TForeignWindow second_window(Bounds(10, 300, 600, 250));
    TLocalHost second(second_window.Handle());
    second.ShowEditor(second_window.Handle());
    second.TakeLog();
    MoveMouse(second.Character().Editor().SyncBox, {12, 12});
    clock.Tick();
    MoveMouse(Editor().AnimSel, {12, 12});
    clock.Tick();
    // With no control under the mouse, the hint goes to the instance that had the mouse last. The
    // text after the bar is what the host is given.
    Application->HintControl = nullptr;
    Application->SetHint(L"|Nobody's");
    EXPECT_EQ(second.TakeLog(), TLog{"hint Synchronize changes with song"});
    EXPECT_EQ(host.TakeLog(), (TLog{"hint ^b^aDance move", "hint Nobody's"}));

    host.ShowEditor(nullptr);
    // Both instances share one tracker. The second editor is still open, so it goes on, and it
    // stops when that instance is destroyed. The idle request below needs no open editor.
    EXPECT_TRUE(TracksHints());
    second.Destroy();
    EXPECT_FALSE(TracksHints());
    bool done = true;
    Application->OnIdle(Application, done);
    EXPECT_EQ(host.TakeLog(), TLog{"request 59 0 0"});
}

TEST_F(EditorTest, AParameterMenuListsTheHostsEntriesAfterReset) {
    static constexpr THostMenuEntry kEntries[] = {{"Läuft", 2}, {"Off", 1}, {"Link", 0}};
    // Entries are asked for by index until the answer is 0. The array is static, so the pointers
    // handed out stay valid and the lambda need not capture it.
    host.Answer = [](THostRequest, std::intptr_t entry) {
        return entry < 3 ? reinterpret_cast<std::intptr_t>(&kEntries[entry]) : 0;
    };
    TMenuScript script;
    script
        .Then([&] {
            EXPECT_EQ(ShownCaptions(), (TCaptions{L"&Reset", L"Läuft", L"Off", L"Link"}));
            // Flag 2 ticks an entry and flag 1 greys it.
            EXPECT_TRUE(ShownMenuItem(L"Läuft")->Checked() && !ShownMenuItem(L"Off")->Enabled);
            host.TakeLog();
        })
        .Click(L"Link");
    RightClick(Editor().SpeedWheel);
    // The request names parameter 4, the speed, and entry 2, Link. The log was emptied while the
    // menu stood open, so the requests that filled it do not appear here.
    EXPECT_EQ(LogWithoutIdling(), TLog{"request 0 4 2"});

    host.Answer = [](THostRequest, std::intptr_t) { return 0; };
    script.Then([] { EXPECT_EQ(ShownCaptions(), TCaptions{L"&Reset"}); }).Click(L"Reset");
    RightClick(Editor().AnimSel);
    EXPECT_EQ(LogWithoutIdling(), (TLog{"request 18 0 0", "param 0 1"}));
}

// The host's navigation codes step over the line, wrap round and choose; unknown codes, and every code once the menu
// has closed, answer 0.
TEST_F(EditorTest, TheCharactersMenuShowsTheSettingsAndHidesIt) {
    const auto navigate = [&](int code, int value) {
        return host.Plug()->HandleRequest(TPlugRequest::NavigateMenu, code, value);
    };
    TMenuScript script;
    script
        .Then([&] {
            EXPECT_EQ(ShownCaptions(), (TCaptions{L"Visible", L"-", L"View settings"}));
            const struct {
                int code, value, answer;
                const wchar_t* hovered;
            } steps[] = {{4, 1, 0, L""},         {0, 1, 1, L"Visible"},        {14, 1, 1, L"View settings"},
                         {41, 1, 1, L"Visible"}, {7, -2, 1, L"View settings"}, {10, 0, 1, L"View settings"}};
            // Each step starts where the last one ended. Code 4 is unknown and hovers over
            // nothing, 14 passes over the line, 41 wraps from the end to the top, and the -2 wraps
            // back to the end. Code 10 with a value of 0 is answered but chooses nothing.
            for (const auto& [code, value, answer, hovered] : steps) {
                EXPECT_EQ(navigate(code, value), answer) << code;
                EXPECT_EQ(HoveredCaption(), hovered) << code;
            }
            // With a value of 1 the code chooses View settings, which closes this menu and sends
            // request 53. The Click step that follows is for the menu of the second right click.
            EXPECT_EQ(navigate(10, 1), 1);
        })
        .Click(L"Visible");
    RightClick(&Window());
    RightClick(&Window());
    EXPECT_EQ(LogWithoutIdling(), (TLog{"request 53 0 1", "param 2 0"}));
    EXPECT_EQ(host.Param(kParamVisible), 0);
    EXPECT_EQ(navigate(0, 1), 0);
}

TEST_F(EditorTest, FollowsTheMainMetricsAndShowsItsLongestLabelWhole) {
    // The metrics are shared by the whole program, so they are put back even if the ASSERT below
    // leaves the test early.
    const ScopeExit restore([] { ApplyDispMetrics(96, 96, 96, 96, 96); });
    const float text_height = Editor().SyncBox->QuickFont()->Height();
    for (const int ppi : {96, 192}) {
        // Changed before Create, so that the new instance is built with them. At 192 the panel of
        // 558 by 224 becomes 1116 by 448.
        ApplyDispMetrics(ppi, ppi, ppi, ppi, ppi);
        ASSERT_TRUE(host.Create());
        EXPECT_EQ(Editor().SyncBox->QuickFont()->Height(), text_height * ppi / 96);
        host.ShowEditor(main_window.Handle());
        TWPControlForm* const panel = Editor().SynthPanel;
        EXPECT_EQ(panel->BoundsRect(), Bounds(0, 0, 558 * ppi / 96, 224 * ppi / 96));
        EXPECT_EQ(Editor().SpeedWheel->Height(), 185 * ppi / 96);
        const TQuickLabel& label = *Editor().AnimLabel;
        // Allows one pixel for rounding the width of the text.
        EXPECT_GE(label.Width(), label.QuickFont()->TextExtent(label.Caption()).Width - 1);
        EXPECT_TRUE(label.Left() >= 0 && label.BoundsRect().Right < Editor().AnimSel->Left());

        TDIB picture(panel->Width(), panel->Height());
        RenderControlToDIB(panel, picture, 0, 0);
        // At 24 bits the picture has no alpha left to save.
        picture.SetBitCount(24);
        picture.SavePNGFile(PicturePath("editor_" + std::to_string(ppi) + ".png"));
    }
}

}  // namespace
}  // namespace zazodi::test
