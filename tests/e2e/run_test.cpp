// The run after the set-up: steps on the screen, its three ends, the memory file.
#include <set>

#include "e2e_test.h"

namespace {

class Run : public E2eTest {
 protected:
  // Settings for a run that neither feeds nor grows the memory file on its
  // own: never hungry, never sated, no odour strong enough.
  void FreeRun(int start_level) {
    SetSetting("HngrThr=", "0");
    SetSetting("SatdThr=", "32000");
    SetSetting("NutriLvl=", std::to_string(start_level));
    SetSetting("StepDelay=", "0.01");
    SetSetting("OdorMin=", "1E30");
  }

  void StartRun() {
    Launch();
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    ASSERT_NO_FATAL_FAILURE(SetUpAndConfirm(280, 220, "0", ""));
    ASSERT_NO_FATAL_FAILURE(WaitRunning());
  }

  // Waits until the shown level has fallen by `steps` from the start level.
  void WaitSteps(long start, long steps) {
    Shot last;
    EXPECT_TRUE(WaitScreen(
        [&](const Shot& s) {
          const auto level = ShownLevel(s);
          return level && *level <= start - steps;
        },
        10000, &last))
        << "row 28 shows \"" << last.Text(28, 1, 30) << "\"";
  }
};

TEST_F(Run, StatusLinesAndTheAnimalMovingStepByStep) {
  FreeRun(5000);
  ASSERT_NO_FATAL_FAILURE(StartRun());
  Shot shot = Screen();
  EXPECT_TRUE(shot.CellsBlank(2, 1, 37)) << "row 2: " << shot.Text(2, 1, 37);
  EXPECT_TRUE(shot.TextAt(28, 1, " Nutrient Level:"));
  EXPECT_TRUE(shot.TextAt(28, 53, " Touch a key to terminate. "));
  // The level falls one a step, and the animal is seen at several places.
  std::set<long> levels;
  std::set<std::vector<uint8_t>> pictures;
  ASSERT_TRUE(WaitScreen(
      [&](const Shot& s) {
        if (const auto level = ShownLevel(s)) levels.insert(*level);
        std::vector<uint8_t> room;
        for (int y = 40; y < 400; ++y)
          room.insert(room.end(), s.px.begin() + y * s.width + 100, s.px.begin() + y * s.width + 540);
        pictures.insert(std::move(room));
        return levels.size() >= 5 && pictures.size() >= 5;
      },
      10000))
      << levels.size() << " levels, " << pictures.size() << " pictures of the room";
  EXPECT_LT(*levels.begin(), 5000);
  EXPECT_TRUE(program_.Running());
}

TEST_F(Run, KeyEndsTheRunSavingTheMemoryFileThatTheNextRunReadsBack) {
  // Hungry soon, so that the first run learns something, and never fed, so
  // that no feeding pause holds the run up.
  SetSetting("OdorMin=", "1E30");
  SetSetting("HngrThr=", "1490");
  SetSetting("SatdThr=", "1600");
  SetSetting("NutriLvl=", "1500");
  SetSetting("StepDelay=", "0.01");
  ASSERT_NO_FATAL_FAILURE(StartRun());
  WaitSteps(1500, 60);
  Type("q");
  auto code = WaitExit(10000);
  ASSERT_TRUE(code) << "the key did not end the run";
  EXPECT_EQ(*code, 0);
  const std::string learned = ReadFile("mem.dat");
  EXPECT_TRUE(SizeIsPowerOfTwoTimesSix(learned.size())) << learned.size() << " bytes";
  EXPECT_NE(learned.find_first_not_of('\0'), std::string::npos) << "nothing was learned";

  // A run that learns nothing writes back what it read.
  program_.Kill();
  FreeRun(1500);
  ASSERT_NO_FATAL_FAILURE(StartRun());
  WaitSteps(1500, 5);
  Type("q");
  code = WaitExit(10000);
  ASSERT_TRUE(code);
  EXPECT_EQ(*code, 0);
  EXPECT_EQ(ReadFile("mem.dat"), learned);
}

TEST_F(Run, DepletedWaitsForAKeyAndKeepsTheMemoryFile) {
  WriteFile("mem.dat", std::string("\1\0\x60\0\x3f\0", 6));
  FreeRun(30);
  ASSERT_NO_FATAL_FAILURE(StartRun());
  ASSERT_TRUE(WaitText(28, 18, "Depleted!", 10000));
  EXPECT_FALSE(WaitExit(300)) << "the program must wait for a key after \"Depleted!\"";
  Type("x");
  const auto code = WaitExit();
  ASSERT_TRUE(code) << "the key did not end the program";
  EXPECT_EQ(*code, 0);
  EXPECT_EQ(ReadFile("mem.dat"), std::string("\1\0\x60\0\x3f\0", 6));
}

TEST_F(Run, ClosingTheWindowDuringTheRunEndsAtOnce) {
  WriteFile("mem.dat", std::string("\1\0\x60\0\x3f\0", 6));
  FreeRun(5000);
  ASSERT_NO_FATAL_FAILURE(StartRun());
  WaitSteps(5000, 5);
  x_.Close(window_);
  const auto code = WaitExit(2000);
  ASSERT_TRUE(code) << "the program did not end";
  EXPECT_EQ(*code, 0);
  EXPECT_EQ(ReadFile("mem.dat"), std::string("\1\0\x60\0\x3f\0", 6));
}

TEST_F(Run, ForeignLinkIsReportedOnceAndTheRunGoesOnLearning) {
  // One record from elsewhere: entry 1 links to 100, far outside the table.
  const std::string foreign("\x64\0\x70\0\x3f\0", 6);
  WriteFile("mem.dat", foreign);
  SetSetting("OdorMin=", "1E30");
  SetSetting("HngrThr=", "1000");
  SetSetting("SatdThr=", "1600");
  SetSetting("NutriLvl=", "900");
  SetSetting("StepDelay=", "0.01");
  ASSERT_NO_FATAL_FAILURE(StartRun());
  const auto boxShown = [](const Shot& s) { return s.Contains("Subscript out of range"); };
  Shot shot;
  ASSERT_TRUE(WaitScreen(boxShown, 10000, &shot)) << "no fault box for the link";
  EXPECT_TRUE(shot.Contains("mem.dat"));
  const auto held = ShownLevel(shot);
  ASSERT_TRUE(held);
  Type("y");
  // It steps on, with no second box on the way (a box waits for its answer,
  // so one would also hold the level).
  bool gone = false;
  int returns = 0;
  EXPECT_TRUE(WaitScreen(
      [&](const Shot& s) {
        if (!boxShown(s)) {
          gone = true;
        } else if (gone) {
          ++returns;
          gone = false;
        }
        const auto level = ShownLevel(s);
        return gone && level && *level <= *held - 100;
      },
      15000, &shot))
      << "row 28 shows \"" << shot.Text(28, 1, 30) << "\"";
  EXPECT_EQ(returns, 0) << "the fault box came back";
  Type("q");
  const auto code = WaitExit(10000);
  ASSERT_TRUE(code) << "the key did not end the run";
  EXPECT_EQ(*code, 0);
  const std::string saved = ReadFile("mem.dat");
  EXPECT_TRUE(SizeIsPowerOfTwoTimesSix(saved.size())) << saved.size() << " bytes";
  EXPECT_NE(saved.substr(0, 2), foreign.substr(0, 2)) << "entry 1 still links to 100";
}

}  // namespace
