/*
 * Draws the enclosure and checks the page pixel by pixel against a model built here: the outline
 * walked from its corners, the floor found by counting edge crossings, and circles around the
 * stations. The lighting test compares whole-page snapshots. The start-up test runs the scripted
 * start-up, then repeats its steps on fresh state and compares the pages and tables of both runs.
 * Lighting, dimming and position calls all act on the station held in FeedStn.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "enclosure/picture_files.h"
#include "enclosure/pictures.h"
#include "enclosure/scene.h"
#include "enclosure/touch_zones.h"
#include "platform/host.h"
#include "platform/program.h"
#include "platform/screen.h"
#include "setup/shared_state.h"
#include "setup/start_up.h"
#include "support/scripted_host.h"
#include "support/start_scene.h"

namespace {

// The closed outline, corner by corner.
const std::vector<std::pair<int, int>> kOutline = {
    {170, 80},  {260, 80},  {320, 20},  {380, 80},  {470, 80},  {470, 170},
    {540, 240}, {470, 310}, {470, 400}, {380, 400}, {320, 460}, {260, 400},
    {170, 400}, {170, 310}, {100, 240}, {170, 170},
};
// Indexed by station number, clockwise from the top left. Each mark below lies 15 pixels from its
// centre towards the middle of the room, for example row 105 to row 120.
const int kCentres[4][2] = {{225, 105}, {415, 105}, {415, 375}, {225, 375}};
const int kMarks[4][2] = {{225, 120}, {415, 120}, {415, 360}, {225, 360}};

// Every pixel of the 16 segments (all level, upright or at 45 degrees).
std::set<std::pair<int, int>> OutlinePixels() {
  std::set<std::pair<int, int>> pixels;
  for (size_t i = 0; i < kOutline.size(); ++i) {
    auto [x, y] = kOutline[i];
    const auto [x2, y2] = kOutline[(i + 1) % kOutline.size()];
    // One step along the segment, each part -1, 0 or 1: from (260, 80) to (320, 20) it is (1, -1),
    // taken 60 times. A segment at another slope would step past its end and the loop would not
    // stop.
    const int dx = (x2 > x) - (x2 < x), dy = (y2 > y) - (y2 < y);
    for (;; x += dx, y += dy) {
      pixels.insert({x, y});
      if (x == x2 && y == y2) break;
    }
  }
  return pixels;
}

// Whether a point off the outline lies inside it.
bool Inside(int x, int y) {
  bool in = false;
  for (size_t i = 0, j = kOutline.size() - 1; i < kOutline.size(); j = i++) {
    const auto [xi, yi] = kOutline[i];
    const auto [xj, yj] = kOutline[j];
    // An edge counts only if its ends fall on different sides of row y, an end on the row itself
    // counting with those above. This skips level edges, which would divide by zero below, and
    // counts a shared corner once: on row 240 only the lower of the two edges meeting at (100,
    // 240) counts.
    if ((yi > y) == (yj > y)) continue;
    // Flips for each edge crossed to the right of the point. From (300, 200) only the crossing at
    // x = 500 lies to the right, so one flip leaves it inside.
    if (x < xj + static_cast<double>(xi - xj) * (y - yj) / (yi - yj)) in = !in;
  }
  return in;
}

bool Near(int x, int y, const int (&points)[4][2], int radius) {
  for (const auto& p : points)
    if ((x - p[0]) * (x - p[0]) + (y - p[1]) * (y - p[1]) <= radius * radius) return true;
  return false;
}

// The finished pictures and the zone lists, element by element.
std::vector<std::vector<int16_t>> PictureAndZoneTables() {
  std::vector<std::vector<int16_t>> tables;
  auto add = [&](const Table<int16_t>& t) { tables.emplace_back(t.data(), t.data() + t.Size()); };
  for (const auto& t : Img) add(t);
  for (const auto& heading : Zone)
    for (const auto& t : heading) add(t);
  return tables;
}

class Scene : public HostTest {
 protected:
  // The start-up's steps from the walls to the lit station.
  void DrawScene(int16_t station) {
    CopyDataFiles();
    DrawStartScene(station);
  }
};

TEST_F(Scene, HoldsOutlineFloorStationsAndOneLitDiscAndNoAnimal) {
  DrawScene(2);
  ASSERT_TRUE(host.faults.empty());
  const auto outline = OutlinePixels();
  for (int y = 0; y < kPageHeight; ++y)
    for (int x = 0; x < kPageWidth; ++x) {
      // The stations and marks are left out here and sampled pixel by pixel below.
      if (Near(x, y, kCentres, 9) || Near(x, y, kMarks, 4)) continue;
      // The outline is looked up first because Inside gives no reliable answer for points on the
      // line.
      const int expected = outline.count({x, y}) ? 15 : Inside(x, y) ? 7 : 0;
      ASSERT_EQ(PagePixel(x, y), expected) << "at " << x << ", " << y;
    }
  for (int s = 0; s < 4; ++s) {
    SCOPED_TRACE("station " + std::to_string(s));
    const int cx = kCentres[s][0], cy = kCentres[s][1];
    EXPECT_EQ(PagePixel(cx, cy), s == 2 ? 15 : 8);
    EXPECT_EQ(PagePixel(cx + 2, cy), s == 2 ? 15 : 8);
    EXPECT_EQ(PagePixel(cx - 3, cy), 7) << "inner ring";
    EXPECT_EQ(PagePixel(cx, cy + 5), 8) << "between the rings";
    EXPECT_EQ(PagePixel(cx + 8, cy), 15) << "outer ring";
    EXPECT_EQ(PagePixel(cx, cy - 9), 7) << "floor outside";
    EXPECT_EQ(PagePixel(kMarks[s][0], kMarks[s][1]), 15) << "mark";
    EXPECT_EQ(PagePixel(kMarks[s][0] + 3, kMarks[s][1]), 15) << "mark's ring";
  }
  // The saved background is plain floor.
  for (int r = 0; r <= 61; ++r)
    for (int c = 0; c <= 38; ++c) ASSERT_EQ(BoxPixel(BgBuf, c, r), 7);
}

TEST_F(Scene, LightingAndDimmingRepaintOnlyTheInnerDiscs) {
  DrawScene(0);
  const std::vector<int> lit0 = PageSnapshot();
  LightStation();
  EXPECT_EQ(PageSnapshot(), lit0) << "lighting a lit station";

  // DimStation must come before FeedStn changes, since it dims the current station; the other way
  // round, station 0 would stay lit.
  DimStation();
  FeedStn = 3;
  LightStation();
  const std::vector<int> lit3 = PageSnapshot();
  for (int y = 0; y < kPageHeight; ++y)
    for (int x = 0; x < kPageWidth; ++x) {
      const size_t i = static_cast<size_t>(y * kPageWidth + x);
      if (lit3[i] == lit0[i]) continue;
      // Radius 3 covers the inner disc only, so a change to the outer ring, 8 pixels out, would
      // fail here.
      ASSERT_TRUE(Near(x, y, kCentres, 3)) << "changed at " << x << ", " << y;
    }
  EXPECT_EQ(PagePixel(225, 105), 8);
  EXPECT_EQ(PagePixel(225, 375), 15);

  // Stations outside 0 to 3 must paint nothing and leave the caller's position variables as they
  // were.
  for (int16_t bad : {-1, 4}) {
    FeedStn = bad;
    LightStation();
    DimStation();
    int16_t sx = 11, sy = 12;
    GetStationPos(sx, sy);
    EXPECT_EQ(sx, 11);
    EXPECT_EQ(sy, 12);
  }
  EXPECT_EQ(PageSnapshot(), lit3);
}

// The start-up itself, with an operator who keeps every default, leaves what
// its steps leave one by one plus the animal at the start: the pictures were
// captured on black and the saved background is floor.
TEST_F(Scene, StartUpLeavesTheSceneOfItsStepsAndTheAnimalAtTheStart) {
  CopyDataFiles();
  char program[] = "quorvale", memory[] = "/mem.dat";
  char* argv[] = {program, memory};
  SetCommandArgs(2, argv);
  SetRandomSource([] { return 0.6f; });  // station 2
  host.Key('k');
  host.Type("\r\ry\r");
  int16_t Dir = 9, X = 9, Y = 9;
  StartUp(Dir, X, Y);
  // Keys left over would mean that the start-up asked for less input than the script supplies.
  ASSERT_TRUE(host.ScriptDone());
  ASSERT_TRUE(host.faults.empty());
  // Both results are copied out now because the second run below rebuilds the same page and
  // tables.
  const std::vector<int> page = PageSnapshot();
  const std::vector<std::vector<int16_t>> tables = PictureAndZoneTables();

  CreateSharedState();
  ResetPlatform();
  OpenScreen();
  DrawScene(2);
  int16_t x = 301, y = 210;
  ShowAnimal(0, x, y);
  const std::vector<int> steps = PageSnapshot();
  // Rows 1, 2 and 28 of the text grid hold the status.
  for (int py = 0; py < kPageHeight; ++py) {
    // Text rows are 16 pixels high, so rows 1 and 2 cover pixel rows 0 to 31 and row 28 starts at
    // 27 * 16 = 432.
    if (py < 32 || (py >= 432 && py < 448)) continue;
    for (int px = 0; px < kPageWidth; ++px) {
      const size_t i = static_cast<size_t>(py * kPageWidth + px);
      ASSERT_EQ(page[i], steps[i]) << "at " << px << ", " << py;
    }
  }
  EXPECT_TRUE(PictureAndZoneTables() == tables);
}

TEST_F(Scene, StationPositions) {
  for (int16_t s = 0; s < 4; ++s) {
    FeedStn = s;
    int16_t sx = 0, sy = 0;
    GetStationPos(sx, sy);
    EXPECT_EQ(sx, kCentres[s][0]);
    EXPECT_EQ(sy, kCentres[s][1]);
  }
}

}  // namespace
