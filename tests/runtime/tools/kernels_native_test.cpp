#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "runtime/tools/shape_kernels.h"
#include "runtime/tools/smoothing.h"

namespace zazodi {
namespace {

double AfterSteps(double time, int steps) {
    TSmootherCoefs coefs;
    TSmootherState state{.Stages = {9, 9, 9}};
    SetupSmoother(coefs, skTwoPoles, time);
    InitSmootherState(state, 100);
    double value = 0;
    while (steps-- > 0)
        value = SmootherStep(coefs, state, 200);
    return value;
}

TEST(Smoother, FollowsTheStepResponseOfTwoPoles) {
    const double pole = std::pow(0.01, std::sqrt(2.0) / 10);
    for (const int n : {1, 7, 60})
        EXPECT_NEAR(AfterSteps(10, n), 200 - 100 * std::pow(pole, n) * (1 + n * (1 - pole)), 1e-9);
    EXPECT_NEAR(AfterSteps(0.5, 1), 100 + 100 * 0.99 * 0.99, 1e-9);
    EXPECT_EQ(AfterSteps(0, 1), 200);
}

TEST(ShapeKernels, EqualTheirFormulasAtEveryLengthAndInPlace) {
    for (int count = 0; count <= 19; ++count) {
        std::vector<float> in;
        for (int i = 0; i < count; ++i)
            in.push_back(0.23f * i - 1.5f);
        std::vector<float> triangle(count), bump = in;
        TriangleShape(in.data(), triangle.data(), count, 1.7f, 3);
        BumpShape(bump.data(), bump.data(), count);
        for (int i = 0; i < count; ++i) {
            const float x = in[i];
            EXPECT_EQ(triangle[i], std::abs(2 * (x * 1.7f - std::trunc(x * 1.7f)) - 1) * 3);
            EXPECT_FLOAT_EQ(bump[i], (x - 2) * (x - 2) * x * x);
        }
    }
}

TEST(ShapeKernels, RampReturnsWhatIsLeft) {
    std::vector<float> ramp(3);
    EXPECT_EQ(ExpApproachRamp(ramp.data(), 3, 2, 0.5f), 0.25f);
    EXPECT_EQ(ramp, (std::vector{-1.0f, 0.0f, 0.5f}));
}

}  // namespace
}  // namespace zazodi
