/*
 * Drives a slider with simulated mouse input and checks the value, the page zone and the cursor
 * position that result. SliderInput records reported values in changes and counts releases, so a
 * test can compare whole sequences of steps. The handle is 29 rows high and travels 156, so value
 * v of 256 puts its line on row 170 - 156 * v / 256: 192 is row 53 and 64 is row 131.
 */
#include "controls/cursors/glyph_cursors.h"
#include "controls/value/relative_drag.h"
#include "tests/controls/slider/slider_fixture.h"
#include "tests/support/framework/message_pump.h"
#include "tests/support/framework/user_input.h"

namespace zazodi::test {
namespace {

using Values = std::vector<int>;

// The handle's line is on row 92.
class SliderInput : public SliderFixture {
protected:
    // The value is set before OnChange is attached, so changes starts out empty.
    SliderInput() {
        slider->SetValue(128);
        slider->OnChange = [this](TComponent*) { changes.push_back(slider->Value()); };
        slider->OnRelease = [this](TComponent*) { ++releases; };
    }

    // A drag here moves the value by one per pixel, not in step with the handle, which is why the
    // cursor has to be relocated afterwards.
    void Drag(TPoint from, TPoint to) {
        MoveMouse(slider, from);
        PressMouse(slider, from);
        MoveMouse(slider, to, ssLeft);
        ReleaseMouse(slider, to);
    }

    TPoint Pointer() const { return slider->ScreenToClient(CursorPos()); }

    Values changes;
    int releases = 0;
};

TEST_F(SliderInput, APointHasTheValueOfItsPlaceOnTheTravel) {
    const auto value_at = [&](int x, int y) {
        int value = -1;
        EXPECT_EQ(slider->HitTestValue(x, y, value), (TValueHit{vhSetValue, vhContinueDrag}));
        return value;
    };
    slider->SetMin(-96);
    slider->SetMax(96);
    // Row 53 is 117 of 156 pixels above the minimum, so -96 + 192 * 0.75 = 48. Row 169 is one
    // pixel up, 1.23 values, which rounds to -95. Points off the travel get the nearer end.
    EXPECT_EQ((Values{value_at(0, -9), value_at(0, 53), value_at(0, 169), value_at(0, 400)}),
              (Values{96, 48, -95, -96}));
    LayOnItsSide(*slider);
    EXPECT_EQ((Values{value_at(14, 0), value_at(131, 0), value_at(170, 0)}), (Values{-96, 48, 96}));
    // The difference between these limits does not fit in an int, so the end of the travel would
    // go wrong if the mapping computed it in one.
    slider->SetMin(MinInt);
    slider->SetMax(MaxInt);
    EXPECT_EQ(value_at(170, 0), MaxInt);
    slider->SetWidth(29);
    EXPECT_EQ(value_at(20, 0), MinInt) << "without travel";
}

TEST_F(SliderInput, PageZonesLieAroundTheHandleAndQuickenBeyondTheTravel) {
    // The neutral rows 73 to 112 reach a little past the handle on rows 78 to 106. Outside the
    // travel the zone grows by one per pixel: row 4 is ten above row 14, hence 1 + 10.
    const std::pair<int, int> kZones[] = {{4, 11},  {14, 1},   {72, 1},   {73, 0},
                                          {112, 0}, {113, -1}, {171, -1}, {180, -10}};
    for (const auto& [row, zone] : kZones)
        EXPECT_EQ(slider->GetPageZone(row), zone) << row;
    LayOnItsSide(*slider);
    for (const auto& [row, zone] : kZones)
        EXPECT_EQ(slider->GetPageZone(184 - row), zone) << row;
    slider->SetOptions({});
    EXPECT_EQ(slider->GetPageZone(4), 0);
}

TEST_F(SliderInput, AfterADragTheCursorIsOnTheHandle) {
    Drag({20, 100}, {25, 36});
    EXPECT_EQ(changes, Values{192});
    EXPECT_EQ(releases, 1);
    // The cursor keeps the column of the press, 20, and takes the row of the handle's line at 192.
    EXPECT_EQ(Pointer(), (TPoint{20, 53}));

    LayOnItsSide(*slider);
    Drag({135, 20}, {7, 30});
    EXPECT_EQ(slider->Value(), 64);
    EXPECT_EQ(Pointer(), (TPoint{53, 20}));

    slider->SetOptions(wwNoMouseRelocation);
    Drag({50, 20}, {90, 20});
    EXPECT_EQ(Pointer(), (TPoint{50, 20}));
}

TEST_F(SliderInput, TheRightButtonJumpsAndDragsOn) {
    PressMouse(slider, {20, 131}, mbRight);
    MoveMouse(slider, {20, 121}, ssRight);
    ReleaseMouse(slider, {20, 121}, mbRight);
    EXPECT_EQ(changes, (Values{64, 74}));
    // The jump to 64 reports one release and the drag that follows it another.
    EXPECT_EQ(releases, 2);
}

TEST_F(SliderInput, APressBesideTheHandleStepsItUnderThePointerAndNoFurther) {
    // Holds the button at pos until the handle's line has come under it, then checks that the zone
    // is gone and the cursor has not been moved.
    const auto hold_at = [&](TPoint pos, int target) {
        changes.clear();
        MoveMouse(slider, pos);
        EXPECT_EQ(slider->Cursor(), crZoneUp);
        PressMouse(slider, pos);
        EXPECT_TRUE(PumpUntil([&] { return slider->Value() == target; }));
        EXPECT_EQ(slider->GetPageZone(pos.Y), 0);
        EXPECT_EQ(slider->Cursor(), crDefault);
        ReleaseMouse(slider, pos);
        EXPECT_EQ(Pointer(), pos);
    };
    // A speed of 25 * 16 gives steps of 25, and the last one is cut short at the target: 128, 153,
    // 178, 192.
    slider->MoveSpeed = 25 * 16;
    hold_at({20, 53}, 192);
    EXPECT_EQ(changes, (Values{153, 178, 192}));

    slider->MoveSpeed = 300 * 16;
    slider->SetMax(1560);
    slider->SetValue(867);
    hold_at({20, 53}, 1170);
    EXPECT_EQ(changes, (Values{1167, 1170})) << "a third of a pixel short is not there yet";

    slider->MoveSpeed = 16;
    slider->SetMax(4);
    slider->SetValue(1);
    hold_at({20, 45}, 3);
    EXPECT_EQ(changes, (Values{2, 3})) << "the nearest value, whose line is on row 53";
    EXPECT_EQ(releases, 3);
}

TEST_F(SliderInput, AHandlerMayFreeTheSliderDuringAPress) {
    // Row 170 is on the handle at value 0, so a move is needed to change the value. Row 30 is in a
    // page zone, where the press can already step.
    for (const TPoint pos : {TPoint{20, 170}, TPoint{20, 30}}) {
        auto* const doomed = window.Add<TVectorSlider>(Bounds(150, 60, 54, 185));
        MakeGaugeSlider(*doomed);
        const TWeakRef<TVectorSlider> watch = doomed;
        doomed->OnChange = [](TComponent* sender) { sender->Free(); };
        MoveMouse(doomed, pos);
        PressMouse(doomed, pos);
        // The press may have freed the slider, and then doomed must not be touched again.
        if (watch)
            MoveMouse(doomed, pos - TPoint{0, 9}, ssLeft);
        EXPECT_FALSE(watch);
        EXPECT_FALSE(IsRelativeDragRunning());
    }
}

}  // namespace
}  // namespace zazodi::test
