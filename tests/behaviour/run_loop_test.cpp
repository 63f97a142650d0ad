#include <gtest/gtest.h>

#include <cmath>

#include "behaviour/next_action.h"
#include "behaviour/run_loop.h"
#include "behaviour/step_motion.h"
#include "behaviour_fixture.h"
#include "platform/fault.h"
#include "platform/host.h"
#include "setup/shared_state.h"

namespace {

const float kAboveForget = std::nextafter(0.8f, 1.0f);

class ChoiceTest : public BehaviourTest {
 protected:
  void SetUp() override {
    BehaviourTest::SetUp();
    SeqBits = 2;
    SeqTbl.Resize(4);
  }
};

TEST_F(ChoiceTest, MaybeForgetAboveSinglePrecisionEightTenths) {
  const struct {
    float r;
    int16_t result;
  } cases[] = {{0.0f, 48}, {0.5f, 48}, {0.8f, 48}, {kAboveForget, 0}, {0.99999994f, 0}};
  for (const auto& c : cases) {
    Draws({c.r});
    EXPECT_EQ(MaybeForget(48), c.result) << c.r;
  }
  EXPECT_EQ(draws, 5);
}

TEST_F(ChoiceTest, RandomActionByTenths) {
  const struct {
    float r;
    int16_t act;
  } cases[] = {
      {0.0f, 18},  {0.09999f, 18}, {0.1f, 63},  {0.4999f, 63}, {0.5f, 9},         {0.59999f, 9},
      {0.6f, 25},  {0.7999f, 25},  {0.8f, 11},  {0.95f, 11},   {0.99999994f, 11},
  };
  for (const auto& c : cases) {
    Draws({c.r});
    EXPECT_EQ(RandomAction(), c.act) << c.r;
  }
}

TEST_F(ChoiceTest, FreeChoiceKeepsTheActionWhileTheSensesStay) {
  const struct {
    int16_t prev;
    float forget, action;
    int16_t result;
    int draws;
  } cases[] = {
      {0, 0.0f, 0.2f, 63, 2},             // the run's first free choice draws anew
      {48, 0.8f, 0.0f, 25, 1},            // same code, not forgotten: stays
      {48, kAboveForget, 0.5f, 9, 2},     // forgotten
      {32, 0.0f, 0.0f, 18, 2},            // the code changed
  };
  for (const auto& c : cases) {
    PrevSense = c.prev;
    draws = 0;
    Draws({c.forget});
    if (c.draws == 2) Draws({c.action});
    EXPECT_EQ(ChooseFreeAction(48, ActRight), c.result) << c.prev << ' ' << c.forget;
    EXPECT_EQ(draws, c.draws) << c.prev << ' ' << c.forget;
    EXPECT_EQ(PrevSense, 48);
  }
}

TEST_F(ChoiceTest, SatedStandsUntilOneAboveTheThresholdThenTurns) {
  const struct {
    int16_t satiety;
    int32_t level;
    int16_t act;
  } cases[] = {{100, 102, ActStay}, {100, 101, ActLeft}, {32767, 32769, ActStay}, {32767, 32768, ActLeft},
               {-32768, -32766, ActStay}};
  for (const auto& c : cases) {
    SatdThr = c.satiety;
    NutriLvl = c.level;
    EXPECT_EQ(SatedAction(), c.act) << c.satiety << ' ' << c.level;
  }
}

TEST_F(ChoiceTest, SenseCodeSelectsTheRegime) {
  enum Regime { kFree, kHungry, kSated };
  const struct {
    int16_t code;
    Regime regime;
  } cases[] = {{32, kFree}, {63, kFree}, {64, kHungry}, {112, kHungry}, {127, kHungry}, {128, kSated}, {255, kSated}};
  NutriLvl = 500;
  SatdThr = 100;
  HngrThr = 40;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    PrevSense = 0;
    draws = 0;
    SeqTbl[1] = SeqEntry{0, c.code, ActRight};
    int16_t SeqIdx = 1;
    int16_t CurAct = ActBack;
    if (c.regime == kFree) Draws({0.0f, 0.2f});
    ChooseNextAction(Dir, X, Y, c.code, CurAct, SeqIdx);
    const int16_t expected[] = {ActFwd, ActRight, ActStay};
    EXPECT_EQ(CurAct, expected[c.regime]);
    EXPECT_EQ(draws, c.regime == kFree ? 2 : 0);
    EXPECT_EQ(PrevSense, c.regime == kFree ? c.code : 0);
    EXPECT_EQ(SeqIdx, 1);
  }
}

TEST_F(ChoiceTest, HungryMismatchFollowsTheLink) {
  NutriLvl = 30;
  HngrThr = 40;
  SeqTbl[1] = SeqEntry{2, 112, ActFwd};
  SeqTbl[2] = SeqEntry{0, 96, ActBack};
  PrevSense = 48;
  int16_t SeqIdx = 1;
  int16_t CurAct = ActFwd;
  ChooseNextAction(Dir, X, Y, 96, CurAct, SeqIdx);
  EXPECT_EQ(SeqIdx, 2);
  EXPECT_EQ(CurAct, ActBack);
  EXPECT_EQ(PrevSense, 48);  // only a free choice writes it
  // A match keeps the entry and performs its action, whatever came before.
  CurAct = ActStay;
  ChooseNextAction(Dir, X, Y, 96, CurAct, SeqIdx);
  EXPECT_EQ(SeqIdx, 2);
  EXPECT_EQ(CurAct, ActBack);
  EXPECT_EQ(NutriLvl, 30);
}

TEST_F(ChoiceTest, IndexRestartsAtOneAboveTheHungerThresholdInEveryRegime) {
  const struct {
    int16_t hunger;
    int32_t level;
    int16_t code;
    bool reset;
  } cases[] = {
      {40, 41, 160, true},  {40, 41, 112, true},  {40, 41, 48, true},     {40, 40, 160, false},
      {40, 42, 160, false}, {32767, 32768, 160, true}, {32767, -32768, 160, false},
      {-32768, -32767, 160, true},
  };
  SatdThr = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    HngrThr = c.hunger;
    NutriLvl = c.level;
    SeqTbl[3] = SeqEntry{0, 112, ActFwd};
    int16_t SeqIdx = 3;
    int16_t CurAct = ActStay;
    if (c.code < 64) Draws({0.0f, 0.0f});
    ChooseNextAction(Dir, X, Y, c.code, CurAct, SeqIdx);
    EXPECT_EQ(SeqIdx, c.reset ? 1 : 3);
  }
}

// Whole runs in the enclosure, from the start position facing up.
class RunTest : public BehaviourTest {
 protected:
  void SetUp() override {
    BehaviourTest::SetUp();
    BuildEnclosure(0);
    SeqFile = kMemory;
    OdorMin = 1e30;  // no feeding unless a test wants it
  }
  void Drives(int32_t level, int16_t hunger, int16_t satiety) {
    NutriLvl = level;
    HngrThr = hunger;
    SatdThr = satiety;
  }
};

TEST_F(RunTest, KeyEndedFreeRunSavesTheTable) {
  Drives(1000, 100, 2000);
  StepDelay = 0.0015f;
  EndRunAfterPasses(3);
  Draws({0.3f, 0.0f,    // pass 1: code 48, new to the free regime
         0.3f, 0.0f,    // pass 2: standing, the odour stays: code 32
         0.8f});        // pass 3: code 32 again, not forgotten
  RunSimulation(Dir, X, Y);
  EXPECT_EQ(draws, 5);
  EXPECT_EQ(PrevSense, 32);
  // The first step went 2 pixels back; the others stood.
  EXPECT_EQ(X, 301);
  EXPECT_EQ(Y, 212);
  EXPECT_EQ(NutriLvl, 997);
  EXPECT_EQ(host.sleeps, (std::vector<long>{1, 1, 1}));
  EXPECT_EQ(Memory(), std::string(6, '\0'));
}

TEST_F(RunTest, DelayThePauseRefusesIsReportedOnceAndMeansNoPause) {
  for (float delay : {-1.0f, 3e6f, NAN}) {
    SCOPED_TRACE(delay);
    host.faults.clear();
    host.sleeps.clear();
    host.key_reads = 0;
    Drives(3000, 0, 100);
    StepDelay = delay;
    host.AnswerNextFault(true);
    EndRunAfterPasses(3);
    RunSimulation(Dir, X, Y);
    ASSERT_EQ(host.faults.size(), 1u);
    EXPECT_EQ(host.faults[0].number, kIllegalFunctionCall);
    EXPECT_TRUE(host.sleeps.empty());
    EXPECT_EQ(NutriLvl, 2997);
  }
}

TEST_F(RunTest, SatedAnimalStandsThenTurns) {
  Drives(104, 50, 100);
  EndRunAfterPasses(4);
  Draws({0.3f, 0.0f});  // pass 4 is free
  RunSimulation(Dir, X, Y);
  // Passes 1 and 2 chose standing (103, 102), pass 3 the turn (101), which pass 4 made.
  EXPECT_EQ(Dir, 7);
  EXPECT_EQ(NutriLvl, 100);
  EXPECT_EQ(draws, 2);
}

TEST_F(RunTest, HungryRunLearnsAForwardEntryAndMovesOn) {
  Drives(300, 500, 1000);
  EndRunAfterPasses(2);
  // Pass 1's code 112 differs from the empty entry 1: one die, ActFwd, whose
  // try goes on while the odour of the station up-left keeps rising.
  Draws({0.2f});
  RunSimulation(Dir, X, Y);
  EXPECT_EQ(draws, 1);
  EXPECT_LT(Y, 130);
  EXPECT_LT(NutriLvl, 300 - 5);  // the try's steps, with no pause between them
  EXPECT_EQ(host.sleeps.size(), 2u);
  // The try matched at the last entry: the table doubled and linked 1 to 2;
  // pass 2's mismatch moved on to entry 2, still empty.
  EXPECT_EQ(SeqBits, 1);
  EXPECT_EQ(Memory(), RecordBytes(2, 112, ActFwd) + RecordBytes(0, 0, 0));
}

TEST_F(RunTest, KeyTypedBeforeTheExplorationEndsTheRunAfterIt) {
  Drives(300, 500, 1000);
  PushKey('k');
  Draws({0.2f});
  RunSimulation(Dir, X, Y);
  EXPECT_LT(NutriLvl, 300 - 5);
  EXPECT_EQ(host.sleeps.size(), 1u);
  EXPECT_EQ(Memory(), RecordBytes(2, 112, ActFwd) + RecordBytes(0, 0, 0));
}

TEST_F(RunTest, DepletionEndsTheRunWithoutASave) {
  const std::string kept = RecordBytes(2, 112, ActFwd) + "xyz";
  WriteMemory(kept);
  NutriLvl = 1;
  host.Key('x');
  EXPECT_EQ(ExpectProgramEnd([this] { RunSimulation(Dir, X, Y); }), 0);
  EXPECT_EQ(TextAt(28, 18, 9), "Depleted!");
  EXPECT_EQ(Memory(), kept);
}

}  // namespace
