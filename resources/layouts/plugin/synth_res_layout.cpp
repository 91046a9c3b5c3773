/*
 * Builds the two popup menus that the module owns and other layouts attach to their windows and
 * controls. Those layouts read the OSDMenu and WheelMenu pointers directly, so this one must run
 * before them. The entries made here are fixed, and the OnPopup handlers run each time a menu
 * opens.
 */
#include "controls/menu/quick_popup_menu.h"
#include "plugin/editor/synth_res.h"

namespace zazodi {
namespace {

TQuickPopupMenu* AddMenu(TComponent* owner, const wchar_t* name) {
    auto* const menu = Create<TQuickPopupMenu>(owner);
    menu->Name = name;
    // No accelerator is added automatically, so only an & written in a caption, as in &Reset,
    // makes one.
    menu->AutoHotkeys = maManual;
    menu->AutoLineReduction = maManual;
    return menu;
}

// Appends the item, so the order of the calls is the order in the menu.
TMenuItem* AddItem(TMenu* menu, const wchar_t* name, const wchar_t* caption) {
    TMenuItem* const item = menu->CreateMenuItem();
    item->Name = name;
    item->Caption = caption;
    menu->Items()->Add(item);
    return item;
}

}  // namespace

void TSynthResModule::ReadLayout() {
    Name = L"SynthResModule";
    OnCreate = [this](TComponent*) { SynthResModuleCreate(); };

    OSDMenu = AddMenu(this, L"OSDMenu");
    OSDMenu->Tag = -1;
    OSDMenu->TrackButton = tbLeftButton;
    OSDMenu->OnPopup = [this](TComponent*) { OSDMenuPopup(); };
    OSDMenu->OnOpenWindow = [this](TComponent*, TQuickMenuLevel* window) { OSDMenuOpenWindow(*window); };

    AddItem(OSDMenu, L"N1", L"-State")->Visible = false;
    VisibleMenu = AddItem(OSDMenu, L"VisibleMenu", L"Visible");
    VisibleMenu->Tag = 1000;
    // The check mark flips before OnClick runs, so VisibleMenuClick already sees the new state.
    VisibleMenu->AutoCheck = true;
    VisibleMenu->SetChecked(true);
    VisibleMenu->OnClick = [this](TComponent*) { VisibleMenuClick(); };
    AddItem(OSDMenu, L"N2", L"-");
    ViewSettingsMenu = AddItem(OSDMenu, L"ViewSettingsMenu", L"View settings");
    ViewSettingsMenu->OnClick = [this](TComponent*) { ViewSettingsMenuClick(); };

    WheelMenu = AddMenu(this, L"WheelMenu");
    WheelMenu->OnPopup = [this](TComponent*) { WheelMenuPopup(); };

    ResetMenu = AddItem(WheelMenu, L"ResetMenu", L"&Reset");
    ResetMenu->OnClick = [this](TComponent*) { ResetMenuClick(); };
    AddItem(WheelMenu, L"N19", L"-");
}

}  // namespace zazodi
