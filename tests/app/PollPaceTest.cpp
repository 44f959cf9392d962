#include "app/PollPace.h"

#include <gtest/gtest.h>

using cardio::app::PollPace;

namespace {

// A 50 ms blink timer whose poll takes `took` nanoseconds on a clock of our own.
struct Paced {
    qint64 clock = 0;
    qint64 took = 0;
    int runs = 0;
    PollPace pace{50, [this] { return clock; }};

    // Ticks `count` times, 50 ms apart; the runs of the poll among them.
    int ticks(int count)
    {
        const int before = runs;
        for (int i = 0; i < count; ++i) {
            clock += 50000000;
            if (pace.tick()) {
                clock += took;
                ++runs;
                pace.answered();
            }
        }
        return runs - before;
    }
};

TEST(PollPaceTest, APollRunsOnTicksSpacedToItsDuration)
{
    const struct {
        qint64 took;
        int runsIn100Ticks;
    } cases[] = {
        {100000, 100},       // 0.1 ms: every tick
        {5000000, 100},      // 5 ms: a tenth of the interval, still every tick
        {5000001, 50},       // just over: every second tick
        {400000000, 2},      // 400 ms: every 80 ticks (4 s)
    };
    for (const auto& c : cases) {
        Paced paced;
        paced.took = c.took;
        EXPECT_EQ(paced.ticks(100), c.runsIn100Ticks) << c.took;
    }
}

TEST(PollPaceTest, APollThatSpeedsUpGetsEveryTickBack)
{
    Paced paced;
    paced.took = 400000000;
    paced.ticks(1);
    EXPECT_EQ(paced.pace.ticksPerPoll(), 80);
    paced.took = 1000;
    EXPECT_EQ(paced.ticks(80), 1);
    EXPECT_EQ(paced.ticks(10), 10);
}

TEST(PollPaceTest, TicksWhileThePollRunsStartNothingAndItsDurationSetsThePace)
{
    qint64 clock = 0;
    PollPace pace(50, [&] { return clock; });
    EXPECT_TRUE(pace.tick());
    for (int i = 0; i < 3; ++i) {
        clock += 50000000;
        EXPECT_FALSE(pace.tick()) << "the poll still runs";
    }
    pace.answered();   // 150 ms from start to answer
    EXPECT_EQ(pace.ticksPerPoll(), 30);
    for (int i = 0; i < 29; ++i)
        EXPECT_FALSE(pace.tick());
    EXPECT_TRUE(pace.tick());
}

} // namespace
