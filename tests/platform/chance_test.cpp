/*
 * Draws random numbers, reads the clock and pauses, with a scripted host standing in for the
 * machine. Tests set host fields or queue fault answers first, call the platform function, then
 * read what the host recorded. Pauses show up as milliseconds in host.sleeps.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/chance.h"
#include "platform/host.h"
#include "support/scripted_host.h"

using ChanceTest = HostTest;

TEST_F(ChanceTest, RandomIsInZeroToOneInStepsOfTwoToTheMinus24) {
  bool low = false, high = false;
  for (int i = 0; i < 100000; ++i) {
    const float r = Random();
    ASSERT_GE(r, 0.0f);
    ASSERT_LT(r, 1.0f);
    // Multiplying a float by 2^24 is exact, so a whole result proves r is a multiple of 2^-24.
    const float scaled = r * 16777216.0f;
    ASSERT_EQ(scaled, std::floor(scaled));
    low = low || r < 0.01f;
    high = high || r > 0.99f;
  }
  EXPECT_TRUE(low && high);
}

TEST_F(ChanceTest, OneGeneratorSeededAgainRepeats) {
  SeedRandom(1234);
  const float a = Random(), b = Random();
  SeedRandom(1234);
  EXPECT_EQ(Random(), a);
  EXPECT_EQ(Random(), b);
  SeedRandom(1235);
  EXPECT_NE(Random(), a);
}

TEST_F(ChanceTest, ScriptedSourceReplacesTheGenerator) {
  SetRandomSource([] { return 0.75f; });
  EXPECT_EQ(Random(), 0.75f);
  SetRandomSource(nullptr);
  SeedRandom(0);
  const float first = Random();
  // Seeding again rewinds the sequence, so the two draws match only if both come from the
  // generator.
  SeedRandom(0);
  EXPECT_EQ(Random(), first);
}

TEST_F(ChanceTest, TimeOfDayComesFromTheHost) {
  host.seconds_since_midnight = 4567.5;
  EXPECT_EQ(SecondsSinceMidnight(), 4567.5);
}

TEST_F(ChanceTest, PauseRange) {
  struct Case {
    double seconds;
    long ms;  // -1: refused
  };
  // Fractions of a millisecond are cut, not rounded: 1.9999 gives 1999. The limit is 2^31 - 1 ms,
  // so 2147483.6471 is refused although it would cut to the limit.
  const Case cases[] = {
      {0, 0},
      {0.0005, 0},
      {0.05f, 50},
      {1.9999, 1999},
      {2, 2000},
      {2147483.647, 2147483647},
      {2147483.6471, -1},
      {-0.001, -1},
      {NAN, -1},
      {INFINITY, -1},
  };
  for (const auto& c : cases) {
    host.sleeps.clear();
    host.faults.clear();
    if (c.ms < 0) host.AnswerNextFault(true);
    Pause(c.seconds);
    if (c.ms < 0) {
      EXPECT_TRUE(host.sleeps.empty()) << c.seconds;
      ASSERT_EQ(host.faults.size(), 1u) << c.seconds;
      EXPECT_EQ(host.faults[0].number, 5);
    } else {
      EXPECT_EQ(host.sleeps, std::vector<long>{c.ms}) << c.seconds;
      EXPECT_TRUE(host.faults.empty());
    }
  }
}
