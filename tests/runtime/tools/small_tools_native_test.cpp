#include <gtest/gtest.h>

#include <array>

#include "runtime/tools/number_tools.h"
#include "runtime/tools/rect_tools.h"
#include "runtime/tools/string_tools.h"

namespace zazodi {
namespace {

TEST(RectTools, ClippingOverlapAndScaling) {
    EXPECT_EQ(ClippedRect({0, 0, 10, 10}, {5, -5, 20, 8}), (TRect{5, 0, 10, 8}));
    EXPECT_EQ(ClippedRect({0, 0, 10, 10}, {20, 2, 30, 8}), (TRect{20, 2, 20, 2}));
    EXPECT_FALSE(RectsOverlap({0, 0, 10, 10}, {10, 0, 20, 10}));
    EXPECT_TRUE(RectsOverlap({0, 0, 10, 10}, {9, 9, 20, 20}));

    TRect r{-5, 1, 5, 7};
    ScaleRect(r, 3, 2);
    SwapRectAxes(r);
    EXPECT_EQ(r, (TRect{1, -7, 10, 7}));
}

TRect Snapped(TRect moving, std::initializer_list<TRect> targets) {
    const TRect unmoved = moving;
    int dx = 8;
    int dy = 8;
    for (const TRect& target : targets)
        SnapToRect(moving, unmoved, target, dx, dy);
    return moving;
}

TEST(RectTools, SnapsToTheNearestEdgeAndLinesUpAlongIt) {
    const TRect window{100, 100, 200, 200};
    const TRect left_by_5{0, 50, 95, 300};
    const TRect right_by_3{203, 50, 300, 300};
    EXPECT_EQ(Snapped(window, {left_by_5, right_by_3}), window.Moved(3, 0));
    EXPECT_EQ(Snapped(window, {right_by_3, left_by_5}), window.Moved(3, 0));

    EXPECT_EQ(Snapped(window, {{0, 96, 95, 202}}), window.Moved(-5, 2));
    EXPECT_EQ(Snapped(window, {{106, 204, 400, 300}}), window.Moved(6, 4));

    EXPECT_EQ(Snapped(window, {{0, 98, 92, 300}}), window) << "exactly at the reach";
    EXPECT_EQ(Snapped(window, {{0, 400, 98, 500}}), window) << "in line, but far below";
    EXPECT_EQ(Snapped(window, {{102, 102, 400, 400}}), window) << "no lining up without abutting";
}

TEST(NumberTools, WideProductsAndCrossedLimits) {
    EXPECT_EQ(MulDiv64(std::int64_t{1} << 62, -24, 32), -(std::int64_t{3} << 60));
    EXPECT_EQ(MulDiv64(-7, 1, 2), -3);
    EXPECT_EQ(ClampInt(5, 9, 2), 2);
}

TEST(StringTools, SlashesSearchAndPercent) {
    const struct {
        std::wstring Path, With, Without;
    } cases[] = {{L"", L"", L""}, {L"a", L"a\\", L"a"}, {L"a\\\\", L"a\\\\", L"a\\"}};
    for (const auto& c : cases) {
        std::wstring with = c.Path, without = c.Path;
        IncludeTrailingSlash(with);
        ExcludeTrailingSlash(without);
        EXPECT_EQ(with, c.With);
        EXPECT_EQ(without, c.Without);
    }

    const std::array names{L"Png", L"png", L"png"};
    EXPECT_EQ(IndexOfString(L"png", names), 1);
    EXPECT_EQ(IndexOfString(L"pn", names), -1);

    EXPECT_EQ(PercentText(0.125), L"12%");
    EXPECT_EQ(PercentText(-0.375), L"-38%");
}

}  // namespace
}  // namespace zazodi
