#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <vector>

#include "base/geometry.h"

namespace zazodi::test {

// The same numbers on every run.
class Dice {
public:
    // Both ends included.
    int Int(int low, int high) { return low + static_cast<int>(engine_() % static_cast<unsigned>(high - low + 1)); }
    double Real(double low, double high) { return low + (high - low) * (engine_() / 4294967296.0); }
    TSize Size(int width, int height) { return {Int(1, width), Int(1, height)}; }

    // The extremes, where rounding and saturation go wrong, come up often.
    std::uint8_t Byte() {
        const int roll = Int(-32, 287);
        return static_cast<std::uint8_t>(roll < 0 ? 0 : roll > 255 ? 255 : roll);
    }

private:
    std::mt19937 engine_{1};
};

// Random pixels at a random alignment, with a random step of either sign. The memory ends with the last pixel, so the
// sanitizer sees any access beyond it; comparing two images also compares the bytes between their rows.
class RandomImage {
public:
    RandomImage(Dice& dice, TSize size, int channels) : Size(size), Channels(channels) {
        const int row_bytes = size.Width * channels;
        const int distance = row_bytes + dice.Int(0, 7);
        const int lead = dice.Int(1, 16);
        const bool upside_down = dice.Int(0, 3) == 0;
        bytes_.resize(lead + distance * (size.Height - 1) + row_bytes);
        for (std::uint8_t& byte : bytes_)
            byte = dice.Byte();
        Step = upside_down ? -distance : distance;
        first_ = lead + (upside_down ? distance * (size.Height - 1) : 0);
    }

    std::uint8_t* At(int x = 0, int y = 0) { return bytes_.data() + (first_ + y * Step + x * Channels); }
    const std::uint8_t* At(int x = 0, int y = 0) const { return bytes_.data() + (first_ + y * Step + x * Channels); }

    // A copy in which each byte of `area` is formula(x, y, channel), saturated.
    RandomImage With(const TRect& area, auto formula) const {
        RandomImage result = *this;
        for (int y = area.Top; y < area.Bottom; ++y) {
            for (int x = area.Left; x < area.Right; ++x) {
                for (int c = 0; c < Channels; ++c) {
                    const auto value = formula(x, y, c);
                    result.At(x, y)[c] = static_cast<std::uint8_t>(value < 0 ? 0 : value > 255 ? 255 : value);
                }
            }
        }
        return result;
    }

    RandomImage With(auto formula) const { return With(Bounds(0, 0, Size.Width, Size.Height), formula); }

    testing::AssertionResult Matches(const RandomImage& expected, int tolerance = 0) const {
        for (std::size_t i = 0; i < bytes_.size(); ++i) {
            if (std::abs(bytes_[i] - expected.bytes_[i]) > tolerance) {
                return testing::AssertionFailure() << "byte " << static_cast<int>(i) - first_ << " of " << Size.Width
                                                   << " x " << Size.Height << " x " << Channels << ", step " << Step
                                                   << ", is " << +bytes_[i] << " for " << +expected.bytes_[i];
            }
        }
        return testing::AssertionSuccess();
    }

    TSize Size;
    int Channels;
    int Step;

private:
    std::vector<std::uint8_t> bytes_;
    int first_;
};

}  // namespace zazodi::test
