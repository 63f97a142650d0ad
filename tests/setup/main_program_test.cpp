#include <gtest/gtest.h>

#include <string>

#include "setup/dialogue_support.h"
#include "setup/main_program.h"
#include "setup/shared_state.h"
#include "support/scripted_host.h"

namespace {

class Entry : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    CopyDataFiles();
  }
};

TEST_F(Entry, StateIsZeroBeforeTheStartUp) {
  // Left over from before: the entry must start from zero.
  PrevSense = 9;
  Touch1 = -1;
  Sated = 1;
  OdorConc = 0.5;
  SenseStr = "01000000";
  SeqRec = SeqEntry{1, 2, 3};
  SeqTbl.Resize(8);
  HngrThr = 55;
  WriteFile("QUORVALE.INI", "[STARTNL]\nNutriLvl=300\n");
  // Without a memory-file name the program ends in the dialogue, before the run.
  SetArgs({});
  ::testing::internal::CaptureStderr();

  EXPECT_NE(ExpectProgramEnd([] { MainProgram(); }), 0);
  ::testing::internal::GetCapturedStderr();

  EXPECT_EQ(PrevSense, 0);
  EXPECT_EQ(Touch1, 0);
  EXPECT_EQ(Sated, 0);
  EXPECT_EQ(OdorConc, 0);
  EXPECT_TRUE(SenseStr.empty());
  EXPECT_EQ(SeqRec.ActCode, 0);
  EXPECT_EQ(SeqTbl.Upper(), 0);
  EXPECT_EQ(HngrThr, 0);
  // The start-up ran up to the dialogue.
  EXPECT_EQ(NutriLvl, 300);
  EXPECT_EQ(StnActive, 1);
}

TEST_F(Entry, RunsTheStartUpThenTheRunAndEndsWithCodeZero) {
  SetArgs({"/mem.dat"});
  host.Key('k');
  host.Type("\r\ry\r");
  host.Key('q');  // read by the run loop: ends the run

  EXPECT_EQ(ExpectProgramEnd([] { MainProgram(); }), 0);

  EXPECT_TRUE(host.ScriptDone());
  EXPECT_EQ(TextAt(1, 62, 14), "Quorvale 3.1.1");
  const std::string memory = ReadFile("mem.dat");
  EXPECT_EQ(memory.size() % 6, 0u);
  EXPECT_FALSE(memory.empty());
}

// The start-up changes the entry's own heading and place, so the run goes on
// from where the operator left the animal.
TEST_F(Entry, RunStartsFromTheOperatorsPlacingAndHeading) {
  // Between the thresholds: one pass of the run takes one step.
  WriteFile("QUORVALE.INI",
            "[HUNGRTHR]\nHngrThr=100\n[SATEDTHR]\nSatdThr=900\n[STARTNL]\nNutriLvl=500\n");
  SetArgs({"/mem.dat"});
  host.Pointer(331, 240);
  host.Key('k');
  host.Type("2\r\ry\r");
  host.Key('q');  // ends the run after its first pass

  EXPECT_EQ(ExpectProgramEnd([] { MainProgram(); }), 0);

  ASSERT_TRUE(host.ScriptDone());
  // Standing still moves the animal two pixels back: for heading 2, left.
  EXPECT_EQ(OldX, 329);
  EXPECT_EQ(OldY, 240);
  EXPECT_EQ(PixelsUnlikePictureOnFloor(2, 329, 240), 0);
  EXPECT_EQ(NutriLvl, 499) << "more than one step was taken";
}

}  // namespace
