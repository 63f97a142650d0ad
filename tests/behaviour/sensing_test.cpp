/*
 * Checks how flags, odour and nutrient level turn into a sense code, and when the animal feeds or
 * runs out. The first tests set the shared variables and call one function without a fixture; the
 * later ones read the screen and the recorded pauses. The last group runs DoStep in a drawn
 * enclosure, where the order of metabolism, depletion check, sensing and feeding becomes visible.
 */
#include <gtest/gtest.h>

#include <climits>

#include "behaviour/sensing.h"
#include "behaviour/step_motion.h"
#include "behaviour_fixture.h"
#include "platform/host.h"
#include "platform/text.h"
#include "setup/shared_state.h"

namespace {

TEST(BuildSenseStr, FlagsFromBitSevenDown) {
  // Each flag alone, as 1 and as -1, lands on its own character and bit.
  int16_t* const flags[8] = {&Sated, &Hungry, &StnActive, &OdorUp, &Touch1, &Touch2, &Touch3, &Touch4};
  // Position f counts from the left, so its bit is 128 >> f: Sated (f = 0) gives 128, Touch1 (f =
  // 4) gives 8 and Touch4 (f = 7) gives 1.
  for (int f = 0; f < 8; ++f) {
    for (int16_t value : {1, -1}) {
      CreateSharedState();
      *flags[f] = value;
      std::string text(8, '0');
      text[f] = '1';
      EXPECT_EQ(BuildSenseStr("00000000"), text) << f << ' ' << value;
      EXPECT_EQ(BinToInt(BuildSenseStr("00000000")), 128 >> f) << f << ' ' << value;
    }
  }
  CreateSharedState();
  Sated = 1;
  StnActive = 1;
  OdorUp = 1;
  Touch2 = -1;
  Touch4 = -1;
  // As a number this is 128 + 32 + 16 + 4 + 1 = 181.
  EXPECT_EQ(BuildSenseStr("00000000"), "10110101");
  // The template keeps its length either way.
  EXPECT_EQ(BuildSenseStr("xyz"), "101");
  EXPECT_EQ(BuildSenseStr("abcdefghij"), "10110101ij");
  CreateSharedState();
  // With no flag set, the ones of the template must be overwritten by zeros, not kept.
  EXPECT_EQ(BuildSenseStr("11111111"), "00000000");
}

TEST(UpdateOdorTrend, RisesOnlyWhenStrictlyGreater) {
  const struct {
    double prev, now;
    int16_t up;
  } cases[] = {{0, 1e-9, 1}, {2e-6, 2e-6, 0}, {3e-6, 2e-6, 0}, {2e-6, 3e-6, 1}};
  for (const auto& c : cases) {
    PrevOdor = c.prev;
    OdorConc = c.now;
    // 7 is neither result, so a call that leaves OdorUp unwritten fails in both directions.
    OdorUp = 7;
    UpdateOdorTrend();
    EXPECT_EQ(OdorUp, c.up) << c.prev << ' ' << c.now;
    EXPECT_EQ(PrevOdor, c.now);
  }
}

TEST(Metabolize, ThresholdsAreStrictAndIndependent) {
  // The thresholds are compared with the level after it drops by one: 41 becomes 40, which is not
  // below 40, while 40 becomes 39 and is hungry. With hunger 80 and satiety 50, a level of 59 sets
  // both flags.
  const struct {
    int32_t level;
    int16_t hunger, satiety;
    int32_t after;
    int16_t hungry, sated;
  } cases[] = {
      {41, 40, 100, 40, 0, 0},     {40, 40, 100, 39, 1, 0},  {101, 40, 100, 100, 0, 0},
      {102, 40, 100, 101, 0, 1},   {60, 80, 50, 59, 1, 1},   {1, 0, 0, 0, 0, 0},
      {0, 0, 0, -1, 1, 0},         {0, -32768, 32767, -1, 0, 0},
      {INT32_MIN, 0, 0, INT32_MAX, 0, 1},  // wraps, no fault
  };
  for (const auto& c : cases) {
    NutriLvl = c.level;
    HngrThr = c.hunger;
    SatdThr = c.satiety;
    Metabolize();
    EXPECT_EQ(NutriLvl, c.after) << c.level;
    EXPECT_EQ(Hungry, c.hungry) << c.level;
    EXPECT_EQ(Sated, c.sated) << c.level;
  }
}

class SensingTest : public BehaviourTest {};

TEST_F(SensingTest, FeedingShowsItsTextsAndPausesFiveSeconds) {
  NutriLvl = 30;
  Portion = 250;
  PrintAt(28, 54, "Touch a key to terminate.");
  std::string during_level, during_hint;
  // Feed has put the screen back by the time it returns, so its texts can be read only from inside
  // the pause.
  OnSleep([&] {
    during_level = TextAt(28, 18, 8);
    during_hint = TextAt(28, 54, 25);
  });
  Feed();
  EXPECT_EQ(NutriLvl, 280);
  EXPECT_EQ(host.sleeps, std::vector<long>{5000});
  EXPECT_EQ(during_level, "Feeding!");
  EXPECT_EQ(during_hint, "       - (wait) -        ");
  EXPECT_EQ(TextAt(28, 18, 8), "        ");
  EXPECT_EQ(TextAt(28, 54, 25), "Touch a key to terminate.");
}

TEST_F(SensingTest, NegativePortionLowersTheLevel) {
  NutriLvl = 30;
  Portion = -40;
  Feed();
  EXPECT_EQ(NutriLvl, -10);
}

TEST_F(SensingTest, FeedingNeedsOdourAboveTheMinimumAndNoSatiety) {
  const struct {
    double odour, minimum;
    int16_t sated;
    bool feeds;
  } cases[] = {
      {2e-4, 1e-4, 0, true}, {1e-4, 1e-4, 0, false}, {5e-5, 1e-4, 0, false}, {1e3, 1e-4, 1, false},
  };
  // An odour equal to the minimum does not feed, and satiety blocks feeding even at an odour of
  // 1e3.
  for (const auto& c : cases) {
    NutriLvl = 30;
    Portion = 100;
    OdorConc = c.odour;
    OdorMin = c.minimum;
    Sated = c.sated;
    CheckFeeding();
    EXPECT_EQ(NutriLvl, c.feeds ? 130 : 30) << c.odour << ' ' << c.sated;
  }
}

TEST_F(SensingTest, DepletionShowsItsTextWaitsForAKeyAndEnds) {
  NutriLvl = 0;
  host.Key('q');
  EXPECT_EQ(ExpectProgramEnd([] { CheckDepleted(); }), 0);
  EXPECT_EQ(TextAt(28, 18, 9), "Depleted!");
  EXPECT_TRUE(host.ScriptDone());
}

TEST_F(SensingTest, DepletionWaitsWhileNoKeyComes) {
  NutriLvl = -3;
  // With no key scripted, the wait runs out of script and throws, which shows that it does not
  // give up by itself.
  EXPECT_THROW(CheckDepleted(), ScriptExhausted);
  EXPECT_EQ(TextAt(28, 18, 9), "Depleted!");
}

TEST_F(SensingTest, LevelAboveZeroIsNoDepletion) {
  NutriLvl = 1;
  CheckDepleted();
  EXPECT_EQ(TextAt(28, 18, 9), "         ");
}

class SenseStepTest : public BehaviourTest {
 protected:
  void SetUp() override {
    BehaviourTest::SetUp();
    BuildEnclosure();
    StnActive = 1;
    HngrThr = 40;
    SatdThr = 100;
    // No odour here exceeds this minimum, so a step feeds only in the tests that lower it.
    OdorMin = 1e30;
    OdorConc = 1e-7;
  }
};

TEST_F(SenseStepTest, LevelFieldHasFourPlacesOrAPercentSign) {
  const struct {
    int32_t level;
    const char* field;
  } cases[] = {{6, "   5  "}, {1000, " 999  "}, {10000, "9999  "}, {10001, "%10000"}, {12346, "%12345"}};
  // The step takes one unit before it prints, so 10000 shows as 9999 and still fits four places,
  // while 10001 shows as 10000 and gets the percent sign in front.
  for (const auto& c : cases) {
    PrintAt(28, 18, "      ");
    NutriLvl = c.level;
    DoStep(Dir, X, Y, ActStay);
    EXPECT_EQ(TextAt(28, 18, 6), c.field) << c.level;
  }
}

TEST_F(SenseStepTest, SenseCodeCarriesTheDrivesBeforeTheFeeding) {
  NutriLvl = 30;
  Portion = 500;
  OdorMin = 0;
  PrevOdor = 0;
  // Hungry, station active, odour up: the step feeds, the code still says hungry.
  EXPECT_EQ(DoStep(Dir, X, Y, ActStay), 112);
  // 30 - 1 = 29 is below 40, so the code is 64 + 32 + 16 = 112; then the portion makes it 29 + 500
  // = 529.
  EXPECT_EQ(NutriLvl, 529);
  EXPECT_EQ(SenseStr, "01110000");
  EXPECT_EQ(TextAt(28, 18, 8), "        ");
  // The next step shows the feeding: sated, the odour no longer rising.
  EXPECT_EQ(DoStep(Dir, X, Y, ActStay), 160);
  // 528 is above 100, so the code is 128 + 32 = 160 and satiety keeps the step from feeding again.
  EXPECT_EQ(NutriLvl, 528);
  EXPECT_EQ(TextAt(28, 18, 4), " 528");
}

TEST_F(SenseStepTest, LastUnitEndsTheProgramWithinTheStep) {
  NutriLvl = 1;
  Portion = 500;
  OdorMin = 0;
  host.Key(' ');
  EXPECT_EQ(ExpectProgramEnd([this] { DoStep(Dir, X, Y, ActStay); }), 0);
  EXPECT_EQ(TextAt(28, 18, 9), "Depleted!");
  // Feeding before the depletion check would have left 500 and let the run go on.
  EXPECT_EQ(NutriLvl, 0);  // no feeding after it
  EXPECT_TRUE(host.sleeps.empty());
}

}  // namespace
