// The shipped MOUSE.PIX and ZOLKIMAG.DAT against the rules the program relies on.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "enclosure/picture_files.h"
#include "enclosure/pictures.h"
#include "enclosure/touch_zones.h"
#include "setup/shared_state.h"
#include "support/scripted_host.h"

namespace {

// Scan lengths per heading and zone; headings 4 to 7 repeat 0 to 3.
const int kScan[4][4] = {{90, 36, 77, 36}, {76, 35, 79, 36}, {81, 35, 87, 35}, {75, 36, 77, 35}};
// Pixel index of the nose per heading, counted row by row: row * width + column.
const int kNose[8] = {18, 74, 1139, 1822, 2299, 1787, 1080, 39};
// One step forward per heading as (x, y), with y growing downwards: heading 0 is up, and each next
// one turns 45 degrees clockwise.
const int kForward[8][2] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};

class ShippedData : public HostTest {
 protected:
  // The files are copied in before they are read, and the arrays are sized before the readers fill
  // them.
  void SetUp() override {
    HostTest::SetUp();
    CopyDataFiles();
    SizeSpriteArrays();
    SizeZoneLists();
    ReadZoneLists("ZOLKIMAG.DAT");
    InitSprites("MOUSE.PIX", 301, 210);
    // The counts of the 32 blocks, straight from the file.
    std::string text = ReadFile("ZOLKIMAG.DAT");
    // Commas become spaces so that >> can read the numbers one after another.
    for (char& c : text)
      if (c == ',') c = ' ';
    std::istringstream in(text);
    for (int b = 0; b < 32; ++b) {
      // If the file ends early, n stays -1, no entries are skipped, and the zone test rejects the
      // count as below 1.
      int n = -1;
      in >> n;
      counts.push_back(n);
      for (int i = 0, skip; i < n; ++i) in >> skip;
    }
  }
  // One count per block, at 4 * heading + zone index: heading 5, zone 3 is block 22.
  std::vector<int> counts;
};

TEST_F(ShippedData, ReadWithoutFaultAndTheBuildLeavesNothingBehind) {
  EXPECT_TRUE(host.faults.empty());
  for (int colour : PageSnapshot()) ASSERT_EQ(colour, 0) << "a fill ran out of a picture";
}

TEST_F(ShippedData, PicturesMeetTheLimitsAndEncloseTheFillPoint) {
  for (int d = 0; d < 8; ++d) {
    SCOPED_TRACE("heading " + std::to_string(d));
    const int w = SprW[d], h = SprH[d];
    EXPECT_LE(w * h, 2319);
    // The box is one pixel wider and higher than the sprite, with each row rounded up to a
    // multiple of eight: w = 40 gives 41 pixels and 48 / 8 = 6 units.
    EXPECT_LE((h + 1) * ((w + 1 + 7) / 8), 312);
    EXPECT_EQ(Mask[d][0], 0) << "pixel 0 is blank";
    for (int i = 0; i < w * h; ++i) ASSERT_TRUE(Mask[d][i] == 0 || Mask[d][i] == 1) << i;
    EXPECT_EQ(BoxPixel(Img[d], 24, 27), 8) << "the fill point is inside the outline";
    // The extra column w and row h must stay blank; both loops include the corner they share.
    for (int c = 0; c <= w; ++c) ASSERT_EQ(BoxPixel(Img[d], c, h), 0);
    for (int r = 0; r <= h; ++r) ASSERT_EQ(BoxPixel(Img[d], w, r), 0);
  }
}

TEST_F(ShippedData, NoseIsTheTipOfEveryHeading) {
  for (int d = 0; d < 8; ++d) {
    SCOPED_TRACE("heading " + std::to_string(d));
    const int w = SprW[d], h = SprH[d];
    ASSERT_LT(kNose[d], w * h);
    ASSERT_EQ(Mask[d][kNose[d]], 1);
    // Projects a pixel onto the heading, so a larger value lies further forward. For heading 1,
    // column 10 and row 2 give 10 - 2 = 8. The strict comparison below allows no second pixel
    // level with the nose.
    auto ahead = [&](int i) { return (i % w) * kForward[d][0] + (i / w) * kForward[d][1]; };
    for (int i = 0; i < w * h; ++i) {
      if (Mask[d][i] != 0 && i != kNose[d]) {
        ASSERT_LT(ahead(i), ahead(kNose[d])) << "pixel " << i;
      }
    }
  }
}

TEST_F(ShippedData, ZonesSplitTheWholeRimIntoHeadFlanksAndRear) {
  for (int d = 0; d < 8; ++d) {
    SCOPED_TRACE("heading " + std::to_string(d));
    const int w = SprW[d], h = SprH[d];
    const int fx = kForward[d][0], fy = kForward[d][1];
    const int nose_x = kNose[d] % w, nose_y = kNose[d] / w;
    std::map<int, int> zone_of;
    for (int k = 0; k < 4; ++k) {
      const int n = counts[static_cast<size_t>(4 * d + k)];
      ASSERT_GE(n, 1);
      ASSERT_LE(n, kScan[d % 4][k]) << "zone " << k + 1 << ": entries past the scan are dead";
      for (int p = 0; p < n; ++p) {
        const int i = Zone[d][k][p];
        ASSERT_TRUE(i > 0 && i < w * h && Mask[d][i] == 1) << "zone " << k + 1 << " entry " << i;
        // emplace refuses a pixel already present, so this also catches one listed twice in the
        // same zone.
        ASSERT_TRUE(zone_of.emplace(i, k + 1).second) << "pixel " << i << " in two zones";
        // Zone 2 lies on the animal's right of its axis, zone 4 on its left.
        const int side = (i % w - nose_x) * -fy + (i / w - nose_y) * fx;
        // For heading 0 the side is the column offset from the nose, positive to the right; for
        // heading 2 it is the row offset, positive downwards. A pixel on the axis gives 0 and may
        // only be in zone 1 or 3.
        if (k == 1) {
          ASSERT_GT(side, 0) << "pixel " << i;
        } else if (k == 3) {
          ASSERT_LT(side, 0) << "pixel " << i;
        }
      }
    }
    // A nose in no zone reads as 0 here and fails too.
    EXPECT_EQ(zone_of[kNose[d]], 1) << "the nose is in the head zone";
    // Every outline pixel next to the outside belongs to a zone.
    auto outside = [&](int c, int r) {
      // The bounds are tested first, so BoxPixel is not asked for a place beyond the sprite.
      return c < 0 || r < 0 || c >= w || r >= h || BoxPixel(Img[d], c, r) == 0;
    };
    for (int i = 0; i < w * h; ++i) {
      const int c = i % w, r = i / w;
      // Only the four straight neighbours count; a pixel that touches the outside just at a corner
      // needs no zone.
      if (Mask[d][i] == 1 &&
          (outside(c - 1, r) || outside(c + 1, r) || outside(c, r - 1) || outside(c, r + 1))) {
        ASSERT_TRUE(zone_of.count(i)) << "rim pixel " << i << " in no zone";
      }
    }
  }
}

}  // namespace
