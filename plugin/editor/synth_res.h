#pragma once

#include "framework/components/data_module.h"

namespace zazodi {

class TMenuItem;
class TQuickPopupMenu;
class TSynthEditorForm;
struct TQuickMenuLevel;

// The popup menus of all instances. Each handler finds its instance from the component that opened the menu.
class TSynthResModule : public TDataModule {
public:
    // Of the character.
    TQuickPopupMenu* OSDMenu = nullptr;
    TMenuItem* VisibleMenu = nullptr;
    TMenuItem* ViewSettingsMenu = nullptr;
    // Of the controls that are parameters. The host's entries follow our own.
    TQuickPopupMenu* WheelMenu = nullptr;
    TMenuItem* ResetMenu = nullptr;

protected:
    void ReadLayout() override;

private:
    void SynthResModuleCreate();

    void OSDMenuPopup();
    void OSDMenuOpenWindow(TQuickMenuLevel& window);
    void VisibleMenuClick();
    void ViewSettingsMenuClick();

    void WheelMenuPopup();
    void EditEventsMenuClick(const TComponent& item);
    void ResetMenuClick();
    TSynthEditorForm* WheelMenuEditor() const;

    // Whose character or control opened a menu last.
    TWeakRef<TSynthEditorForm> CurrentEditor;
};

// Exists from the first editor until the library is unloaded.
inline TSynthResModule* SynthResModule = nullptr;

// Does nothing when the module exists.
void CreateSynthResModule();
void FreeSynthResModule();

}  // namespace zazodi
