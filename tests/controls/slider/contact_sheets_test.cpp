// Every style in both orientations, at rest and pressed. Each must keep to the slider's outside rectangle and look
// unlike the others; the sheets in build/pictures show whether it also looks good.
#include <map>
#include <span>

#include "tests/controls/slider/slider_fixture.h"
#include "tests/support/graphics/contact_sheet.h"

namespace zazodi::test {
namespace {

// In enumeration order.
constexpr const char* kRails[] = {"None", "Line", "Gauge", "AltGauge", "Carved", "DarkCenter", "DarkCenterAlt"};
// AddFamily passes the index of a name as the style's number, so a name in the wrong place would
// label the wrong picture.
constexpr const char* kRulers[] = {"None", "Transparent", "RulerIn", "RulerOut", "InterFillIn", "InterFill"};
constexpr const char* kMarks[] = {"InRuler", "None", "Dot", "Bar", "Ruler", "HorseShoe"};
constexpr const char* kHandles[] = {"None",     "Classic", "ClassicAlt", "Chromed",  "Mixer",  "Flat",
                                    "SoftBump", "Chrome",  "Chrome2",    "SimpleEq", "PointUp"};
constexpr const char* kPointers[] = {"None",     "Carved",    "FullCarved", "Carved2",  "Band",
                                     "FullBand", "Opening",   "Opening2",   "SideDots", "Grid",
                                     "Holes",    "ColorLine", "ColorDots"};

constexpr TPixel kEditorBack{0xFF31373B};

using TSliderSetUp = std::function<void(TVectorSlider&)>;

// Runs each test for one density and one orientation. Add builds a slider, paints it into a new
// cell of the sheet, counts pixels outside the slider's rectangle and answers the picture's bytes;
// AddFamily does so for a whole list of styles and uses the bytes to tell how many of them look
// different. The sheets are saved at the end of a test.
class SliderSheets : public testing::TestWithParam<std::tuple<int, TTrackBarOrientation>> {
protected:
    SliderSheets() { metrics.SetUniformPPI(ppi); }

    // Answers the picture's bytes.
    std::string Add(ContactSheet& sheet, const std::string& label, int length, bool pressed,
                    const TSliderSetUp& set_up) {
        const auto slider = CreateUnique<TVectorSlider>();
        MakeGaugeSlider(*slider);
        // The length goes into the height because the slider is still upright here; a horizontal
        // one is turned after set_up, so the set_up functions can think in upright sizes too.
        slider->SetHeight(length);
        set_up(*slider);
        if (orientation == trHorizontal)
            LayOnItsSide(*slider);
        PropagateMetrics(slider.get(), metrics);
        // Comes after set_up, whose sizes are meant for kBasePPI, and before the layout, which
        // needs the final ones.
        slider->ChangeScale(ppi, kBasePPI);
        slider->UpdateSliderLayout();
        slider->SetFXTarget(pressed);
        // Runs the change to the pressed or resting state to its end, so that the picture is the
        // same each time.
        clock.Settle();

        const int margin = metrics.ScaleRound(8);
        TDIB& picture = sheet.Add(label, slider->Width() + 2 * margin, slider->Height() + 2 * margin, kEditorBack);
        // Moves the slider's origin inside the margin. Painting is unclipped, so anything beyond
        // its rectangle lands in the margin, where StrayPixels can count it.
        const ScopedOrigin origin(picture, {margin, margin});
        PaintUnclipped(*slider, picture);
        EXPECT_EQ(StrayPixels(picture, slider->GetRect_Outside(), kEditorBack), 0) << label;
        // The size is passed along because the bytes may contain zeros, which would end a plain C
        // string.
        return {reinterpret_cast<const char*>(picture.RawBits()), static_cast<std::size_t>(picture.GetImageSize())};
    }

    void AddFamily(ContactSheet& sheet, std::span<const char* const> names, int length, bool pressed,
                   std::size_t expected_looks, const std::function<void(TVectorSlider&, int)>& choose) {
        // Styles with identical pictures share one entry, so the size of the map is the number of
        // different looks. When the count is wrong, the message lists the groups: two names before
        // a slash are two styles that look the same.
        std::map<std::string, std::string> names_by_look;
        for (int style = 0; style < std::ssize(names); ++style) {
            const auto set_up = [&](TVectorSlider& slider) { choose(slider, style); };
            names_by_look[Add(sheet, names[style], length, pressed, set_up)] += std::string(names[style]) + " ";
        }
        std::string groups;
        for (const auto& [look, group] : names_by_look)
            groups += group + "/ ";
        EXPECT_EQ(names_by_look.size(), expected_looks) << groups;
    }

    ContactSheet NewSheet(int columns) const { return ContactSheet(columns, ppi == kBasePPI ? 2 : 1); }
    void Save(const ContactSheet& sheet, const std::string& name) const {
        // The highest density is only checked: it is the one whose thin lines are of even width.
        if (ppi < kHighestPPI)
            sheet.Save("slider_" + name + (orientation == trVertical ? "_v" : "_h") + std::to_string(ppi) + ".png");
    }

    const int ppi = std::get<0>(GetParam());
    const TTrackBarOrientation orientation = std::get<1>(GetParam());
    TManualClock clock;
    // Sets the threshold to the value it already has; the point is that it is put back when the
    // test ends.
    const ScopedValue<int> kept_threshold{DragThreshold, DragThreshold};
    TDispMetrics metrics;
};

TEST_P(SliderSheets, Editor) {
    // Three sliders at rest and three pressed: one row when upright, three rows of two when lying.
    ContactSheet sheet(orientation == trVertical ? 6 : 2, 2);
    for (const bool pressed : {false, true}) {
        Add(sheet, "Blend", 185, pressed, [](TVectorSlider& slider) { slider.SetValue(64); });
        Add(sheet, "Speed", 185, pressed, [](TVectorSlider& slider) {
            slider.SetOptions({wwCentered, wwRulerPauses});
            slider.SetMin(-96);
            slider.SetMax(96);
            slider.BuildRuler(6, 0);
            slider.SetValue(64);
        });
        Add(sheet, "Reflect", 185, pressed, [](TVectorSlider& slider) {
            slider.SetFillColor(TColor::FromRGB(119, 169, 230));
            slider.SetFillPressedColor(TColor::FromRGB(85, 162, 255));
            slider.SetValue(256);
        });
    }
    Save(sheet, "editor");
}

TEST_P(SliderSheets, RailsRulersAndMarks) {
    // Upright, the first row holds 7 rails and 6 rulers, the second 7 pressed rails and 6 marks,
    // and the last the 12 marks at the other pans.
    ContactSheet sheet = NewSheet(orientation == trVertical ? 13 : 6);
    const auto add = [&](std::span<const char* const> names, bool pressed, std::size_t looks, auto choose) {
        AddFamily(sheet, names, 125, pressed, looks, [&](TVectorSlider& slider, int style) {
            // These common settings come before choose, which may override them: the family of
            // rulers replaces RulerStyle.
            slider.SetRailColor(TColor::FromRGB(120, 130, 138));
            slider.RulerStyle = VSRU_RulerOut;
            slider.RailSize = 4;
            slider.RailPressedSize = 8;
            slider.SetRulerBigSteps(4);
            slider.SetRulerSmallSteps(2);
            slider.SetValue(128);
            slider.SetPauseValues({0, 128, 256});
            choose(slider, style);
        });
    };
    const auto rail = [](TVectorSlider& slider, int i) { slider.RailStyle = TVectorSliderRailStyle(i); };
    const auto mark = [](TVectorSlider& slider, int i) { slider.PauseStepStyle = TVectorSliderPauseStepStyle(i); };
    add(kRails, false, 7, rail);
    add(kRulers, false, 6, [](TVectorSlider& slider, int i) { slider.RulerStyle = TVectorSliderRulerStyle(i); });
    add(kRails, true, 7, rail);
    add(kMarks, false, 6, mark);
    for (const float pan : {-0.5f, 1.0f}) {
        add(kMarks, false, 6, [&](TVectorSlider& slider, int i) {
            mark(slider, i);
            slider.RulerPan = pan;
        });
    }
    Save(sheet, "rails");
}

TEST_P(SliderSheets, HandlesAndPointers) {
    // For each handle: how many pictures the pointers make, counting the bare handle.
    constexpr std::size_t kVerticalLooks[] = {1, 12, 12, 12, 6, 6, 8, 8, 8, 8, 6};
    // The entry for the missing handle is never read, as the loop below starts at VSH_Classic. Of
    // 13 pointers, 12 looks mean that two coincide.
    constexpr std::size_t kHorizontalLooks[] = {1, 12, 12, 12, 3, 2, 2, 2, 2, 2, 3};
    const auto dress = [](TVectorSlider& slider, int handle) {
        slider.SetWidth(36);
        slider.RulerStyle = VSRU_None;
        slider.VectorOptions.Include(vwReflection);
        slider.SetHandleStyle(TVectorSliderHandleStyle(handle));
        slider.HandleBorder = handle == VSH_Mixer ? 0.4f : slider.HandleBorder;
    };
    for (const bool pressed : {false, true}) {
        ContactSheet sheet = NewSheet(std::size(kPointers));
        for (int handle = VSH_Classic; handle <= VSH_PointUp; ++handle) {
            SCOPED_TRACE(kHandles[handle]);
            const std::size_t looks = (orientation == trVertical ? kVerticalLooks : kHorizontalLooks)[handle];
            // Counts as 0 or 1 in the subtraction: at rest the first handles have one more pair of
            // pointers that look the same, so 12 becomes 11.
            const bool openings_alike = !pressed && handle <= VSH_ClassicChromed;
            AddFamily(sheet, kPointers, 40, pressed, looks - openings_alike, [&](TVectorSlider& slider, int pointer) {
                dress(slider, handle);
                slider.SetPointerStyle(TVectorSliderPointerStyle(pointer));
                slider.SetValue(pressed ? 256 : 0);
            });
        }
        // dress takes a slider and a number just as choose does, so it serves here directly; all
        // 11 handles must differ, the missing one included.
        AddFamily(sheet, kHandles, 40, pressed, std::size(kHandles), dress);
        Save(sheet, pressed ? "handles_pressed" : "handles");
    }
}

// Three densities in two orientations make six runs of each test.
INSTANTIATE_TEST_SUITE_P(, SliderSheets,
                         testing::Combine(testing::Values(96, 192, 384), testing::Values(trVertical, trHorizontal)));

}  // namespace
}  // namespace zazodi::test
