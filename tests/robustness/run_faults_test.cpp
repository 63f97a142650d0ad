// A StepDelay the pause refuses, met by a whole run.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>

#include "platform/fault.h"
#include "robustness/run_scene.h"

namespace {

constexpr long kFeedingPause = 5000;

class NegativeStepDelay : public RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    // Only the delay is out of the ordinary. At -0.5 the pause itself raises the fault, so the
    // start-up gets through and the fault comes up inside Run.
    StartScene(Settings(1000, 1100, 150, 0.00003, 1002, -0.5));
  }
};

TEST_F(NegativeStepDelay, YesRunsOnWithoutPausesAndSaves) {
  run_host.AnswerNextFault(true);
  ASSERT_TRUE(Run(50));
  ASSERT_EQ(run_host.faults.size(), 1u) << "reported once, not after every pass";
  EXPECT_EQ(run_host.faults[0].number, kIllegalFunctionCall);
  // Any sleep still recorded has to be exactly 5000, so a step pause of another length fails here.
  // An empty list passes too.
  EXPECT_TRUE(std::all_of(run_host.sleeps.begin(), run_host.sleeps.end(),
                          [](long ms) { return ms == kFeedingPause; }));
  EXPECT_EQ(ReadFile("MEM.DAT").size() % 6, 0u);
}

TEST_F(NegativeStepDelay, NoEndsTheProgramWithoutASave) {
  run_host.AnswerNextFault(false);
  EXPECT_FALSE(Run(50));
  EXPECT_NE(end_code, 0);
  ASSERT_EQ(run_host.faults.size(), 1u);
  EXPECT_EQ(run_host.faults[0].number, kIllegalFunctionCall);
  struct stat st;
  // No file and a file of zero bytes both count as unsaved. The result of stat is tested first
  // because st is not filled in when the call fails.
  EXPECT_TRUE(stat("MEM.DAT", &st) != 0 || st.st_size == 0) << "the table was saved";
}

}  // namespace
