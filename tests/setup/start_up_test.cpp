/*
 * Tests the start-up from its parts to the whole: the random choice of a station, the status
 * texts, then StartUp with a scripted dialogue. Results are read from the shared variables, from
 * StartUp's reference arguments and from the pixels of the page. Keys must be queued before
 * StartUp runs, since a wait with an empty script throws.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "platform/chance.h"
#include "platform/host.h"
#include "platform/text.h"
#include "platform/screen.h"
#include "setup/dialogue_support.h"
#include "setup/screen_rows.h"
#include "setup/shared_state.h"
#include "setup/start_up.h"
#include "support/scripted_host.h"

namespace {

class ChooseStation : public HostTest {
 protected:
  void TearDown() override {
    // The sources set here refer to locals of a test, so they must not stay installed once it has
    // ended.
    SetRandomSource(nullptr);
    HostTest::TearDown();
  }
};

TEST_F(ChooseStation, TakesTheIntegerPartOfFourTimesTheRandomNumber) {
  // The pairs sit on both sides of each quarter: 0.2499999 * 4 is just under 1 and gives 0, while
  // 0.25 * 4 gives 1. The last is the largest float below 1, which must still give 3 and not 4.
  const struct {
    float random;
    int16_t station;
  } cases[] = {
      {0.0f, 0}, {0.2499999f, 0}, {0.25f, 1}, {0.5f, 2}, {0.7499999f, 2}, {0.75f, 3},
      {1.0f - 1.0f / 16777216.0f, 3},
  };
  for (const auto& c : cases) {
    SetRandomSource([&] { return c.random; });
    // Values the choice cannot produce, so a result left from the previous round would not pass.
    FeedStn = -1;
    StnActive = 0;
    ChooseStationAtRandom();
    EXPECT_EQ(FeedStn, c.station) << "random " << c.random;
    EXPECT_EQ(StnActive, 1);
  }
}

TEST_F(ChooseStation, GivesEveryStationAndNoOther) {
  // The fixed seed makes the 400 draws the same on every run.
  SeedRandom(12345);
  std::set<int16_t> seen;
  for (int i = 0; i < 400; ++i) {
    ChooseStationAtRandom();
    ASSERT_GE(FeedStn, 0);
    ASSERT_LE(FeedStn, 3);
    seen.insert(FeedStn);
  }
  EXPECT_EQ(seen.size(), 4u);
}

struct StatusCase {
  int16_t station;
  int32_t level;
  std::string station_text;
  std::string level_text;
};

std::ostream& operator<<(std::ostream& os, const StatusCase& c) {
  return os << "station " << c.station << ", level " << c.level;
}

class Status : public HostTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(Status, PrintsTheFourTextsAtTheirCells) {
  const StatusCase& c = GetParam();
  // Marks on both rows show which cells the status paints and which it leaves.
  PrintAt(1, 1, std::string(79, 'x'));
  PrintAt(28, 1, std::string(79, 'x'));
  FeedStn = c.station;
  NutriLvl = c.level;

  ShowStatus();

  // RowWith lays the texts over the marks in order, so each x not covered by a text must have
  // survived. The blank that ends the level text counts as painted: for level 500 it replaces the
  // x in column 21.
  EXPECT_EQ(TextAt(1, 1, 80), RowWith({{1, std::string(79, 'x')}, {2, c.station_text},
                                       {62, "Quorvale 3.1.1"}}));
  EXPECT_EQ(TextAt(28, 1, 80), RowWith({{1, std::string(79, 'x')}, {2, c.level_text},
                                        {54, "Touch a key to terminate."}}));
  EXPECT_EQ(TextAt(2, 1, 80), std::string(80, ' '));
}

// A level of 0 or more is printed with a blank where the minus would stand, hence "Level: 500" but
// "Level:-5".
INSTANTIATE_TEST_SUITE_P(
    Cases, Status,
    ::testing::Values(StatusCase{0, 500, "Feed Station 0 is Active.", "Nutrient Level: 500 "},
                      StatusCase{3, 0, "Feed Station 3 is Active.", "Nutrient Level: 0 "},
                      StatusCase{2, -5, "Feed Station 2 is Active.", "Nutrient Level:-5 "},
                      StatusCase{1, 12345, "Feed Station 1 is Active.", "Nutrient Level: 12345 "}));

}  // namespace

namespace {

// The start-up with the shipped pictures and zones and a settings file of the
// test's own, the dialogue answered by the script.
class WholeStartUp : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    CopyDataFiles();
    // Has to follow CopyDataFiles, which would put the shipped settings back over these.
    WriteFile("QUORVALE.INI", "[HUNGRTHR]\nHngrThr=40\n[STARTNL]\nNutriLvl=777\n");
    SetArgs({"/mem.dat"});
  }
  // Places nothing, turns to heading, picks station, confirms.
  void Answer(const std::string& heading, const std::string& station) {
    host.Key('k');
    host.Type(heading + "\r" + station + "\r" + "y\r");
  }

  // Starting at 9 shows that StartUp really sets all three, even where the result is 0.
  int16_t Dir = 9;
  int16_t X = 9;
  int16_t Y = 9;
};

TEST_F(WholeStartUp, LeavesTheSceneTheOperatorsChoicesAndTheStatus) {
  // 0.6 * 4 = 2.4 gives station 2, so the 3 expected below can only come from the operator's
  // answer.
  SetRandomSource([] { return 0.6f; });  // station 2 by chance
  Answer("5", "3");

  StartUp(Dir, X, Y);

  EXPECT_TRUE(host.ScriptDone());
  EXPECT_EQ(Dir, 5);
  EXPECT_EQ(X, 301);
  EXPECT_EQ(Y, 210);
  EXPECT_EQ(FeedStn, 3);
  EXPECT_EQ(StnActive, 1);
  EXPECT_EQ(SeqFile, "mem.dat");
  EXPECT_EQ(HngrThr, 40);
  EXPECT_EQ(StationDiscs(), std::vector<int>({8, 8, 8, 15}));
  EXPECT_EQ(PagePixel(200, 240), 7) << "room floor";
  EXPECT_EQ(PagePixel(110, 240), 7) << "west bay";
  EXPECT_EQ(PagePixel(50, 50), 0) << "outside";
  // The status shows the operator's station, on rows the dialogue has cleared.
  EXPECT_EQ(TextAt(1, 1, 80), RowWith({{2, "Feed Station 3 is Active."}, {62, "Quorvale 3.1.1"}}));
  EXPECT_EQ(TextAt(2, 1, 38), std::string(38, ' '));
  // Row 28 crosses the south bay between its texts.
  const std::string row28 =
      RowWith({{2, "Nutrient Level: 777 "}, {54, "Touch a key to terminate."}});
  // Columns 1 to 30 and 50 to 80 are compared, leaving out the drawing between them; column 50 is
  // offset 49 in the string.
  EXPECT_EQ(TextAt(28, 1, 30), row28.substr(0, 30));
  EXPECT_EQ(TextAt(28, 50, 31), row28.substr(49));
  EXPECT_TRUE(host.faults.empty());
}

TEST_F(WholeStartUp, RandomStationIsKeptOnAnEmptyAnswer) {
  // 0.3 * 4 = 1.2 gives station 1, which the bare Enter must leave in place.
  SetRandomSource([] { return 0.3f; });  // station 1
  Answer("", "");

  StartUp(Dir, X, Y);

  EXPECT_EQ(Dir, 0);
  EXPECT_EQ(FeedStn, 1);
  EXPECT_EQ(StationDiscs(), std::vector<int>({8, 15, 8, 8}));
  EXPECT_EQ(TextAt(1, 2, 25), "Feed Station 1 is Active.");
}

TEST_F(WholeStartUp, SeedsTheGeneratorFromTheClock) {
  std::vector<std::vector<float>> draws;
  for (double clock : {1000.25, 1000.25, 2000.25}) {
    // SetUp runs once for the whole test, so each pass resets the state and the platform itself;
    // otherwise the second start would begin from what the first left.
    CreateSharedState();
    ResetPlatform();
    host.seconds_since_midnight = clock;
    Answer("", "");
    StartUp(Dir, X, Y);
    draws.push_back({Random(), Random(), Random(), Random()});
  }
  EXPECT_EQ(draws[0], draws[1]);
  EXPECT_NE(draws[0], draws[2]);
}

}  // namespace
