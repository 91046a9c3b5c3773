/*
 * Connects the editor's controls with the character's parameters, its window and its sheet.
 * FormCreate sorts the parameter controls by their Tag, and TTestPlug then reads and writes them
 * through ParamControls. A change that the user makes to one goes to the host and then through
 * AccessParam, while the reflection and the window options are written straight to the window.
 * TTestPlug calls ListMoves for each sheet it adopts, and the open dialog leads back there through
 * LoadSpriteSheet.
 */
#include "plugin/editor/synth_form.h"

#include <cstdlib>

#include "controls/button/check_box.h"
#include "controls/slider/vector_slider.h"
#include "forms/combo/quick_combo.h"
#include "forms/wallpaper/wp_control_form.h"
#include "plugin/character/osd_form.h"
#include "plugin/character/sprite_sheet.h"
#include "plugin/character/test_plug.h"
#include "plugin/editor/synth_res.h"
#include "plugin/favorites/fav_open_dialog.h"
#include "runtime/timing/anim_timer_client.h"
#include "runtime/tools/string_tools.h"
#include "runtime/windows/file_tools.h"

namespace zazodi {
namespace {

// The combo takes a line that begins with a dash for a separator, which has no value.
std::wstring SelectableLine(const std::wstring& name) {
    // A leading space is enough to make "-" selectable. Without it the line would have no value,
    // and its move could not be chosen.
    return MenuSeparatorKind(name) == mskNone ? name : L' ' + name;
}

std::wstring ReflectionHint(const TCustomSelector& slider) {
    const int value = slider.Value();
    if (value == 0)
        return L"No effect";
    // The size is a share of the maximum and the sign picks the word: with a maximum of 128, 32 is
    // a quarter of reflection and -32 a quarter of bevel.
    return PercentText(static_cast<double>(std::abs(value)) / slider.Max()) + (value < 0 ? L" bevel" : L" reflection");
}

}  // namespace

TSynthEditorForm::TSynthEditorForm(TTestPlug& plug) : Plug(plug) {}

// Defined here because the header only declares TSynthOSDForm, and destroying `Window` needs the
// whole class.
TSynthEditorForm::~TSynthEditorForm() = default;

void TSynthEditorForm::SetUp() {
    TForm::SetUp();
    // Ahead of the layout, which names one of its menus.
    CreateSynthResModule();
}

void TSynthEditorForm::FormCreate() {
    for (TControl* const control : SynthPanel->Controls()) {
        // Tag is the parameter's index, and a negative one marks a selector that is no parameter.
        // The tags in the layout must cover each index below kControlledParamCount, since
        // TTestPlug uses the entries without a null check.
        if (auto* const selector = dynamic_cast<TCustomSelector*>(control); selector && selector->Tag >= 0)
            ParamControls[selector->Tag] = selector;
    }
    AdoptMainMetrics(SynthPanel);
    ReflectAWheel->SetPauseValues({0});
    // 1/6, 1/4, 1/2, 1 and 3/2 cycles for each unit of the song position.
    SpeedWheel->SetPauseValues({-64, -32, 0, 32, 64});
}

void TSynthEditorForm::FormDestroy() {
    // The tick uses the window, so it has to stop before the window goes.
    RemoveAnimTimerCallbacksOf(&Plug);
    Window.reset();
}

void TSynthEditorForm::ListMoves(const TStringList& row_names, int selected_move) {
    move_names_.Assign(row_names);
    // The last of several rows is the one for dragging.
    if (move_names_.Count() > 1)
        move_names_.Delete(move_names_.Count() - 1);
    move_names_.Insert(kFreestyle, L"Freestyle");

    TStringList lines;
    // The combo gets its own copy, so that the added spaces do not reach the names that the host
    // reads from `move_names_`.
    for (const std::wstring& name : move_names_)
        lines.Add(SelectableLine(name));
    AnimSel->SetItems(lines);
    AnimSel->SetItemIndex(std::min(lines.Count() - 1, selected_move));
}

void TSynthEditorForm::AnimSelChange(const TCustomSelector& control) {
    // Telling the host may make it drop the character, and AccessParam still needs the instance
    // afterwards.
    const TPlugPin pin(Plug);
    const auto index = static_cast<int>(control.Tag);
    const int value = control.Value();
    Plug.NotifyParamChanged(index, value);
    Plug.AccessParam(index, value, kParamSet | kParamFromEditor);
}

void TSynthEditorForm::SyncBoxClick() {
    Window->Sync = SyncBox->Checked();
}

void TSynthEditorForm::ClickableBoxClick() {
    // The form exists before TTestPlug::SetUp gives it a window, and keeps none after FormDestroy.
    if (!Window)
        return;
    const TPlugPin pin(Plug);
    Window->Clickable = ClickableBox->Checked();
    Window->OnDesktop = OnDesktopBox->Checked();
    Window->SetFormStyle(StayOnTopBox->Checked() ? fsStayOnTop : fsNormal);
    Window->ApplyPlacement();
    // Recreating gives the form a new native window, so the placement is applied to that one too
    // before it is shown.
    Window->RecreateWnd();
    Window->ApplyPlacement();
    Window->ShowIfVisible();
}

void TSynthEditorForm::ReflectAWheelChange() {
    const TPlugPin pin(Plug);
    Window->Reflect = std::max(0, ReflectAWheel->Value());
    // This has the window work out its room for the reflection again.
    Window->SetContentRect(Window->ContentRect(), true);
    Window->Invalidate();
    Plug.SendHint(ReflectionHint(*ReflectAWheel));
}

void TSynthEditorForm::OpenBtnClick() {
    // The dialog runs a message loop of its own, in which the host may drop the character; the pin
    // keeps `Plug` valid for the lines after it.
    const TPlugPin pin(Plug);
    const auto dialog = CreateUnique<TFavOpenDialog>();
    dialog->Options = {ofFileMustExist, ofEnableSizing};
    dialog->Filter = GetGraphicFileFilter();
    dialog->FileName = Plug.Sheet().FileName;
    if (dialog->Execute()) {
        Plug.StartGreetingCountdown();
        Plug.LoadSpriteSheet(dialog->FileName);
    }
}

}  // namespace zazodi
