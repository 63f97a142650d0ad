/*
 * Checks how the touch zone lists are sized, read from a file and searched. Block and ZoneFile
 * build the file text, Load sizes the lists and reads it, and Touch clears the four flags, looks
 * up one pixel index and returns them. The remaining tests feed in damaged files and check that
 * each gives a single report and which entries survive.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enclosure/picture_files.h"
#include "enclosure/touch_zones.h"
#include "platform/fault.h"
#include "setup/shared_state.h"
#include "support/scripted_host.h"

namespace {

// Last positions of the lists; headings 4 to 7 repeat 0 to 3.
const int kLast[4][4] = {{91, 37, 78, 37}, {77, 36, 80, 37}, {82, 36, 88, 36}, {76, 37, 78, 36}};

// One block: its count, then the entries first, first + 1, ...
std::string Block(int count, int first = 0) {
  std::string out = std::to_string(count) + "\n";
  // Block(3, 5) gives "3" and then "5,6,7". A count of zero or less gives the count line alone.
  for (int i = 0; i < count; ++i) out += std::to_string(first + i) + (i + 1 < count ? "," : "\n");
  return out;
}

// 32 blocks of one entry each, 100 * (block + 1), but for the given blocks.
std::string ZoneFile(const std::vector<std::pair<int, std::string>>& blocks, int how_many = 32) {
  std::string file;
  for (int b = 0; b < how_many; ++b) {
    // Block b belongs to heading b / 4 and zone b % 4 + 1, so block 5 fills heading 1's zone 2 and
    // holds 600 by default.
    std::string block = Block(1, 100 * (b + 1));
    for (const auto& [index, text] : blocks)
      if (index == b) block = text;
    file += block;
  }
  return file;
}

std::vector<int16_t> Flags() { return {Touch1, Touch2, Touch3, Touch4}; }

class TouchZones : public HostTest {
 protected:
  void Load(const std::string& file) {
    WriteFile("Z.DAT", file);
    // Sizing zeroes the lists, so a second Load in the same test keeps nothing from the first.
    SizeZoneLists();
    ReadZoneLists("Z.DAT");
  }
  // Touch flags after one MarkTouch from cleared flags.
  std::vector<int16_t> Touch(int16_t dir, int16_t index) {
    // MarkTouch does not clear flags, so without this a hit from an earlier call would show up
    // again.
    Touch1 = Touch2 = Touch3 = Touch4 = 0;
    MarkTouch(dir, index);
    return Flags();
  }
};

TEST_F(TouchZones, ListsGetTheirSizesAllZero) {
  // Dirties the first entry of each list, so that the zeros found below must come from
  // SizeZoneLists.
  for (auto& heading : Zone)
    for (auto& list : heading) list[0] = 9;
  SizeZoneLists();
  for (int d = 0; d < 8; ++d)
    for (int k = 0; k < 4; ++k) {
      ASSERT_EQ(Zone[d][k].Upper(), kLast[d % 4][k]) << "heading " << d << ", zone " << k + 1;
      ASSERT_EQ(Zone[d][k][0], 0);
    }
}

TEST_F(TouchZones, LookupsExamineTheScanLengthsOfTheirHeadingsLists) {
  // Zone0_1 full with 1000 to 1091, Zone0_3 also holding 1000, Zone0_4 with
  // no entries (count 0, then -3 for Zone1_1), Zone4_1 with 10 entries.
  Load(ZoneFile({{0, Block(92, 1000)}, {2, Block(1, 1000)}, {3, Block(0)}, {4, Block(-3)},
                 {16, Block(10, 2000)}}) +
       "7,7,7\n");
  // The three sevens behind the last block are left unread and cause no report.
  EXPECT_TRUE(host.faults.empty());

  using F = std::vector<int16_t>;
  EXPECT_EQ(Touch(0, 1000), (F{-1, 0, -1, 0})) << "one pixel in two zones";
  // Zone 1 of heading 0 has positions 0 to 91 but a scan length of 90, so 1089 at position 89 is
  // still found.
  EXPECT_EQ(Touch(0, 1089), (F{-1, 0, 0, 0})) << "position 89, the last one examined";
  EXPECT_EQ(Touch(0, 1090), (F{0, 0, 0, 0})) << "positions 90 and 91 are never examined";
  EXPECT_EQ(Touch(0, 1091), (F{0, 0, 0, 0}));
  EXPECT_EQ(Touch(0, 200), (F{0, -1, 0, 0}));
  // Zone 1 is full with 1000 to 1091 and has no zero left; the other three lists have unfilled
  // positions.
  EXPECT_EQ(Touch(0, 0), (F{0, -1, -1, -1})) << "pixel 0 matches the unfilled positions";
  EXPECT_EQ(Touch(1, 500), (F{0, 0, 0, 0}));
  EXPECT_EQ(Touch(1, 0), (F{-1, -1, -1, -1}));
  EXPECT_EQ(Touch(1, 600), (F{0, -1, 0, 0})) << "a negative count reads no entries";
  EXPECT_EQ(Touch(4, 2009), (F{-1, 0, 0, 0})) << "heading 4 has lists of its own";
  EXPECT_EQ(Touch(4, 1000), (F{0, 0, 0, 0}));
  EXPECT_EQ(Touch(7, 3200), (F{0, 0, 0, -1}));
  // Pixel 0 would match unfilled positions in a real heading, so clear flags show that no list was
  // searched.
  for (int16_t d : {-1, 8}) EXPECT_EQ(Touch(d, 0), (F{0, 0, 0, 0})) << "heading " << d;

  // Flags are only ever set.
  Touch1 = Touch2 = Touch3 = Touch4 = -1;
  MarkTouch(0, 1090);
  EXPECT_EQ(Flags(), (F{-1, -1, -1, -1}));
}

TEST_F(TouchZones, EveryListIsExaminedUpToItsScanLengthAndNoFurther) {
  // All 32 lists full, list b from 100 * (b + 1) on: no entry in two lists.
  std::vector<std::pair<int, std::string>> blocks;
  // The longest list has 92 entries, fewer than the 100 between starting values, so the ranges
  // cannot overlap.
  for (int b = 0; b < 32; ++b)
    blocks.emplace_back(b, Block(kLast[b / 4 % 4][b % 4] + 1, 100 * (b + 1)));
  Load(ZoneFile(blocks));
  ASSERT_TRUE(host.faults.empty());

  using F = std::vector<int16_t>;
  for (int16_t d = 0; d < 8; ++d)
    for (int k = 0; k < 4; ++k) {
      SCOPED_TRACE("heading " + std::to_string(d) + ", zone " + std::to_string(k + 1));
      // The last two positions of every list are never examined.
      const int scan = kLast[d % 4][k] - 1;
      // For heading 0, zone 1 the list starts at 100 and the scan length is 90: 189 must be found
      // and 190 must not.
      const int first = 100 * (4 * d + k + 1);
      F flags(4, 0);
      flags[static_cast<size_t>(k)] = -1;
      EXPECT_EQ(Touch(d, static_cast<int16_t>(first + scan - 1)), flags) << "the last examined";
      EXPECT_EQ(Touch(d, static_cast<int16_t>(first + scan)), F(4, 0)) << "the first not examined";
    }
}

TEST_F(TouchZones, TooLargeCountIsReportedOnceAndWritesNothingPastTheList) {
  host.AnswerNextFault(true);
  // The list holds 92 entries, so 1000 to 1091 are stored. The last three values must still be
  // read, or they would be taken for the next block's count and entries.
  Load(ZoneFile({{0, Block(95, 1000)}}));

  ASSERT_EQ(FaultNumbers(host), std::vector<int>{kSubscriptOutOfRange});
  EXPECT_EQ(Zone[0][0].Upper(), 91);
  EXPECT_EQ(Zone[0][0][91], 1091);
  EXPECT_EQ(Zone[0][1][0], 200) << "the next block still lines up";
  EXPECT_EQ(Zone[7][3][0], 3200);
}

TEST_F(TouchZones, FileEndingEarlyIsReportedOnceAndKeepsTheListsRead) {
  host.AnswerNextFault(true);
  // Only block 31 is absent, which is heading 7's zone 4.
  Load(ZoneFile({}, 31));
  ASSERT_EQ(FaultNumbers(host), std::vector<int>{kInputPastEnd});
  EXPECT_EQ(Zone[7][2][0], 3100);
  EXPECT_EQ(Zone[7][3][0], 0);

  host.faults.clear();
  host.AnswerNextFault(true);
  // Block 5 promises three entries but the file ends after two, so the third position keeps its
  // zero.
  Load(ZoneFile({{5, "3\n1,2"}}, 6));
  ASSERT_EQ(FaultNumbers(host), std::vector<int>{kInputPastEnd});
  EXPECT_EQ(Zone[1][1][1], 2);
  EXPECT_EQ(Zone[1][1][2], 0);

  // Blanks behind the last separator are no number either: still one report.
  host.faults.clear();
  host.AnswerNextFault(true);
  // After 30 blocks the reader expects a count and finds only blanks.
  Load(ZoneFile({}, 30) + "  ");
  ASSERT_EQ(FaultNumbers(host), std::vector<int>{kInputPastEnd});
}

TEST_F(TouchZones, MissingFileAndBadNumbersAreReported) {
  host.AnswerNextFault(true);
  SizeZoneLists();
  ReadZoneLists("NONE.DAT");
  ASSERT_EQ(FaultNumbers(host), std::vector<int>{kFileNotFound});

  host.faults.clear();
  host.AnswerNextFault(true);
  // 40000 does not fit an int16_t, whose largest value is 32767. It is stored as 0 and still takes
  // up its position, so 7 lands at position 1.
  Load(ZoneFile({{0, "2\n40000,7\n"}}));
  ASSERT_EQ(FaultNumbers(host), std::vector<int>{kOverflow});
  EXPECT_EQ(Zone[0][0][0], 0);
  EXPECT_EQ(Zone[0][0][1], 7);
  EXPECT_EQ(Zone[0][1][0], 200);
}

}  // namespace
