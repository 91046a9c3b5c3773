#pragma once

#include <array>

#include "framework/forms/form.h"
#include "framework/system/string_list.h"
#include "plugin/model/parameters.h"

namespace zazodi {

class TCustomSelector;
class TQuickBtn;
class TQuickCombo;
class TQuickLabel;
class TSynthOSDForm;
class TTestPlug;
class TVectorCheckBox;
class TVectorSlider;
class TWPControlForm;

// The editor of one instance. The form itself is never shown: its panel moves into a window of the host.
class TSynthEditorForm : public TForm {
public:
    explicit TSynthEditorForm(TTestPlug& plug);

    // Lists Freestyle and the moves among the rows of a sheet, and selects one without telling anybody.
    void ListMoves(const TStringList& row_names, int selected_move);
    // By move number.
    const TStringList& MoveNames() const { return move_names_; }

    // These pass the reflection, and the three window options, on to the window.
    void ReflectAWheelChange();
    void ClickableBoxClick();

    TTestPlug& Plug;
    UniqueComponent<TSynthOSDForm> Window;
    // By parameter index.
    std::array<TCustomSelector*, kControlledParamCount> ParamControls{};

    TWPControlForm* SynthPanel = nullptr;
    TQuickCombo* AnimSel = nullptr;
    TQuickLabel* AnimLabel = nullptr;
    TVectorCheckBox* MirrorBox = nullptr;
    TVectorCheckBox* SyncBox = nullptr;
    TVectorCheckBox* VisibleBox = nullptr;
    TVectorCheckBox* ClickableBox = nullptr;
    TVectorCheckBox* StayOnTopBox = nullptr;
    TVectorCheckBox* OnDesktopBox = nullptr;
    TQuickBtn* OpenBtn = nullptr;
    TVectorSlider* AnimBlurWheel = nullptr;
    TQuickLabel* AttLabel = nullptr;
    TVectorSlider* SpeedWheel = nullptr;
    TQuickLabel* QuickLabel1 = nullptr;
    TVectorSlider* ReflectAWheel = nullptr;
    TQuickLabel* QuickLabel2 = nullptr;

protected:
    ~TSynthEditorForm() override;
    void SetUp() override;
    void ReadLayout() override;

private:
    void FormCreate();
    void FormDestroy();
    // For all the controls that are parameters.
    void AnimSelChange(const TCustomSelector& control);
    void SyncBoxClick();
    void OpenBtnClick();

    TStringList move_names_;
};

}  // namespace zazodi
