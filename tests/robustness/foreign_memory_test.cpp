// A memory file from elsewhere whose link points outside the table, met by a
// whole run: one report, then the entry is learned again.
#include <gtest/gtest.h>

#include <string>

#include "platform/fault.h"
#include "robustness/run_scene.h"
#include "setup/shared_state.h"
#include "support/memory_records.h"

namespace {

class ForeignLink : public RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    // Hungry from the first step, never fed, so the run stays in the hungry
    // regime and reaches the broken link at once.
    StartScene(Settings(1000, 1600, 800, 1e30, 900, 0));
  }
};

TEST_F(ForeignLink, IsReportedOnceAndTheEntryIsLearnedAgain) {
  // 300 is no action the system writes: it acts like going forward.
  WriteFile("MEM.DAT", RecordBytes(100, 112, 300));
  run_host.AnswerNextFault(true);
  ASSERT_TRUE(Run(200)) << "the run did not end by its key";
  ASSERT_EQ(run_host.faults.size(), 1u);
  EXPECT_EQ(run_host.faults[0].number, kSubscriptOutOfRange);
  EXPECT_EQ(run_host.faults[0].detail, "File: MEM.DAT");
  // The run went on stepping: at least one step per pass.
  EXPECT_LE(NutriLvl, 900 - 200);

  const std::string saved = ReadFile("MEM.DAT");
  ASSERT_EQ(saved.size(), size_t{6} << SeqBits);
  EXPECT_EQ(FieldAt(saved, 2), 112);
  const int16_t link = FieldAt(saved, 0);
  EXPECT_TRUE(link == 0 || link == 2) << "entry 1 links to " << link;
  const int16_t act = FieldAt(saved, 4);
  EXPECT_TRUE(act == 18 || act == 63 || act == 9 || act == 25 || act == 11) << "entry 1 acts " << act;
}

TEST_F(ForeignLink, NoEndsTheProgramWithoutASave) {
  WriteFile("MEM.DAT", RecordBytes(-7, 112, 63));
  run_host.AnswerNextFault(false);
  EXPECT_FALSE(Run(200));
  EXPECT_NE(end_code, 0);
  ASSERT_EQ(run_host.faults.size(), 1u);
  EXPECT_EQ(ReadFile("MEM.DAT"), RecordBytes(-7, 112, 63));
}

}  // namespace
