/*
 * Paints the scroller in a table of looks and checks the pixels. One test renders each look with a
 * margin, files the picture on a contact sheet for people to judge, and then requires the margin
 * to be untouched. The other two work on a live window: one compares a partly repainted window
 * with a fully repainted one, the other finds out which parts are handed to OnPaintKnob.
 */
#include <algorithm>
#include <string>

#include "graphics/fonts/quick_font.h"
#include "tests/controls/scroller/scroller_fixture.h"
#include "tests/support/graphics/contact_sheet.h"

namespace zazodi::test {
namespace {

struct Look {
    const char* name;
    TQuickScrollerStyle style;
    TBtnFrameStyle buttons;
    TNumBarOptions options;
    bool dragged = false;
};

constexpr Look kLooks[] = {
    {"default", ssDefault, FS_TeskFlat2, nbHideArrows},
    {"arrows", ssDefault, FS_TeskFlat2, {}},
    {"dragged", ssDefault, FS_TeskFlat2, nbSnapKnobWidth, true},
    {"number", ssDefault, FS_TeskFlat2, nbShowNumber},
    {"no grip", ssDefault, FS_TeskFlat2, {nbNoGrip, nb1To1KnobWidth}},
    {"select", ssDefault, FS_TeskFlat2, nbCanSelect},
    {"only", ssDefault, FS_TeskFlat2, nbArrowsOnly},
    {"reversed", ssDefault, FS_TeskFlat2, nbReversed},
    {"simple", ssSimple, FS_VectorTransparent, nb1To1KnobWidth},
    {"dragged", ssSimpleOpaque, FS_VectorTransparent, nb1To1KnobWidth, true},
    {"clear", ssSimpleTransparent, FS_Transparent, nbHideArrows},
    {"pages", ssSimple, FS_VectorTransparent, nbPages},
    {"number", ssSimple, FS_VectorTransparent, nbShowNumber},
    {"sober", ssSober, FS_Sober, nb1To1KnobWidth},
    {"dragged", ssSober, FS_Sober, nb1To1KnobWidth, true},
    {"boxed", ssSoberOpaque, FS_SoberFlat, {}},
    {"glass", ssSober, FS_SoberGlass, nbCanSelect},
    {"pointed", ssArrowEnds, FS_Sober, {}},
    {"rounded", ssRoundedEnds, FS_SoberLight, {}},
    {"number", ssRoundedEnds, FS_Sober, nbShowNumber},
};

// Colours are set just for the looks other than ssDefault. The range of 40 leaves the selection
// from 10 to 25 clear of both ends, so that track shows on either side of the knob.
void ApplyLook(TQuickScroller& scroller, const Look& look) {
    scroller.QuickFont()->SetName(L"P_Small");
    if (look.style != ssDefault) {
        scroller.SetColor(TColor(0x484038));
        scroller.QuickFont()->SetColor(TColor(0xF0E8E0));
    }
    scroller.SetStyle(look.style);
    scroller.SetBtnStyle(look.buttons);
    scroller.SetOptions(look.options);
    scroller.SetMax(40);
    scroller.SetSelection(10, 25, false);
}

TEST(ScrollerPictures, EveryLookStaysInsideItsBounds) {
    for (const int ppi : {96, 192}) {
        for (const TTrackBarOrientation orientation : {trHorizontal, trVertical}) {
            TManualClock clock;
            const bool vertical = orientation == trVertical;
            // The table has 20 looks, so the vertical sheet is a single row and the horizontal one
            // has five rows of four. The second argument is 2 at 96 and 1 at 192.
            ContactSheet sheet(vertical ? 20 : 4, 192 / ppi);
            for (const Look& look : kLooks) {
                TTestWindow window(180, 180);
                auto* const scroller =
                    window.Add<TQuickScroller>(vertical ? Bounds(5, 5, 17, 150) : Bounds(5, 5, 150, 17));
                scroller->SetOrientation(orientation);
                ApplyLook(*scroller, look);
                window.ScaleTo(ppi);
                if (look.dragged) {
                    scroller->Knob()->ShowDragged();
                    scroller->Arrow(1)->SetHover(true);
                    // Runs the hover and drag animations to their end, so that the picture doesn't
                    // catch them halfway.
                    clock.Settle();
                }
                const auto picture = RenderControl(scroller, 3);
                sheet.Add(look.name, *picture);

                // The sheet has its copy by now, so the picture can be spoilt: the scroller's own
                // area gets the colour of the corner pixel, which lies in the margin of 3. Any
                // pixel that still differs was painted outside the bounds.
                const TRect inside = picture->GetBoundsRect().Grown(-3, -3);
                picture->FillRect(inside, picture->GetPixel32(0, 0));
                EXPECT_TRUE(std::all_of(picture->Pixels32(0, 0), picture->Pixels32(0, picture->Height()),
                                        [&](TPixel p) { return p == picture->GetPixel32(0, 0); }))
                    << look.name;
            }
            sheet.Save("scrollers_" + std::to_string(ppi) + (vertical ? "_vertical.png" : ".png"));
        }
    }
}

using ScrollerPainting = ScrollerFixture;

TEST_F(ScrollerPainting, AMovedKnobLeavesNoTrace) {
    for (const Look& look : kLooks) {
        ApplyLook(*scroller, look);
        // Brings the window up to date with the knob at its old place, so that the next screenshot
        // depends on what the move to 21 repaints.
        window.Screenshot();
        scroller->MoveTo(21, true);
        const auto moved = window.Screenshot();
        window.Root()->Invalidate();
        const auto fresh = window.Screenshot();
        EXPECT_EQ(memcmp(moved->RawBits(), fresh->RawBits(), fresh->GetImageSize()), 0) << look.name;
    }
}

TEST_F(ScrollerPainting, AHandlerPaintsThePartsItAsksFor) {
    ShowArrows();
    scroller->OnPaintKnob = [](TComponent*, TDIB& dib, const TRect& rect, int index) {
        // The red channel carries the part's index. The smallest one is -2, so adding 2 keeps the
        // colour from going negative; index_at takes the 2 off again, and answers MaxInt where the
        // handler painted nothing.
        dib.FillRect(rect, TPixel::FromRGB(index + 2, 0, 200, 255));
    };
    const auto index_at = [&](int x) {
        const TPixel p = RenderControl(scroller)->GetPixel32(x, 8);
        return p.G() == 0 && p.B() == 200 ? p.R() - 2 : MaxInt;
    };
    EXPECT_EQ(index_at(30), MaxInt);
    // The handler assigned above isn't asked until the scroller has gone through a Load, even an
    // empty one.
    scroller->Load([] {});
    EXPECT_EQ(index_at(30), -2);
    EXPECT_EQ(index_at(5), 0);
    EXPECT_EQ(index_at(215), 1);
    EXPECT_EQ(index_at(100), MaxInt);
    Include(nbPaint_Background);
    EXPECT_EQ(index_at(100), -1);
}

}  // namespace
}  // namespace zazodi::test
