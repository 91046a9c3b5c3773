/*
 * Shows the name dialog, or just one of its menus, and hands the choice back when the user
 * accepts. EditName does the work on a copy of the name, first colour and icon, which Ask fills
 * from the form. The two shorter calls go through it with markers in place of what they do not
 * offer.
 */
#include "forms/name_dialog/name_edit.h"

#include "base/scope_exit.h"
#include "controls/button/sys_btn.h"
#include "forms/memo/quick_memo.h"
#include "forms/name_dialog/name_edit_form.h"

namespace zazodi {
namespace {

// A hidden button leaves its colour as the caller passed it.
void ReadColors(const TNameEditForm& form, TColor& color1, TColor& color2) {
    if (form.Color1Btn->Visible())
        color1 = form.Color1Btn->Color();
    if (form.Color2Btn->Visible())
        color2 = form.Color2Btn->Color();
}

// The form is read only after acceptance. This matters for color2, which is the caller's own
// variable and has no copy to discard.
bool Ask(TNameEditForm& form, TNameEditFlags flags, TNameColor& value, TColor& color2) {
    if (flags.Has(nefIconMenuOnly)) {
        if (!form.PickFromMenuOf(*form.IconBtn))
            return false;
        value.Icon = form.Icon();
    } else if (flags.Has(nefColorMenuOnly)) {
        if (!form.PickFromMenuOf(*form.Color1Btn))
            return false;
        ReadColors(form, value.Color, color2);
    } else {
        // The form can be on its way out when the modal loop returns, and then its controls are
        // not read.
        if (form.ShowModal() != mrOk || form.Destroying())
            return false;
        value.Name = form.NameEdit->Text();
        ReadColors(form, value.Color, color2);
        if (form.IconBtn->Visible())
            value.Icon = form.Icon();
    }
    return true;
}

}  // namespace

bool EditName(int x, int y, const std::wstring& caption, std::wstring& name, TColor& color1, TColor& color2, int& icon,
              int font_height, TNameEditFlags flags) {
    auto* const form = Create<TNameEditForm>(nullptr);
    const TKeepAlive keep(form);
    // Locals are destroyed in reverse order, so Free runs while the form is still kept.
    const ScopeExit free_form([form] { form->Free(); });

    TNameColor value{name, color1, icon};
    form->SetCaption(caption);
    form->Prepare(value, color2, font_height, flags);
    form->PlaceAt(x, y);
    const bool accepted = Ask(*form, flags, value, color2);
    if (accepted) {
        name = value.Name;
        color1 = value.Color;
        icon = value.Icon;
    }
    NoteRecent(value);
    return accepted;
}

bool EditNameColor(int x, int y, const std::wstring& caption, std::wstring& name, TColor& color, int font_height,
                   TNameEditFlags flags) {
    // The second colour and the icon are dropped on return, so locals are enough to receive them.
    TColor color2 = kHiddenColor;
    int icon = kHiddenIcon;
    return EditName(x, y, caption, name, color, color2, icon, font_height, flags.With(nefSecondColor, false));
}

bool EditNameOnly(int x, int y, const std::wstring& caption, std::wstring& name, int font_height,
                  TNameEditFlags flags) {
    TColor color = kHiddenColor;
    return EditNameColor(x, y, caption, name, color, font_height, flags);
}

}  // namespace zazodi
