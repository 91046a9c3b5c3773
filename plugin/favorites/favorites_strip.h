#pragma once

#include "base/handles.h"
#include "framework/components/message_window.h"
#include "framework/system/string_list.h"

namespace zazodi {

class TFavOpenDialog;

// The row below the controls of an open classic dialog: a label, the list of favourites, and buttons to add and to
// remove one. It works on a copy of the favourites, the most recently used first.
class TFavoritesStrip {
public:
    enum TControlId { idPanel = 1900, idLabel, idCombo, idAdd, idRemove };

    explicit TFavoritesStrip(TFavOpenDialog& dialog);
    TFavoritesStrip(const TFavoritesStrip&) = delete;
    TFavoritesStrip& operator=(const TFavoritesStrip&) = delete;
    ~TFavoritesStrip();

    const TStrings& Items() const { return items_; }
    void EnableAdding();

private:
    static LRESULT CALLBACK SubclassProcedure(HWND window, UINT msg, WPARAM wparam, LPARAM lparam, UINT_PTR,
                                              DWORD_PTR self);
    HWND Control(TControlId id) const { return GetDlgItem(panel_, id); }
    void AddControl(TControlId id, const wchar_t* class_name, const wchar_t* text, DWORD style);
    void AddHint(TControlId id, const wchar_t* hint);
    void LayOut();
    void ShowItems();

    void PanelMessage(const TMessage& message);
    void AddCurrentFolder();
    void RemoveSelected();
    void GoToSelected();
    void DrawComboItem(const DRAWITEMSTRUCT& item) const;

    TFavOpenDialog& dialog_;
    TStringList items_;
    UniqueFont font_;
    // The dialog that the user sees.
    HWND frame_;
    HWND panel_ = nullptr;
    HWND tooltip_ = nullptr;
};

}  // namespace zazodi
