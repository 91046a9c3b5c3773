#pragma once

#include "controls/button/check_marks.h"
#include "controls/button/custom_quick_btn.h"

namespace zazodi {

// A check box whose states are the frames of its glyph strip. Its Value is 1 while it is Checked.
class TQuickCheckBox : public TCustomQuickBtn {
public:
    bool Checked() const { return Down(); }
    void SetChecked(bool value) { SetDown(value); }
    void SetDown(bool value) override;

protected:
    void SetUp() override;
};

// A check box with a drawn mark, whose colours follow the FX.
class TVectorCheckBox : public TQuickCheckBox {
public:
    // 0 suits the mark to the font and the control's height.
    int CheckSize() const { return check_size_; }
    void SetCheckSize(int value);
    TVectorCheckBoxCheckStyle CheckStyle() const { return check_style_; }
    void SetCheckStyle(TVectorCheckBoxCheckStyle value) { ChangeLook(check_style_, value); }
    TColor CheckOffColor() const { return off_color_; }
    void SetCheckOffColor(TColor value) { ChangeLook(off_color_, value); }
    TColor CheckOnColor() const { return on_color_; }
    void SetCheckOnColor(TColor value) { ChangeLook(on_color_, value); }
    TColor CheckGlossColor() const { return gloss_color_; }
    void SetCheckGlossColor(TColor value) { ChangeLook(gloss_color_, value); }

    void ComputeCheckSize();
    void ChangeScale(int m, int d) override;
    void SetParent(TWinControl* parent) override;

protected:
    void SetUp() override;
    void Loaded() override;
    void DrawGlyph(const TRect& rect) override;

private:
    int check_size_ = 0;
    TVectorCheckBoxCheckStyle check_style_ = VCS_RoundLed;
    TColor off_color_{0x4B4841};
    TColor on_color_{0x2850E8};
    TColor gloss_color_{0xE0FFFF};
};

}  // namespace zazodi
