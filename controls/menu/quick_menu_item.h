#pragma once

#include <string_view>

#include "framework/menus/menu_item.h"

namespace zazodi {

enum TQuickMenuItemFlag {
    qmfNormalCaption,     // neither "&" nor a leading "-" means anything
    qmfStartEllipsis,     // a header adds no width, and is shortened at its start
    qmfEndEllipsis,       // or at its end
    qmfClickIfInvisible,  // the shortcut works while the item is hidden
    qmfNoAnim,            // no fading copy after a click
    qmfHideIfChild,       // shown only in a menu's first window
    qmfDraggable,         // can be dragged out of the menu
    qmfNoClick,           // Enter and the mouse do not execute it
    qmfNoClose,           // the right button, a finger or a pen executes it and leaves the menu open
};
using TQuickMenuItemFlags = TFlags<TQuickMenuItemFlag, std::uint16_t>;

// An item of a quick popup menu. ImageIndex holds two glyph codes; see SideGlyphCode and GutterGlyphCode.
class TQuickMenuItem : public TMenuItem {
public:
    TQuickMenuItemFlags Flags;

    bool IsLine() const override { return !Flags.Has(qmfNormalCaption) && TMenuItem::IsLine(); }
    // Does nothing for a radio item that is checked already.
    void Click() override;
    bool CanClickByShortCut() const override;
    HMENU GetHandle() override { return nullptr; }
};

// Empty for a plain TMenuItem.
TQuickMenuItemFlags GetMenuItemFlags(const TMenuItem& item);

inline constexpr wchar_t kNoMenuGlyph = 0xFFFF;

// A character of the glyph font, drawn before the caption.
inline wchar_t SideGlyphCode(const TMenuItem& item) {
    return HIWORD(item.ImageIndex);
}

// A character of the small glyph font or, when it is below 12 and ImageIndex is negative, a built-in glyph.
inline wchar_t GutterGlyphCode(const TMenuItem& item) {
    return LOWORD(item.ImageIndex);
}

enum TMenuSeparatorKind : std::uint8_t { mskNone, mskLine, mskHeader };

// "-" is a line, and "-" followed by text a header.
constexpr TMenuSeparatorKind MenuSeparatorKind(std::wstring_view caption) {
    return !caption.starts_with(L'-') ? mskNone : caption.size() == 1 ? mskLine : mskHeader;
}

}  // namespace zazodi
