#pragma once

#include <memory>

#include "base/geometry.h"
#include "controls/button/button_options.h"
#include "framework/components/component.h"

namespace zazodi {

class TDIB;
class TDIBmp;
class TDIBmpList;

// A button's glyph strip: its own, or one that it borrows for as long as the lender keeps it.
class TGlyphHolder {
public:
    TDIBmp* Get() const;
    TDIBmp* Own() const { return own_.get(); }

    // Each of these first lets go of the present strip.
    TDIBmp& CreateOwn();
    void Borrow(TDIBmpList& list);
    void Borrow(const TGlyphHolder& lender);

private:
    std::shared_ptr<TDIBmp> own_;
    std::weak_ptr<TDIBmp> of_button_;
    TWeakRef<TDIBmpList> list_;
};

// How many frames after the normal one each state's frame lies; 0 where it has none.
struct TGlyphStates {
    int Down = 0;
    int Disabled = 0;
    int OnOver = 0;

    static TGlyphStates Of(TTransBtnOptions options);
    friend bool operator==(const TGlyphStates&, const TGlyphStates&) = default;
};

// What decides which frames of a strip are seen.
struct TGlyphLook {
    int Index = 0;  // of the normal frame
    TGlyphStates States;
    TFXType FXType = FX_None;
    int Progress = 0;
    bool Enabled = true;
    bool Down = false;
    bool Hover = false;
};

void PaintGlyphStrip(TDIBmp& strip, TDIB& target, const TRect& rect, const TGlyphLook& look);

}  // namespace zazodi
