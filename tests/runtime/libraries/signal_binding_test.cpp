#include <gtest/gtest.h>
#include <xmmintrin.h>

#include <bit>
#include <cfloat>
#include <vector>

#include "base/handles.h"
#include "base/scope_exit.h"
#include "runtime/process_setup.h"
#include "runtime/shared_libraries.h"
#include "runtime/signal/ipp_binding.h"
#include "runtime/tools/memory_tools.h"

namespace zazodi {
namespace {

std::uint16_t X87ControlWord() {
    std::uint16_t word = 0;
    asm volatile("fnstcw %0" : "=m"(word));
    return word;
}

unsigned SseModes() {
    return _mm_getcsr() & ~_MM_EXCEPT_MASK;
}

TEST(ProcessSetup, DenormalsCountAsZeroAfterStartUp) {
    EXPECT_EQ(SseModes(), 0x9FC0u);
    const volatile float smallest = FLT_MIN;
    const volatile float denormal = FLT_TRUE_MIN;
    EXPECT_EQ(std::bit_cast<int>(smallest / 2), 0);
    EXPECT_EQ(denormal * 1e30f, 0);
    EXPECT_GT(PerfFrequency, 0);
}

class SignalBinding : public testing::Test {
protected:
    void SetUp() override { UnloadIpp(); }

    void TearDown() override {
        UnloadIpp();
        LoadIpp();
        BindAggEngine();
    }
};

TEST_F(SignalBinding, LoadingBindsEverythingAndRestoresOurModes) {
    const std::uint16_t division_unmasked = 0x027B;
    asm volatile("fldcw %0" : : "m"(division_unmasked));
    _mm_setcsr(_MM_MASK_MASK | _MM_ROUND_UP);

    ASSERT_TRUE(LoadIpp());
    // The reserved bit 6 reads as set.
    EXPECT_EQ(X87ControlWord() | 0x40, 0x037F);
    EXPECT_EQ(SseModes(), 0x9FC0u);
    EXPECT_FALSE(SignalLibraryReady());
    EXPECT_TRUE(BindAggEngine());
    EXPECT_TRUE(SignalLibraryReady());

    const ScopedValue replaced(ippsZero_8u, nullptr);
    EXPECT_TRUE(LoadIpp());
    EXPECT_EQ(ippsZero_8u, nullptr) << "a second load binds nothing";
}

TEST_F(SignalBinding, ArgumentsAndStatusesCrossTheLibraryBoundary) {
    ASSERT_TRUE(LoadIpp());
    std::vector<Ipp32s> row(21);
    EXPECT_EQ(ippsSet_32s(7, &row[1], 19), ippStsNoErr);
    EXPECT_EQ(std::vector({row[0], row[1], row[19], row[20]}), (std::vector{0, 7, 7, 0}));
    EXPECT_EQ(ippsSet_32s(7, nullptr, 19), ippStsNullPtrErr);
    ZeroMem(&row[2], 17 * sizeof row[0]);
    EXPECT_EQ(std::vector({row[1], row[2], row[18], row[19]}), (std::vector{7, 0, 0, 7}));

    const Ipp8u src[] = {0, 200};
    std::vector<Ipp8u> dst(4);
    int bytes = 0;
    ASSERT_EQ(ippiResizeGetBufSize({0, 0, 2, 1}, {0, 0, 4, 1}, 1, ippInterLinear, &bytes), ippStsNoErr);
    std::vector<Ipp8u> buffer(bytes);
    ippiResizeSqrPixel_8u_C1R(src, {2, 1}, 2, {0, 0, 2, 1}, dst.data(), 4, {0, 0, 4, 1}, 2, 1, 0, 0, ippInterLinear,
                              buffer.data());
    EXPECT_EQ(dst, (std::vector<Ipp8u>{0, 50, 150, 200}));

    // Asks for more memory than there are addresses.
    EXPECT_EQ(ippiFilterBox_8u_C4IR(dst.data(), 4, {1 << 28, 1 << 30}, {1, 1}, {0, 0}), ippStsMemAllocErr);
}

TEST_F(SignalBinding, UnloadingLeavesNothingPointingIntoTheLibrary) {
    EXPECT_EQ(GetIppModule(), nullptr);
    EXPECT_EQ(GetModuleHandleW(L"Divivuv_x64.dll"), nullptr);
    EXPECT_EQ(ippiFilterBoxBorder_8u_C4R, nullptr);
    EXPECT_EQ(AggCreateInstance, nullptr);
    EXPECT_FALSE(BindAggEngine());
    EXPECT_FALSE(SignalLibraryReady());
}

TEST_F(SignalBinding, WhatALibraryDoesToTheModesWhileItLoadsIsUndone) {
    const ScopedValue folder(SharedDllFolder, ExeFolder + L"incomplete\\");
    const UniqueModule library(LoadSharedLibrary(L"Divivuv.dll", true));
    ASSERT_TRUE(library);
    EXPECT_EQ(SseModes(), 0x9FC0u);
}

TEST_F(SignalBinding, AnIncompleteLibraryBindsItsLegacyNamesButIsNotReady) {
    const ScopedValue folder(SharedDllFolder, ExeFolder + L"incomplete\\");
    EXPECT_FALSE(LoadIpp());
    ASSERT_NE(ippsZero_8u, nullptr);
    EXPECT_EQ(ippsZero_8u(nullptr, 42), 42);
    EXPECT_EQ(ippsMove_8u, nullptr);
    EXPECT_FALSE(BindAggEngine());
    EXPECT_FALSE(SignalLibraryReady());
}

}  // namespace
}  // namespace zazodi
