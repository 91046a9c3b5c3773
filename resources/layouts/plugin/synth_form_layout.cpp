/*
 * Builds the editor window from small factory functions, one for each kind of control, and then
 * connects the events. The controls sit on a panel but belong to the form. Five of them stand for
 * plugin parameters: they carry the parameter's index in Tag, share WheelMenu and report to
 * AnimSelChange, while the other interactive ones have handlers of their own. SynthResModule must
 * have created WheelMenu before this layout runs.
 */
#include "controls/button/check_box.h"
#include "controls/button/quick_btn.h"
#include "controls/label/quick_label.h"
#include "controls/slider/vector_slider.h"
#include "forms/combo/quick_combo.h"
#include "forms/wallpaper/wp_control_form.h"
#include "framework/drawing/font.h"
#include "plugin/editor/synth_form.h"
#include "plugin/editor/synth_res.h"

namespace zazodi {
namespace {

constexpr TColor kPanelColor{0x3B3731};
constexpr TColor kTextColor{0xCBC7C1};
constexpr TColor kDimTextColor{0xC3BFB9};
constexpr TColor kComboColor{0x2F2B26};
constexpr TColor kComboTextColor{0xADA89F};
constexpr TColor kButtonColor{0x36322D};
constexpr TColor kHandleColor{0x978E8B};

struct TFillColors {
    TColor Normal;
    TColor Pressed;
};
// TColor keeps red in the low byte: 0x30A8FF is red FF, green A8, blue 30. The amber pair marks
// the sliders that are parameters, the blue pair the one that is not.
constexpr TFillColors kAmberFill{TColor{0x30A8FF}, TColor{0x317EFF}};
constexpr TFillColors kBlueFill{TColor{0xE6A977}, TColor{0xFFA255}};

// The Tag that AddControl gives to each control. make_parameter overwrites it with a real index,
// and AddSliderLabel with 0.
constexpr int kNoParam = -1;

// The owner is the panel's owner, which is the form, so the form frees the control although the
// panel is its parent. The bounds are relative to the panel.
template <typename T>
T* AddControl(TWinControl* panel, const wchar_t* name, const TRect& bounds, const wchar_t* hint = L"") {
    T* const control = Create<T>(panel->Owner());
    control->Name = name;
    control->Tag = kNoParam;
    control->Hint = hint;
    control->SetParent(panel);
    control->SetBoundsRect(bounds);
    return control;
}

// Call it after AddControl, since the control needs its parent before it can stop following the
// parent's font.
void SetFont(TQuickGraphicControl* control, const wchar_t* preset, TColor color) {
    // Only a font of the control's own is scaled with it.
    control->SetParentFont(false);
    control->QuickFont()->SetName(preset);
    control->QuickFont()->SetColor(color);
}

TWPControlForm* AddPanel(TCustomForm* form) {
    auto* const panel = Create<TWPControlForm>(form);
    panel->Name = L"SynthPanel";
    panel->SetParent(form);
    // As wide as the form's client area. Its height of 224 leaves 441 - 224 = 217 px free below
    // it.
    panel->SetBounds(0, 0, 558, 224);
    panel->SetColor(kPanelColor);
    panel->SetTransparent(false);
    panel->SetShowHint(false);
    return panel;
}

// Ends at 88 + 180 = 268, so 4 px separate it from the open button at 272.
TQuickCombo* AddMoveCombo(TWinControl* panel) {
    auto* const combo = AddControl<TQuickCombo>(panel, L"AnimSel", Bounds(88, 12, 180, 30), L"|^b^aDance move");
    combo->SetStyle(FS_SoberCombo);
    combo->SetColor(kComboColor);
    combo->SetAllCorners(BC_Rounded_Light);
    combo->SetOption({tbDownArrow, tbOwnPopupProp, tbFlatCornersOnPopup}, true);
    combo->SetDefaultValue(1);
    combo->Touch.SetTabletOptions(toPressAndHold);
    SetFont(combo, L"P_LargeBold", kComboTextColor);
    return combo;
}

TQuickLabel* AddMoveLabel(TWinControl* panel) {
    auto* const label = AddControl<TQuickLabel>(panel, L"AnimLabel", Bounds(7, 12, 76, 30));
    // The text only just fits, and not in every font, so the label may grow to the left.
    label->SetOptions({loAutoWidth, loVCenterUpper, loNoMoveUp, loTransparent});
    // Keeps the right edge at 7 + 76 = 83, 5 px before the combo, while the automatic width moves
    // the left edge.
    label->SetAlignment(taRightJustify);
    label->SetCaption(L"Dance move");
    SetFont(label, L"P_LargeBold", kDimTextColor);
    return label;
}

// The boxes are 23 px high and their tops follow from that: 58 and 81 form one group, then after a
// gap of 12 px come 116, 139, 162 and 185. A new box needs a top in the same step.
TVectorCheckBox* AddCheckBox(TWinControl* panel, const wchar_t* name, int top, const wchar_t* caption, bool checked,
                             const wchar_t* hint) {
    auto* const box = AddControl<TVectorCheckBox>(panel, name, Bounds(86, top, 140, 23), hint);
    box->SetCaption(caption);
    box->SetChecked(checked);
    box->SetFXType(FX_Blend);
    box->Touch.SetTabletOptions(toFlickFallbackKeys);
    SetFont(box, L"P_Normal", kTextColor);
    return box;
}

TQuickBtn* AddOpenButton(TWinControl* panel) {
    // A letter that the P_OVGlyphs font draws as a picture; in an ordinary text font the button
    // would show an r.
    constexpr wchar_t kOpenFolderGlyph[] = L"r";
    auto* const button = AddControl<TQuickBtn>(panel, L"OpenBtn", Bounds(272, 12, 30, 30), L"|Load sprite sheet...");
    // The panel has its hints switched off, so the button needs its own setting to show one.
    button->SetShowHint(true);
    button->SetStayDown(false);
    button->SetStyle(FS_Sober);
    button->SetColor(kButtonColor);
    button->SetOptions({tbShowPressed, tbHasDownGlyph, tbBorder, tbTransparent});
    button->SetBorderStyleEx({bsxSingle, bsxOpaque});
    button->SetCaption(kOpenFolderGlyph);
    button->Touch.SetTabletOptions(toFlickFallbackKeys);
    SetFont(button, L"P_OVGlyphs", kDimTextColor);
    return button;
}

// Default serves both as the starting value and as the value to return to, so it must lie between
// Min and Max.
struct TSliderRange {
    int Min;
    int Max;
    int Default;
};

TVectorSlider* AddSlider(TWinControl* panel, const wchar_t* name, int left, const TSliderRange& range,
                         const TFillColors& fill, const wchar_t* hint) {
    auto* const slider = AddControl<TVectorSlider>(panel, name, Bounds(left, 30, 54, 185), hint);
    slider->Orientation = trVertical;
    slider->SetOptions({wwSmoothing, wwSliderIncMode});
    // The limits are set before the values, so that the default is applied within the slider's own
    // range, such as a negative minimum for the speed.
    slider->SetMin(range.Min);
    slider->SetMax(range.Max);
    slider->SetDefaultValue(range.Default);
    slider->SetValue(range.Default);
    slider->MoveSpeed = 16;
    slider->SlowMotionDiv = 4;
    slider->FXWhen = FX_OnPress;
    // Panning is not among the gestures, so that dragging a finger along the slider moves the
    // handle.
    slider->Touch.InteractiveGestures = {igZoom, igRotate, igTwoFingerTap};

    slider->VectorOptions = {vwSnapRuler, vwSnapHandle, vwFillRail, vwAutoRailColor};
    slider->RailStyle = VSR_Gauge;
    slider->RailSize = 2;
    slider->RulerStyle = VSRU_InterFill;
    // Steps for a plain slider; SpeedWheel replaces them after it has been created.
    slider->SetRulerBigSteps(1);
    slider->PauseStepStyle = VSPS_InRuler;
    slider->SetFillColor(fill.Normal);
    slider->SetFillPressedColor(fill.Pressed);
    slider->SetHandleSize(29);
    slider->HandleSizeAspect = 1.1f;
    slider->HandlePinch = 0.1f;
    slider->HandleBorder = 0.05f;
    slider->HandleMiddle = 0.77f;
    slider->HandleCornerSize = 0.1f;
    slider->SetHandleColor(kHandleColor);
    slider->SetPointerStyle(VSP_Band);
    return slider;
}

// Takes its parent and left edge from the slider, which must therefore be in place already. Both
// are 54 px wide, so the centred caption stands over the middle of the slider.
TQuickLabel* AddSliderLabel(const TControl* slider, const wchar_t* name, const wchar_t* caption) {
    auto* const label = AddControl<TQuickLabel>(slider->Parent(), name, Bounds(slider->Left(), 19, 54, 15));
    label->Tag = 0;
    // The label reaches down to 19 + 15 = 34 and covers the slider's top 4 px, which begins at 30.
    // loNoClicks keeps it from taking the mouse there.
    label->SetOptions({loHCenter, loVCenterUpper, loTransparent, loNoClicks});
    label->SetCaption(caption);
    SetFont(label, L"P_NormalBold", kTextColor);
    return label;
}

}  // namespace

void TSynthEditorForm::ReadLayout() {
    Name = L"SynthForm";
    SetBorderIcons({});
    SetBorderStyle(TFormBorderStyle::bsSingle);
    SetClientSize(558, 441);
    SetColor(clBlack);
    Font().SetName(L"Tahoma");
    // A negative height measures the characters without the leading: 11 px is about 8 points at 96
    // dpi.
    Font().SetHeight(-11);
    OnCreate = [this](TComponent*) { FormCreate(); };
    OnDestroy = [this](TComponent*) { FormDestroy(); };

    SynthPanel = AddPanel(this);
    AnimSel = AddMoveCombo(SynthPanel);
    AnimLabel = AddMoveLabel(SynthPanel);

    MirrorBox =
        AddCheckBox(SynthPanel, L"MirrorBox", 81, L"Mirror horizontally", false, L"|^b^aMirror character horizontally");
    SyncBox = AddCheckBox(SynthPanel, L"SyncBox", 116, L"Sync changes", true, L"|Synchronize changes with song");
    VisibleBox = AddCheckBox(SynthPanel, L"VisibleBox", 58, L"Visible", true, L"|^b^aShow window");
    ClickableBox = AddCheckBox(SynthPanel, L"ClickableBox", 139, L"Solid", true, L"|Set window clickable");
    StayOnTopBox = AddCheckBox(SynthPanel, L"StayOnTopBox", 162, L"Keep in front", true, L"|Keep window on top");
    OnDesktopBox = AddCheckBox(SynthPanel, L"OnDesktopBox", 185, L"On desktop", true,
                               L"|Don't minimize window along with application");
    // These two boxes get a popup menu from make_parameter, unlike the other four. Press and hold
    // is the touch counterpart of the right click, and replaces the option set by AddCheckBox.
    MirrorBox->Touch.SetTabletOptions(toPressAndHold);
    VisibleBox->Touch.SetTabletOptions(toPressAndHold);

    OpenBtn = AddOpenButton(SynthPanel);

    AnimBlurWheel =
        AddSlider(SynthPanel, L"AnimBlurWheel", 339, {0, kMaxBlend, 64}, kAmberFill, L"|^b^aMotion blending");
    AttLabel = AddSliderLabel(AnimBlurWheel, L"AttLabel", L"Blend");

    SpeedWheel =
        AddSlider(SynthPanel, L"SpeedWheel", 403, {-kMaxSpeed, kMaxSpeed, 0}, kAmberFill, L"|^b^aSpeed multiplicator");
    // Adding to the present options keeps wwSmoothing and wwSliderIncMode from AddSlider. The
    // range is symmetric around 0, so the centre is standstill of the setting, its default.
    SpeedWheel->SetOptions(SpeedWheel->Options() + TWheelOptions{wwCentered, wwRulerPauses});
    SpeedWheel->MoveSpeed = 8;
    // A major tick for each of the speeds at which a drag rests.
    SpeedWheel->SetRulerBigSteps(6);
    SpeedWheel->SetRulerSmallSteps(0);
    QuickLabel1 = AddSliderLabel(SpeedWheel, L"QuickLabel1", L"Speed");

    // Not a parameter: it keeps the Tag kNoParam, has no popup menu and reports to
    // ReflectAWheelChange.
    ReflectAWheel = AddSlider(SynthPanel, L"ReflectAWheel", 483, {0, kMaxReflect, 64}, kBlueFill,
                              L"|Bevel size / reflection opacity");
    QuickLabel2 = AddSliderLabel(ReflectAWheel, L"QuickLabel2", L"Reflect");

    // The event comes in by reference because it differs by kind: OnChange for the combo and the
    // sliders, OnClick for the check boxes.
    const auto make_parameter = [this](TCustomSelector* control, TParamIndex index, TNotifyEvent& event) {
        control->Tag = index;
        control->SetPopupMenu(SynthResModule->WheelMenu);
        // The pointer is captured by value, since the handler outlives this call. Through it
        // AnimSelChange learns which control has changed.
        event = [this, control](TComponent*) { AnimSelChange(*control); };
    };
    // The events are connected after all starting values are set, so the SetChecked and SetValue
    // calls above do not reach the handlers as if the user had made a change.
    make_parameter(AnimSel, kParamMove, AnimSel->OnChange);
    make_parameter(MirrorBox, kParamMirror, MirrorBox->OnClick);
    make_parameter(VisibleBox, kParamVisible, VisibleBox->OnClick);
    make_parameter(AnimBlurWheel, kParamBlend, AnimBlurWheel->OnChange);
    make_parameter(SpeedWheel, kParamSpeed, SpeedWheel->OnChange);

    SyncBox->OnClick = [this](TComponent*) { SyncBoxClick(); };
    // The shared handler is not told which box was clicked, so it has to work from the state of
    // all three.
    for (TVectorCheckBox* const box : {ClickableBox, StayOnTopBox, OnDesktopBox})
        box->OnClick = [this](TComponent*) { ClickableBoxClick(); };
    OpenBtn->OnClick = [this](TComponent*) { OpenBtnClick(); };
    ReflectAWheel->OnChange = [this](TComponent*) { ReflectAWheelChange(); };
}

}  // namespace zazodi
