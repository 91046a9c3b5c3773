/*
 * Provides what all the characters share: the path of the default artwork, the tick interval and
 * two popup menus. Each editor asks for the module during its own setup, and the first one creates
 * it, so the path is known before a character loads its first sheet. As one menu serves several
 * characters, its popup handler first finds the editor from PopupComponent, and the clicks then
 * act on that editor.
 */
#include "plugin/editor/synth_res.h"

#include "controls/button/check_box.h"
#include "controls/menu/quick_popup_menu.h"
#include "plugin/character/osd_form.h"
#include "plugin/character/sprite_sheet.h"
#include "plugin/character/test_plug.h"
#include "plugin/editor/synth_form.h"
#include "plugin/host_link/plug_helper.h"
#include "runtime/timing/anim_timer_client.h"

namespace zazodi {
namespace {

// About 31 ticks a second. The greeting countdown of 20 ticks thus takes some 640 ms.
constexpr int kAnimIntervalMs = 32;
// "Reset" and the line below it.
constexpr int kOwnWheelMenuItems = 2;

constexpr TColor kOSDMenuBaseColor{0xC8E8C0};
constexpr TColor kOSDMenuAccentColor{0x6DC090};

}  // namespace

void CreateSynthResModule() {
    if (!SynthResModule)
        SynthResModule = Create<TSynthResModule>(nullptr);
}

void FreeSynthResModule() {
    FreeAndNil(SynthResModule);
    // An empty path tells that the module is gone.
    DefaultArtworkPath.clear();
}

void TSynthResModule::SynthResModuleCreate() {
    DefaultArtworkPath = ModuleFolder + L"Artwork\\Dance.png";
    SetAnimTimerInterval(kAnimIntervalMs);
}

// --- The character's menu

void TSynthResModule::OSDMenuPopup() {
    const auto* const window = dynamic_cast<TSynthOSDForm*>(OSDMenu->PopupComponent.get());
    // A window that has been withdrawn has no Plug. The menu then has no editor, and its items do
    // nothing.
    CurrentEditor = window && window->Plug ? &window->Plug->Editor() : nullptr;
    if (CurrentEditor)
        VisibleMenu->SetChecked(CurrentEditor->VisibleBox->Checked());
}

void TSynthResModule::OSDMenuOpenWindow(TQuickMenuLevel& window) {
    window.Props.SetColorScheme(kOSDMenuBaseColor, kOSDMenuAccentColor);
}

void TSynthResModule::VisibleMenuClick() {
    // Clicks the editor's box instead of hiding the window directly, so that the box, the
    // parameter and the window stay in agreement.
    if (CurrentEditor)
        CurrentEditor->VisibleBox->SetDownAndClick(!CurrentEditor->VisibleBox->Checked(), true);
}

void TSynthResModule::ViewSettingsMenuClick() {
    if (CurrentEditor)
        CurrentEditor->Plug.ViewSettings();
}

// --- A parameter's menu

TSynthEditorForm* TSynthResModule::WheelMenuEditor() const {
    // The form owns its controls, so the owner of the one that was clicked is the editor.
    const TComponent* const control = WheelMenu->PopupComponent;
    return control ? dynamic_cast<TSynthEditorForm*>(control->Owner()) : nullptr;
}

void TSynthResModule::WheelMenuPopup() {
    CurrentEditor = WheelMenuEditor();
    if (!CurrentEditor)
        return;
    TMenuItem& root = *WheelMenu->Items();
    // The Tag of the control is the parameter's index, which is also what the host needs to list
    // its entries. They follow the menu's own two items.
    root.Tag = WheelMenu->PopupComponent->Tag;
    FillHostParamMenu(CurrentEditor->Plug, root, static_cast<int>(root.Tag), kOwnWheelMenuItems,
                      [this](TComponent* item) { EditEventsMenuClick(*item); });
}

// The parameter comes from the control under the menu, and the entry from the item's own Tag.
void TSynthResModule::EditEventsMenuClick(const TComponent& item) {
    if (TSynthEditorForm* const editor = WheelMenuEditor())
        editor->Plug.Request(THostRequest::RunParamMenuEntry, static_cast<int>(WheelMenu->PopupComponent->Tag),
                             item.Tag);
}

void TSynthResModule::ResetMenuClick() {
    if (auto* const control = dynamic_cast<TCustomSelector*>(WheelMenu->PopupComponent.get()))
        control->ResetToDefault();
}

}  // namespace zazodi
