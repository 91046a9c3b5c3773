/*
 * Sets up a narrow popup window and the horizontal scroll bar near its bottom edge, and routes
 * their events to methods of the window. The base form's layout runs first, so the values set here
 * win. The bar starts hidden, and its handlers are connected only after its range and sizes are
 * set.
 */
#include "controls/scroller/num_bar.h"
#include "forms/menu/menu_window.h"
#include "framework/drawing/colors.h"

namespace zazodi {

void TQuickPopupMenuWindow::ReadLayout() {
    TBaseGlassForm::ReadLayout();
    SetBorderStyle(TFormBorderStyle::bsNone);
    SetClientSize(186, 330);
    SetColor(clMenu);
    SetFormStyle(fsStayOnTop);
    Touch.SetTabletOptions(toTouchUIForceOff);
    OnGesture = [this](TComponent*, const TGestureEventInfo& info, bool& handled) { FormGesture(info, handled); };

    ScrollBar = Create<TNumBar>(this);
    ScrollBar->SetParent(this);
    // The bar ends at 303 + 17 = 320, 10 px above the bottom of the 330 px client area.
    ScrollBar->SetBounds(0, 303, 171, 17);
    ScrollBar->SetBorderStyle(bsNone);
    ScrollBar->SetParentColor(true);
    ScrollBar->SetVisible(false);
    ScrollBar->SetLineSize(50);
    ScrollBar->SetPageSize(100);
    ScrollBar->SetMinMax(0, 100);
    ScrollBar->SetMoveRange(0, 5);
    ScrollBar->MoveSpeed = 32;
    ScrollBar->SetOptions(
        {nbInteger, nbElastic, nbAutoElastic, nbSlideKnob, nbUpdateOnChange, nbPaint_Arrows, nbPaint_Handle});
    ScrollBar->SetSmoothingTime(350);
    ScrollBar->SetInertiaTime(1500);
    ScrollBar->SetArrowsWidth(23);
    ScrollBar->SetBtnStyle(FS_VectorTransparent);
    ScrollBar->SetStyle(ssSimpleOpaque);
    ScrollBar->CreateQuickFont().SetName(L"P_Normal");
    ScrollBar->Touch.SetTabletOptions({toTouchUIForceOff, toFlickFallbackKeys});
    ScrollBar->OnChange = [this](TComponent*) { ScrollBarChange(); };
    // The width goes in by reference, so ScrollBarSetKnobWidth can replace the knob width.
    ScrollBar->OnSetKnobWidth = [this](TComponent*, int& width) { ScrollBarSetKnobWidth(width); };
}

}  // namespace zazodi
