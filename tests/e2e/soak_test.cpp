// The program under load: no pause between steps for some seconds while the
// pointer moves and modifier keys arrive. Its memory must not grow, the
// window must keep answering, and a key must still end the run.
#include <chrono>
#include <cmath>
#include <set>
#include <thread>

#include "e2e_test.h"

namespace {

using Clock = std::chrono::steady_clock;

// The first second under load settles the buffers; the growth is measured
// over the seconds after it.
constexpr int kSettleMs = 1000;
constexpr int kSoakMs = 5000;
constexpr long kAllowedGrowthKb = 512;

TEST_F(E2eTest, SoakWithoutPauseWhileInputArrives) {
  // Sated for the whole soak: a level that no soak can use up, so the run
  // steps as fast as it can until the key.
  SetSetting("SatdThr=", "32000");
  SetSetting("HngrThr=", "0");
  SetSetting("NutriLvl=", "2000000000");
  SetSetting("StepDelay=", "0");
  Launch();
  ASSERT_NO_FATAL_FAILURE(OpenWindow());
  ASSERT_NO_FATAL_FAILURE(SetUpAndConfirm(280, 220, "0", ""));
  ASSERT_NO_FATAL_FAILURE(WaitRunning());

  long start_kb = -1, peak_kb = -1;
  std::set<std::string> levels_seen;
  int grabs = 0, moves = 0;
  int ox = 0, oy = 0;
  x_.Origin(window_, &ox, &oy);
  const auto settled = Clock::now() + std::chrono::milliseconds(kSettleMs);
  const auto end = Clock::now() + std::chrono::milliseconds(kSoakMs);
  for (int round = 0; Clock::now() < end; ++round) {
    if (start_kb < 0 && Clock::now() > settled) peak_kb = start_kb = program_.ResidentKb();
    // About a thousand moves a second, as a fast mouse gives them; a flood
    // beyond what a window system queues in a frame would drop keys as well.
    for (int i = 0; i < 20; ++i, ++moves) {
      const double a = 0.05 * moves;
      x_.MovePointer(ox + 320 + static_cast<int>(200 * std::cos(a)),
                     oy + 240 + static_cast<int>(150 * std::sin(a)), i == 19);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    x_.TapModifiers();
    if (round % 5 == 0) {
      const Shot shot = Screen();
      ASSERT_FALSE(shot.empty()) << "the window is gone";
      ++grabs;
      levels_seen.insert(shot.Text(28, 18, 12));
      if (start_kb >= 0) peak_kb = std::max(peak_kb, program_.ResidentKb());
    }
  }
  ASSERT_GT(start_kb, 0) << "no resident size in /proc";
  EXPECT_TRUE(program_.Running()) << "modifier keys are no key";
  EXPECT_GE(levels_seen.size(), grabs / 2u) << "the shown level did not keep changing";
  EXPECT_LE(peak_kb - start_kb, kAllowedGrowthKb)
      << "resident memory grew from " << start_kb << " kB to " << peak_kb << " kB over " << moves
      << " pointer moves";

  Type("q");
  const auto code = WaitExit(5000);
  ASSERT_TRUE(code) << "the key did not end the run";
  EXPECT_EQ(*code, 0);
  EXPECT_TRUE(SizeIsPowerOfTwoTimesSix(ReadFile("mem.dat").size()));
}

}  // namespace
