/*
 * Checks the step logic from its arithmetic up to whole steps drawn on the page. The first cases
 * are tables over conversions and speed rules that need no enclosure but share the global
 * OdorConc, which sets the speed cap. The StepTest cases build the enclosure and then drive DoStep
 * and the move functions, comparing heading, position, touch flags, returned code and pixels. A
 * step leaves a new odour in OdorConc, so a case that needs a known cap sets it just before the
 * call.
 */
#include <gtest/gtest.h>

#include <vector>

#include "behaviour/step_motion.h"
#include "behaviour_fixture.h"
#include "enclosure/pictures.h"
#include "platform/host.h"
#include "setup/shared_state.h"

namespace {

TEST(IntToBin, GivesEightDigitsAndSaturatesOutsideAByte) {
  const struct {
    int16_t value;
    const char* text;
  } cases[] = {
      {0, "00000000"},   {5, "00000101"},     {18, "00010010"},   {63, "00111111"},
      {255, "11111111"}, {256, "11111111"},   {300, "11111111"},  {32767, "11111111"},
      {-1, "00000000"},  {-32768, "00000000"},
  };
  for (const auto& c : cases) EXPECT_EQ(IntToBin(c.value), c.text) << c.value;
}

// A position keeps its weight whatever character stands there, but just a '1' adds it: "1 1" is 4
// + 1 = 5, and "1x0" is 4. Sixteen digits reach the sign bit, hence -32768.
TEST(BinToInt, CountsOnlyOnesFromTheRight) {
  const struct {
    const char* text;
    int16_t value;
  } cases[] = {
      {"", 0},           {"101", 5},          {"00010010", 18},    {"11111111", 255},
      {"1 1", 5},        {"-11", 3},          {"1x0", 4},          {"1000000000000000", -32768},
      // Weights past bit 15 fall outside the 16-bit value.
      {"10000000000000001", 1},
  };
  for (const auto& c : cases) EXPECT_EQ(BinToInt(c.text), c.value) << '"' << c.text << '"';
}

// A faster left side adds 1 to the heading and a faster right side takes 1 away, modulo 8: 7
// becomes 0 with speeds 3 and 1, and 0 becomes 7 with 1 and 3.
TEST(TurnHeading, OnlyTheComparisonOfTheSpeedsCounts) {
  const struct {
    int16_t dir, left, right, turned;
  } cases[] = {
      {0, 3, 1, 1}, {7, 3, 1, 0}, {0, 1, 3, 7}, {4, 1, 3, 3},
      {3, 7, 0, 4}, {5, 0, 7, 4}, {6, 2, 2, 6}, {0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    int16_t dir = c.dir;
    EXPECT_EQ(TurnHeading(dir, c.left, c.right), c.turned) << c.dir << ' ' << c.left << ' ' << c.right;
    EXPECT_EQ(dir, c.turned);
  }
}

// The limits are strict: exactly 0.00005 already falls to cap 4, while 0.00005001 gives 3. The
// weaker the odour, the higher the cap, up to 7, but zero and negative readings give 0.
TEST(CapSpdCode, FirstOdourLimitExceededSetsTheCap) {
  const struct {
    double odour;
    int16_t cap;
  } cases[] = {
      {1.0, 3},        {0.00005001, 3}, {0.00005, 4},    {0.000004, 5}, {0.000002, 6},
      {0.0000021, 5},  {0.00000062, 7}, {0.00000063, 6}, {1e-300, 7},   {0.0, 0},
      {-1.0, 0},
  };
  for (const auto& c : cases) {
    OdorConc = c.odour;
    EXPECT_EQ(CapSpdCode(7), c.cap) << c.odour;
    EXPECT_EQ(CapSpdCode(2), c.cap < 2 ? c.cap : 2) << c.odour;
  }
  OdorConc = 0;
}

// The usual result is the mean rounded down, then held to the cap: 6 and 7 make 13 / 2 = 6, and at
// odour 3e-6 the cap lowers that to 5. Unequal pairs with sum 1 or 3 give 1 even at cap 0, while 0
// and 2 are capped to 0.
TEST(CalcSpdCode, EqualPairsCappedSmallUnequalSumsNot) {
  const struct {
    int16_t left, right;
    double odour;
    int16_t code;
  } cases[] = {
      {0, 1, 0.0, 1},    {1, 0, 0.0, 1}, {0, 2, 0.0, 0}, {1, 2, 0.0, 1}, {2, 1, 1.0, 1},
      {2, 2, 0.0, 0},    {2, 2, 1.0, 2}, {7, 7, 1.0, 3}, {7, 7, 1e-7, 7}, {1, 1, 1e-7, 1},
      {2, 6, 1e-7, 4},   {2, 6, 1.0, 3}, {3, 1, 1e-7, 2}, {6, 7, 1e-7, 6}, {7, 6, 3e-6, 5},
      {0, 0, 1e-7, 0},
  };
  for (const auto& c : cases) {
    OdorConc = c.odour;
    EXPECT_EQ(CalcSpdCode(c.left, c.right), c.code) << c.left << ' ' << c.right << ' ' << c.odour;
  }
  OdorConc = 0;
}

class StepTest : public BehaviourTest {
 protected:
  void SetUp() override {
    BehaviourTest::SetUp();
    BuildEnclosure();
    NutriLvl = 1000;
    StnActive = 1;
    OdorMin = 1e30;  // no feeding
  }

  // The part of the page around the animal, away from the status line.
  std::vector<uint8_t> Page() {
    std::vector<uint8_t> box;
    WithPage([&box](const uint8_t* page) {
      for (int y = 150; y < 330; ++y) box.insert(box.end(), page + y * 640 + 240, page + y * 640 + 420);
    });
    return box;
  }
};

TEST_F(StepTest, FirstStepOfARunMovesTwoPixelsBackAlongTheHeading) {
  // No odour has been measured before the first step: the cap is 0.
  ASSERT_EQ(OdorConc, 0);
  DoStep(Dir, X, Y, ActStay);
  EXPECT_EQ(Dir, 0);
  EXPECT_EQ(X, 301);
  EXPECT_EQ(Y, 212);
  EXPECT_EQ(OldX, 301);
  EXPECT_EQ(OldY, 212);
  EXPECT_GT(OdorConc, 0);
}

TEST_F(StepTest, FirstStepFacingRightMovesLeft) {
  Dir = 2;
  ShowAnimal(Dir, X, Y);
  DoStep(Dir, X, Y, ActStay);
  EXPECT_EQ(X, 299);
  EXPECT_EQ(Y, 210);
}

TEST_F(StepTest, EveryHeadingMovesAlongItsAxes) {
  const int ax[8] = {0, 1, 1, 1, 0, -1, -1, -1};
  const int ay[8] = {-1, -1, 0, 1, 1, 1, 0, -1};
  for (int16_t d = 0; d < 8; ++d) {
    X = 301;
    Y = 200;
    // Code 7 gives 5 pixels, as a code moves its value less 2: code 2 stands still, 1 goes one
    // back and 0 two back.
    MoveAnimal(d, X, Y, 7);
    EXPECT_EQ(X, 301 + 5 * ax[d]) << d;
    EXPECT_EQ(Y, 200 + 5 * ay[d]) << d;
    EXPECT_EQ(OldX, X) << d;
    EXPECT_EQ(OldY, Y) << d;
  }
}

// Read as two three-bit speeds below bit 6, 82 (01010010) gives 010 and 010, so code 2 and no
// move. 300 acts like eight ones, so 7 and 7 move 5 forward; -5 acts like 0 and moves 2 back.
TEST_F(StepTest, ActionsAfterTheFirstStep) {
  // A weak odour: cap 7.
  const struct {
    int16_t act;
    int16_t dir, x, y;
  } cases[] = {
      {ActStay, 0, 301, 210},  {ActFwd, 0, 301, 205}, {ActBack, 0, 301, 211},
      {ActRight, 1, 301, 210}, {ActLeft, 7, 301, 210},
      {0, 0, 301, 212},        // an unwritten entry: 2 back
      {300, 0, 301, 205},      // above 255 acts as forward
      {-5, 0, 301, 212},       // negative: 2 back, no turn
      {82, 0, 301, 210},       // bit 6 plays no part
  };
  for (const auto& c : cases) {
    Dir = 0;
    X = 301;
    Y = 210;
    // DoStep replaces the odour with a fresh reading, so the cap has to be set again for each
    // case.
    OdorConc = 1e-7;
    DoStep(Dir, X, Y, c.act);
    EXPECT_EQ(Dir, c.dir) << c.act;
    EXPECT_EQ(X, c.x) << c.act;
    EXPECT_EQ(Y, c.y) << c.act;
  }
}

TEST_F(StepTest, StrongOdourSlowsTheForwardStep) {
  OdorConc = 1.0;  // cap 3
  DoStep(Dir, X, Y, ActFwd);
  EXPECT_EQ(Y, 209);
  OdorConc = 1.0;
  DoStep(Dir, X, Y, ActBack);
  EXPECT_EQ(Y, 210);
}

TEST_F(StepTest, TurnKeepsTheCornerAndDrawsTheNewHeading) {
  const auto before = Page();
  OdorConc = 1e-7;
  // Dir is changed without drawing, so the page still shows heading 0 until DoStep turns 7 to 0
  // and draws.
  Dir = 7;
  DoStep(Dir, X, Y, ActRight);
  EXPECT_EQ(Dir, 0);
  EXPECT_EQ(X, 301);
  EXPECT_EQ(Y, 210);
  // Heading 7 then back to 0: the same picture at the same corner again.
  EXPECT_EQ(Page(), before);
  DoStep(Dir, X, Y, ActLeft);
  EXPECT_EQ(Dir, 7);
  EXPECT_NE(Page(), before);
}

TEST_F(StepTest, MoverRedrawsAlsoWhenNothingMoves) {
  const auto before = Page();
  // A code outside 0 to 7 moves nothing, yet the picture of the heading given is drawn.
  MoveRight(2, X, Y, 9);
  EXPECT_EQ(X, 301);
  EXPECT_EQ(Y, 210);
  EXPECT_NE(Page(), before);
  const auto turned = Page();
  MoveUp(0, X, Y, 2);
  EXPECT_EQ(Page(), before);
  MoveRight(2, X, Y, -1);
  EXPECT_EQ(Page(), turned);
}

TEST_F(StepTest, MoveAnimalOffTheHeadingsOnlyClearsTheTouches) {
  const auto before = Page();
  // -1 sets all bits, so the OR below is 0 only if each of the four flags was cleared.
  Touch1 = Touch2 = Touch3 = Touch4 = -1;
  MoveAnimal(8, X, Y, 7);
  MoveAnimal(-1, X, Y, 7);
  EXPECT_EQ(Touch1 | Touch2 | Touch3 | Touch4, 0);
  EXPECT_EQ(X, 301);
  EXPECT_EQ(Y, 210);
  EXPECT_EQ(Page(), before);
}

TEST_F(StepTest, StepClearsTouchesOfThePreviousStep) {
  Touch1 = Touch2 = Touch3 = Touch4 = -1;
  OdorConc = 1e-7;
  PrevOdor = 1e30;
  NutriLvl = 1000;
  HngrThr = SatdThr = 2000;
  // In the open nothing touches: only Hungry and StnActive remain.
  EXPECT_EQ(DoStep(Dir, X, Y, ActStay), 96);
}

// The first row goes 5 left from 175 to 170, is pushed to 171 and returns 96 + 8 = 104, with zone
// 1 touched. In the last, x goes from 423 to 428 and is pushed to 425, y is pushed from 165 to
// 168, and 9 is 8 + 1, zones 1 and 4.
TEST_F(StepTest, StepIntoAWallIsPushedBackAndSensesTheZonesThatTouched) {
  // Bits 3..0 of the code are zones 1..4; the rest stays Hungry and StnActive.
  const struct {
    const char* what;
    int16_t dir, x, y, act;
    int16_t pushed_x, pushed_y;  // where the walls leave the box
    int16_t touch_bits;
  } cases[] = {
      {"forward into the left wall", 6, 175, 100, ActFwd, 171, 100, 8},
      {"back into the bottom wall", 0, 200, 340, ActBack, 200, 340, 2},
      {"forward down the east bay's lower line", 4, 439, 262, ActFwd, 438, 267, 1},
      {"back down that line", 0, 440, 277, ActBack, 439, 278, 4},
      {"forward into the east bay's upper line", 2, 423, 165, ActFwd, 425, 168, 9},
  };
  HngrThr = SatdThr = 2000;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Dir = c.dir;
    X = c.x;
    Y = c.y;
    Touch1 = Touch2 = Touch3 = Touch4 = 0;
    ShowAnimal(Dir, X, Y);
    ASSERT_EQ(X, c.x);
    ASSERT_EQ(Y, c.y);
    ASSERT_EQ(Touch1 | Touch2 | Touch3 | Touch4, 0) << "the start already touches";
    NutriLvl = 1000;
    OdorConc = 1e-7;  // cap 7
    PrevOdor = 1e30;  // no rise
    EXPECT_EQ(DoStep(Dir, X, Y, c.act), 96 + c.touch_bits);
    EXPECT_EQ(Dir, c.dir);
    // The push reaches the caller, and the animal was drawn where it ends.
    EXPECT_EQ(X, c.pushed_x);
    EXPECT_EQ(Y, c.pushed_y);
    EXPECT_EQ(OldX, X);
    EXPECT_EQ(OldY, Y);
  }
}

}  // namespace
