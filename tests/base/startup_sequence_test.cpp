/*
 * Runs small step tables whose functions append letters to one shared trace, so the final string
 * tells which steps ran and in what order.
 */
#include "base/startup_sequence.h"

#include <gtest/gtest.h>

#include <string>

#include "base/errors.h"

namespace zazodi {
namespace {

std::string trace;

template <char Mark>
void Note() {
    trace += Mark;
}

TEST(StartupSequence, AFailedPreconditionSkipsTheRestAndOnlyStartedStepsStop) {
    trace.clear();
    const TStartupStep steps[] = {
        {Note<'A'>, Note<'a'>},
        {nullptr, Note<'b'>},
        {Note<'C'>, Note<'c'>, [] { return false; }},
        {Note<'D'>, Note<'d'>},
    };
    // The null start of b counts as started; C's condition fails before C runs, so Stop goes back
    // over b, then a.
    TStartupSequence sequence(steps);
    EXPECT_FALSE(sequence.Start());
    EXPECT_FALSE(sequence.Complete());
    sequence.Stop();
    EXPECT_EQ(trace, "Aba");
}

TEST(StartupSequence, StepsThatThrowDoNotKeepTheOthersFromStopping) {
    trace.clear();
    const auto fail = [] { throw Exception(L"failed"); };
    const TStartupStep steps[] = {{Note<'A'>, Note<'a'>}, {Note<'B'>, fail}, {fail, Note<'c'>}};
    TStartupSequence sequence(steps);
    EXPECT_THROW(sequence.Start(), Exception);
    EXPECT_THROW(sequence.Stop(), Exception);
    // B's failing stop still let a run, and a repeated Stop neither throws nor adds letters.
    sequence.Stop();
    EXPECT_EQ(trace, "ABa");
}

}  // namespace
}  // namespace zazodi
