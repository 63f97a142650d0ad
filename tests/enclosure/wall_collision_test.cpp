#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "enclosure/pictures.h"
#include "enclosure/touch_zones.h"
#include "enclosure/wall_collision.h"
#include "setup/shared_state.h"
#include "support/scripted_host.h"
#include "support/start_scene.h"

namespace {

struct WallCase {
  const char* what;
  int16_t x, y, px, py;   // box corner and pixel
  int16_t new_x, new_y;  // the corner afterwards
  bool hit;
};

// Corners lie up and left of their pixels unless a case is about the corner.
const WallCase kWallCases[] = {
    {"top wall's left end", 160, 70, 170, 80, 160, 71, true},
    {"top wall at its opening", 249, 70, 259, 80, 249, 71, true},
    {"far above the top wall", 190, 10, 200, 60, 190, 31, true},
    {"right wall", 460, 110, 470, 120, 459, 110, true},
    {"right wall meets the top: the top wall first", 460, 70, 470, 80, 460, 71, true},
    {"right wall meets the bottom: the bottom wall first", 460, 390, 470, 400, 460, 389, true},
    {"left wall", 160, 340, 170, 350, 161, 340, true},
    {"bottom wall", 190, 390, 200, 400, 190, 389, true},
    {"north bay, left line", 290, 30, 300, 40, 291, 31, true},
    {"north bay, right line", 320, 20, 330, 30, 319, 21, true},
    {"north bay apex", 310, 10, 320, 20, 311, 11, true},
    {"east bay, upper line", 490, 190, 500, 200, 489, 191, true},
    {"east bay, lower line", 490, 270, 500, 280, 489, 269, true},
    {"east bay apex: only the outer box", 530, 230, 540, 240, 529, 230, true},
    {"south bay, left line", 290, 430, 300, 440, 291, 429, true},
    {"south bay, right line", 340, 420, 350, 430, 339, 419, true},
    {"west bay, upper line", 140, 180, 150, 190, 141, 181, true},
    {"west bay, lower line", 140, 280, 150, 290, 141, 279, true},
    {"west bay apex: only the outer box", 90, 230, 100, 240, 91, 230, true},
    {"outside the top right corner: vertical push only", 490, 40, 500, 50, 490, 71, true},
    {"box corner above and left of the room", 165, 75, 200, 100, 171, 81, true},
    {"box corner above and right of the room", 475, 75, 480, 250, 464, -94, true},
    {"below the bottom left corner", 150, 410, 160, 420, 171, 389, true},
    {"below and right of the bottom right corner", 570, 410, 580, 420, 459, 389, true},
    {"bay meets the room at (170, 170)", 160, 160, 170, 170, 160, 160, false},
    {"bay meets the room at (470, 170)", 460, 160, 470, 170, 460, 160, false},
    {"bay meets the room at (170, 310)", 160, 300, 170, 310, 160, 300, false},
    {"bay meets the room at (470, 310)", 460, 300, 470, 310, 460, 300, false},
    {"room", 290, 190, 300, 200, 290, 190, false},
    {"east bay's inside on row 240", 490, 230, 500, 240, 490, 230, false},
    {"north bay's inside", 310, 40, 320, 50, 310, 40, false},
};

TEST(WallCollision, CheckWallsHitsAndPushesCaseByCase) {
  for (const WallCase& c : kWallCases) {
    int16_t x = c.x, y = c.y, hit = 7;
    CheckWalls(x, y, c.px, c.py, hit);
    EXPECT_EQ(hit, c.hit ? -1 : 0) << c.what;
    EXPECT_EQ(x, c.new_x) << c.what;
    EXPECT_EQ(y, c.new_y) << c.what;
  }
}

// Rows 21 and 459 of the outer box are never reached through CheckWalls: a
// pixel that far up or down is caught by an earlier test.
TEST(WallCollision, OuterBoxRowsPushOntoTheFirstRowInside) {
  int16_t x = 0, y = 0;
  EXPECT_EQ(CheckOuterBox(x, y, 300, 15), -1);
  EXPECT_EQ(y, 6);
  x = 0, y = 0;
  EXPECT_EQ(CheckOuterBox(x, y, 300, 470), -1);
  EXPECT_EQ(y, -11);
  EXPECT_EQ(x, 0);
}

class Collide : public HostTest {
 protected:
  // A picture of w x h pixels, all 0, with the given values.
  void Picture(int16_t w, int16_t h, std::initializer_list<std::pair<int, int16_t>> pixels) {
    SizeSpriteArrays();
    SizeZoneLists();
    SprW[0] = w;
    SprH[0] = h;
    for (const auto& [index, value] : pixels) Mask[0][index] = value;
  }
};

TEST_F(Collide, PictureInsideTheRoomStaysAndFeelsNothing) {
  Picture(10, 10, {});
  for (int i = 0; i < 100; ++i) Mask[0][i] = 1;
  Zone[0][0][0] = 5;
  int16_t x = 300, y = 200;
  CollideSprite(0, x, y);
  EXPECT_EQ(x, 300);
  EXPECT_EQ(y, 200);
  EXPECT_EQ(Touch1, 0);
}

TEST_F(Collide, OnePassPushesPixelByPixelAndReportsEachHit) {
  // Pixels (1, 0), (2, 3), (35, 5), (35, 6) and (39, 9) of a 40 x 10 picture.
  Picture(40, 10, {{1, 2}, {122, 1}, {235, -1}, {275, 1}, {399, 1}});
  Zone[0][0][0] = 1;
  Zone[0][1][0] = 235;
  Zone[0][2][0] = 275;
  Zone[0][3][0] = 122;
  Zone[0][3][1] = 399;
  int16_t x = 439, y = 70;

  CollideSprite(0, x, y);

  // (440, 70) goes to row 81, so that (441, 84) is inside; (474, 86) goes to
  // column 469, so that (469, 87) is inside; the last, (473, 90), goes to
  // column 469 again. Pixel 0 lies in the wall but is blank: reported, it
  // would match the unfilled positions of all four lists.
  EXPECT_EQ(y, 81);
  EXPECT_EQ(x, 430);
  EXPECT_EQ(Touch1, -1);
  EXPECT_EQ(Touch2, -1);
  EXPECT_EQ(Touch3, 0);
  EXPECT_EQ(Touch4, -1);
}

TEST_F(Collide, BoxCornerAboveTheTopLeftCornerMovesToTheRoomsCorner) {
  Picture(40, 30, {{25 * 40 + 35, 1}});
  Zone[0][2][0] = 25 * 40 + 35;
  int16_t x = 165, y = 75;
  CollideSprite(0, x, y);
  EXPECT_EQ(x, 171);
  EXPECT_EQ(y, 81);
  EXPECT_EQ(Touch3, -1);
}

TEST_F(Collide, HeadingWithoutPictureTestsNothing) {
  Picture(10, 10, {{0, 1}});
  int16_t x = 0, y = 0;
  CollideSprite(8, x, y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  EXPECT_TRUE(host.faults.empty());
}

enum class Wall { kLeft, kRight, kTop, kBottom };

struct HeadingCase {
  int16_t dir;
  Wall wall;
  int zone;  // zone of the heading's first outermost pixel on that side
};

// Heading 0's picture, at the same corner, would be pushed by another amount
// or not at all in every one of these.
const HeadingCase kHeadingCases[] = {
    {1, Wall::kLeft, 4}, {2, Wall::kRight, 1}, {3, Wall::kTop, 3},  {4, Wall::kBottom, 1},
    {5, Wall::kTop, 3},  {6, Wall::kLeft, 1},  {7, Wall::kRight, 2},
};

class ShippedPictures : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    CopyDataFiles();
    DrawStartScene(0);
  }
};

TEST_F(ShippedPictures, EveryHeadingMeetsTheWallsWithItsOwnMaskWidthAndZones) {
  ASSERT_TRUE(host.faults.empty());
  for (const HeadingCase& c : kHeadingCases) {
    const int d = c.dir, w = SprW[d];
    SCOPED_TRACE("heading " + std::to_string(d));
    int left = w, right = -1, top = SprH[d], bottom = -1;
    for (int i = 0; i < w * SprH[d]; ++i) {
      if (Mask[d][i] == 0) continue;
      left = std::min(left, i % w);
      right = std::max(right, i % w);
      top = std::min(top, i / w);
      bottom = std::max(bottom, i / w);
    }
    // Its outermost pixels on the wall line, on stretches of wall that no bay
    // or corner test reaches for a picture of up to 60 x 61: the first of
    // them pushes the box back by one, the others then lie inside.
    int16_t x = 180, y = 90;
    int dx = 0, dy = 0;
    switch (c.wall) {
      case Wall::kLeft: x = static_cast<int16_t>(170 - left), dx = 1; break;
      case Wall::kRight: x = static_cast<int16_t>(470 - right), dx = -1; break;
      case Wall::kTop: y = static_cast<int16_t>(80 - top), dy = 1; break;
      case Wall::kBottom: y = static_cast<int16_t>(400 - bottom), dy = -1; break;
    }
    const int new_x = x + dx, new_y = y + dy;
    Touch1 = Touch2 = Touch3 = Touch4 = 0;
    CollideSprite(c.dir, x, y);
    EXPECT_EQ(x, new_x);
    EXPECT_EQ(y, new_y);
    std::vector<int16_t> flags(4, 0);
    flags[static_cast<size_t>(c.zone - 1)] = -1;
    EXPECT_EQ((std::vector<int16_t>{Touch1, Touch2, Touch3, Touch4}), flags);
  }
}

}  // namespace
