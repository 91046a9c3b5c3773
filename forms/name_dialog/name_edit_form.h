#pragma once

#include "controls/menu/quick_popup_menu.h"
#include "forms/dialogs/base_vector_form.h"
#include "forms/name_dialog/name_edit.h"
#include "forms/name_dialog/recents.h"

namespace zazodi {

class TQuickBtn;
class TQuickEdit;
class TQuickLabel;

// The window behind EditName: an icon button, the name and the colour buttons in one line, with the caption bar as a
// strip under the first two. It serves one question.
class TNameEditForm : public TCZBaseVectorForm {
public:
    // Shows what is asked for, fills the menus, and takes the size and scale that go with it.
    void Prepare(const TNameColor& value, TColor color2, int font_height, TNameEditFlags flags);
    void PlaceAt(int x, int y);
    // Opens the button's menu at the cursor, without the form. True when an item was chosen.
    bool PickFromMenuOf(TQuickBtn& button);

    using TCZBaseVectorForm::SetColor;
    // `which` is the Tag of a colour button.
    void SetColor(TColor color, int which);
    int Icon() const;
    void SetIcon(int code);

    static constexpr int kFirstColor = 1;
    static constexpr int kSecondColor = 2;

    TSysBtn* IconBtn = nullptr;
    TQuickLabel* SearchLabel = nullptr;
    TQuickEdit* NameEdit = nullptr;
    TQuickBtn* Color1Btn = nullptr;
    TQuickBtn* Color2Btn = nullptr;
    TSysBtn* OkBtn = nullptr;
    TQuickPopupMenu* ColMenu = nullptr;
    TQuickPopupMenu* IconMenu = nullptr;
    TQuickPopupMenu* PresetsMenu = nullptr;

protected:
    void ReadLayout() override;

private:
    void ConnectEvents();
    void FormCreate();
    void FormActivate();
    void NameEditKeyDown(WORD& key, TShiftState shift);
    void Arrange();
    void PlaceCaptionBar(int content_width);

    void DressMenu(TQuickMenuProp& props, int alpha) const;
    // For a menu of pictures that lie edge to edge.
    void DressGridMenu(TQuickMenuProp& props, float zoom, int alpha) const;

    void FillPresetsMenu();
    void PresetsMenuOpenWindow(TQuickMenuLevel& window) const;
    void PresetClick(const TNameColor& preset);

    // --- name_edit_colors.cpp

    TQuickBtn& ColorBtn(int which) const { return which == kSecondColor ? *Color2Btn : *Color1Btn; }
    void FillColorMenu();
    TMenuItem& AddColorItem(TColor color, const std::wstring& hint);
    TColor RandomColor() const;
    void ColorBtnBeforePopup(const TComponent& button, TPoint& point);
    void ColMenuPopup();
    void ColMenuOpenWindow(TQuickMenuLevel& window) const;
    void ColMenuSelectItem(const TMenuItem* item);
    void ColorClick(const TComponent& item);
    void Color1BtnMouseDown(TMouseButton button, TShiftState shift);
    void Color2BtnMouseDown(TMouseButton button, TShiftState shift);
    void ColorBtnMouseDown(int which, TMouseButton button, bool copy);
    bool RunColorDialog(int which);

    // --- name_edit_icons.cpp

    void FillIconMenu();
    void IconBtnBeforePopup(TPoint& point) const;
    void IconMenuPopup();
    void IconMenuOpenWindow(TQuickMenuLevel& window);
    void IconMenuSelectItem(const TMenuItem* item);
    void IconClick(const TComponent& item);
    void DrawIcon(const TMenuItem& item, TDIB& target, const TRect& rect, bool hovered) const;

    // As they were when the menu opened; they come back whenever no item is hovered.
    TColor saved_color1_;
    TColor saved_color2_;
    int saved_icon_ = 0;
    int color_target_ = kFirstColor;
    bool chosen_ = false;
    TQuickFont icon_font_;
};

}  // namespace zazodi
