/*
 * Checks the odour strength at the animal's nose: the nose pixel for each heading, the fall with
 * the square of the distance to the station that FeedStn selects, and the extra weakening of
 * sideways offsets. The fixture fills in the picture widths by hand instead of loading a picture
 * file.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "enclosure/odour.h"
#include "enclosure/pictures.h"
#include "setup/shared_state.h"
#include "support/scripted_host.h"

namespace {

class Odour : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    SizeSpriteArrays();
    const int16_t widths[8] = {38, 38, 60, 38, 38, 38, 60, 38};
    for (int d = 0; d < 8; ++d) SprW[d] = widths[d];
    FeedStn = 2;  // centre (415, 375)
  }
  // The odour with heading 0's nose (column 18, row 0) at the station
  // centre plus (dx, dy).
  static double At(int dx, int dy) {
    return OdorAtNose(0, static_cast<int16_t>(415 + dx - 18), static_cast<int16_t>(375 + dy));
  }
};

TEST_F(Odour, NoseLiesAtItsPixelOfEveryHeading) {
  const int column[8] = {18, 36, 59, 36, 19, 1, 0, 1};
  const int row[8] = {0, 1, 18, 47, 60, 47, 18, 1};
  for (int16_t d = 0; d < 8; ++d) {
    int16_t nx = 0, ny = 0;
    GetNosePos(d, 100, 50, nx, ny);
    EXPECT_EQ(nx, 100 + column[d]) << "heading " << d;
    EXPECT_EQ(ny, 50 + row[d]) << "heading " << d;
  }
}

TEST_F(Odour, FallsWithTheSquareOfTheDistance) {
  // The expected value is 0.1 / (4 pi r^2) for r^2 = 1e-18, so a zero distance gives a huge number
  // and not infinity.
  EXPECT_NEAR(At(0, 0) / 7.957747e15, 1, 1e-6) << "the nose on the source stays finite";
  EXPECT_NEAR(At(0, 10) / 7.957747e-5, 1, 1e-6);
  // Pi is taken to ten digits, not to the double's full precision.
  EXPECT_DOUBLE_EQ(At(0, 10), 0.1 / (4 * 3.141592654 * 100));
  EXPECT_NEAR(At(0, -100) / 7.957747e-7, 1, 1e-6);
  FeedStn = 0;
  // Heading 2's nose is at column 59, row 18, so here it lies at (225, 95), ten pixels above
  // station 0's centre.
  EXPECT_NEAR(OdorAtNose(2, 225 - 59, 105 - 18 - 10) / 7.957747e-5, 1, 1e-6)
      << "another station and heading";
}

TEST_F(Odour, HorizontalOffsetWeakensSidewaysDistancesOnly) {
  EXPECT_LT(At(10, 0), At(0, 10));
  // These offsets are all 5 pixels long, so only their sideways share orders them.
  EXPECT_GT(At(0, 5), At(3, 4));
  EXPECT_GT(At(3, 4), At(4, 3));
  EXPECT_GT(At(4, 3), At(5, 0));
  for (int sx : {-1, 1})
    for (int sy : {-1, 1}) {
      EXPECT_EQ(At(3 * sx, 4 * sy), At(3, 4));
      EXPECT_EQ(At(7 * sx, 0), At(7, 0));
    }
}

}  // namespace
