#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enclosure/picture_files.h"
#include "enclosure/pictures.h"
#include "enclosure/touch_zones.h"
#include "platform/fault.h"
#include "platform/screen.h"
#include "setup/shared_state.h"
#include "support/scripted_host.h"

namespace {

// Two small pictures whose rings enclose the fill point (column 24, row 27);
// the larger one also has a pixel of value 2 at column 5, row 5.
const std::vector<std::string> kLarge = RingPicture(30, 32, 20, 24, 28, 30, {{5, 5, '2'}});
const std::vector<std::string> kSmall = RingPicture(27, 29, 22, 25, 26, 28);

bool InRing(int c, int r, int c1, int r1, int c2, int r2) {
  return c >= c1 && c <= c2 && r >= r1 && r <= r2 && (c == c1 || c == c2 || r == r1 || r == r2);
}
bool InsideRing(int c, int r, int c1, int r1, int c2, int r2) {
  return c > c1 && c < c2 && r > r1 && r < r2;
}

// The finished picture's colour at (c, r) of its box: outline 7, body 8, else 0.
int LargeColour(int c, int r) {
  return InRing(c, r, 20, 24, 28, 30) ? 7 : InsideRing(c, r, 20, 24, 28, 30) ? 8 : 0;
}
int SmallColour(int c, int r) {
  return InRing(c, r, 22, 25, 26, 28) ? 7 : InsideRing(c, r, 22, 25, 26, 28) ? 8 : 0;
}

class Pictures : public HostTest {
 protected:
  // Headings 0, 2, 4, 6 get the large picture, the others the small one.
  static std::string EightPictures() {
    std::string file;
    for (int d = 0; d < 8; ++d) file += PictureRecord(d % 2 ? kSmall : kLarge);
    return file;
  }

  void Build(const std::string& file) {
    WriteFile("T.PIX", file);
    SizeSpriteArrays();
    SizeZoneLists();
    InitSprites("T.PIX", 301, 210);
  }

  // Paints a background and makes it the one saved under the animal at (x, y).
  void Background(int colour, int16_t x, int16_t y) {
    PaintBox(190, 40, 360, 260, colour);
    OldX = x;
    OldY = y;
    SaveBackground(0, x, y, -1);
  }
};

TEST_F(Pictures, BuildKeepsSizesMasksAndFinishedBoxesAndLeavesTheSpotBlack) {
  Build(EightPictures());

  EXPECT_TRUE(host.faults.empty());
  EXPECT_EQ(BgBuf.Upper(), 625);
  EXPECT_EQ(SprW.Upper(), 8);
  EXPECT_EQ(SprH.Upper(), 8);
  EXPECT_EQ(SprW[8], 0);
  EXPECT_EQ(OldX, 301);
  EXPECT_EQ(OldY, 210);
  for (int d = 0; d < 8; ++d) {
    SCOPED_TRACE("heading " + std::to_string(d));
    EXPECT_EQ(Img[d].Upper(), 625);
    EXPECT_EQ(Mask[d].Upper(), 2318);
    const auto& rows = d % 2 ? kSmall : kLarge;
    const int w = static_cast<int>(rows[0].size()), h = static_cast<int>(rows.size());
    ASSERT_EQ(SprW[d], w);
    ASSERT_EQ(SprH[d], h);
    for (int r = 0; r < h; ++r)
      for (int c = 0; c < w; ++c)
        ASSERT_EQ(Mask[d][r * w + c], rows[r][c] == '#' ? 1 : rows[r][c] == '2' ? 2 : 0);
    // The box is one column and one row larger than the picture.
    ASSERT_EQ(Img[d][0], w + 1);
    ASSERT_EQ(Img[d][1], h + 1);
    for (int r = 0; r <= h; ++r)
      for (int c = 0; c <= w; ++c)
        ASSERT_EQ(BoxPixel(Img[d], c, r), d % 2 ? SmallColour(c, r) : LargeColour(c, r))
            << "column " << c << ", row " << r;
  }
  for (int colour : PageSnapshot()) ASSERT_EQ(colour, 0);
}

TEST_F(Pictures, XorDrawingFollowsTheColourTable) {
  Build(EightPictures());
  const struct {
    int background, outline, body;
  } cases[] = {{7, 0, 15}, {8, 15, 0}, {15, 8, 7}, {0, 7, 8}};
  for (const auto& c : cases) {
    SCOPED_TRACE("background " + std::to_string(c.background));
    int16_t x = 250, y = 180;
    Background(c.background, x, y);
    ShowAnimal(0, x, y);
    EXPECT_EQ(PagePixel(250 + 20, 180 + 24), c.outline);
    EXPECT_EQ(PagePixel(250 + 24, 180 + 27), c.body);
    EXPECT_EQ(PagePixel(250 + 5, 180 + 5), c.background) << "a value 2 is not drawn";
    EXPECT_EQ(PagePixel(250 + 30, 180 + 32), c.background) << "the box's extra corner";
  }
  EXPECT_TRUE(host.faults.empty());
}

TEST_F(Pictures, TurnAndMoveEraseTheOldPicturesWholeBox) {
  Build(EightPictures());
  int16_t x = 250, y = 180;
  Background(7, x, y);
  ShowAnimal(0, x, y);
  ShowAnimal(1, x, y);  // turned in place: the new picture is smaller
  for (int r = 0; r <= 32; ++r)
    for (int c = 0; c <= 30; ++c) {
      const int expected = (c <= 27 && r <= 29) ? 7 ^ SmallColour(c, r) : 7;
      ASSERT_EQ(PagePixel(250 + c, 180 + r), expected) << "column " << c << ", row " << r;
    }

  x = 290;
  ShowAnimal(1, x, y);
  EXPECT_EQ(OldX, 290);
  for (int r = 0; r <= 32; ++r)
    for (int c = 0; c < 40; ++c) ASSERT_EQ(PagePixel(250 + c, 180 + r), 7);
  EXPECT_EQ(PagePixel(290 + 22, 180 + 25), 0);
  EXPECT_TRUE(host.faults.empty());
}

TEST_F(Pictures, ShowAnimalDrawsWhereTheWallsPutIt) {
  Build(EightPictures());
  int16_t x = 200, y = 50;  // the value-2 pixel at (205, 55) lies beyond the top wall
  Background(7, 200, 76);
  ShowAnimal(0, x, y);
  EXPECT_EQ(x, 200);
  EXPECT_EQ(y, 76);
  EXPECT_EQ(OldX, 200);
  EXPECT_EQ(OldY, 76);
  EXPECT_EQ(PagePixel(200 + 20, 76 + 24), 0);
  EXPECT_EQ(PagePixel(200 + 24, 76 + 27), 15);
}

TEST_F(Pictures, MissingFileIsReportedAndDrawingStillWorks) {
  host.AnswerNextFault(true);
  SizeSpriteArrays();
  InitSprites("T.PIX", 301, 210);
  ASSERT_EQ(FaultNumbers(host), std::vector<int>{kFileNotFound});
  for (int d = 0; d < 8; ++d) EXPECT_EQ(SprW[d], 0);
  EXPECT_EQ(OldX, 301);

  // With no pictures there is nothing to draw, and nothing more to report.
  SaveBackground(0, 301, 210, -1);
  int16_t x = 250, y = 180;
  ShowAnimal(0, x, y);
  EXPECT_EQ(host.faults.size(), 1u);
  for (int colour : PageSnapshot()) ASSERT_EQ(colour, 0);
}

TEST_F(Pictures, FileCutShortIsReportedOnceAndKeepsWhatWasRead) {
  std::string file = PictureRecord(kLarge) + "29\n27\n";
  for (int i = 0; i < 27 * 26; ++i) file += (kSmall[i / 27][i % 27] == '#' ? "1\n" : "0\n");
  host.AnswerNextFault(true);
  Build(file);

  ASSERT_EQ(FaultNumbers(host), std::vector<int>{kInputPastEnd});
  EXPECT_EQ(Img[0][0], 31) << "the complete picture is built";
  EXPECT_EQ(SprH[1], 29);
  EXPECT_EQ(Mask[1][25 * 27 + 22], 1) << "values read before the end are kept";
  EXPECT_EQ(Img[1][0], 0) << "the picture cut short is not built";
  EXPECT_EQ(SprH[2], 0);
  for (int colour : PageSnapshot()) ASSERT_EQ(colour, 0);
}

TEST_F(Pictures, OverflowReadsAsZeroAndTheBuildGoesOn) {
  std::string file = "32\n30\n";
  // The record of the large picture, one value a line, with two big values.
  const std::string record = PictureRecord(kLarge);
  for (int i = 0; i < 30 * 32; ++i) {
    const char v = record[6 + 2 * i];  // after "32\n30\n", each value is one digit and a separator
    file += i == 3 ? "32767" : i == 4 ? "32768" : std::string(1, v);
    file += "\n";
  }
  for (int d = 1; d < 8; ++d) file += PictureRecord(kSmall);
  host.AnswerNextFault(true);
  Build(file);

  ASSERT_EQ(FaultNumbers(host), std::vector<int>{kOverflow});
  EXPECT_EQ(Mask[0][3], 32767);
  EXPECT_EQ(Mask[0][4], 0);
  EXPECT_EQ(BoxPixel(Img[7], 24, 27), 8);
}

TEST_F(Pictures, TooManyValuesAreReportedOnceAndTheNextPictureStillLinesUp) {
  std::string file = PictureRecord(kLarge) +
                     PictureRecord(std::vector<std::string>(50, std::string(50, '.')));
  for (int d = 2; d < 8; ++d) file += PictureRecord(kSmall);
  for (int i = 0; i < 3; ++i) host.AnswerNextFault(true);
  Build(file);

  // The 51 x 51 box fits no buffer: its save and its capture are refused.
  EXPECT_EQ(FaultNumbers(host),
            (std::vector<int>{kIllegalFunctionCall, kSubscriptOutOfRange, kIllegalFunctionCall}));
  EXPECT_EQ(Mask[1].Upper(), 2318);
  EXPECT_EQ(SprH[2], 29);
  EXPECT_EQ(SprW[2], 27);
  EXPECT_EQ(Mask[2][25 * 27 + 22], 1);
  EXPECT_EQ(BoxPixel(Img[2], 24, 27), 8);
}

TEST_F(Pictures, BoxReachingPastThePageIsRefusedAndNothingIsDrawn) {
  Build(EightPictures());
  host.AnswerNextFault(true);
  host.AnswerNextFault(true);
  const std::vector<int> before = PageSnapshot();
  const Table<int16_t> saved = BgBuf;

  DrawSprite(0, 609, 447);  // the box ends on column 639, row 479
  EXPECT_TRUE(host.faults.empty());
  DrawSprite(0, 609, 447);  // and XOR takes it away again
  DrawSprite(0, 610, 447);
  SaveBackground(0, 609, 448, -1);

  EXPECT_EQ(FaultNumbers(host), (std::vector<int>{kIllegalFunctionCall, kIllegalFunctionCall}));
  EXPECT_EQ(PageSnapshot(), before);
  for (long i = 0; i <= 625; ++i) ASSERT_EQ(BgBuf[i], saved[i]);
}

TEST_F(Pictures, OpenOutlineKeepsItsOutlineAndLeavesTheSceneAlone) {
  std::vector<std::string> open = kLarge;
  open[24][24] = '.';  // a gap in the top of the ring
  std::string file;
  for (int d = 0; d < 8; ++d) file += PictureRecord(open);
  Build(file);

  EXPECT_TRUE(host.faults.empty());
  EXPECT_EQ(BoxPixel(Img[0], 20, 24), 7);
  EXPECT_EQ(BoxPixel(Img[0], 24, 27), 0);
  for (int colour : PageSnapshot()) ASSERT_EQ(colour, 0);
}

TEST_F(Pictures, PixelPositionsAndHeadingsOutsideTheEight) {
  SizeSpriteArrays();
  SprW[3] = 46;
  EXPECT_EQ(PixelX(3, 100, 2299), 145);
  EXPECT_EQ(PixelY(3, 50, 2299), 99);
  // A heading whose picture never came has no width to divide by.
  EXPECT_NE(ExpectProgramEnd([] { PixelX(5, 0, 3); }), 0);
  ASSERT_EQ(FaultNumbers(host), std::vector<int>{kDivisionByZero});
  host.faults.clear();

  Build(EightPictures());
  const std::vector<int> before = PageSnapshot();
  for (int16_t d : {-1, 8}) {
    SetMaskPixel(d, 0, 5);
    EXPECT_EQ(MaskPixel(d, 0), 0);
    CaptureSprite(d, 250, 180);
    DrawSprite(d, 250, 180);
  }
  EXPECT_EQ(PageSnapshot(), before);
  EXPECT_TRUE(host.faults.empty());
}

}  // namespace
