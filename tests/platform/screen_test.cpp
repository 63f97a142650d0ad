#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/screen.h"
#include "platform/table.h"
#include "support/scripted_host.h"

using ScreenTest = HostTest;

namespace {

int Count(int x1, int y1, int x2, int y2, int color) {
  int n = 0;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) n += PagePixel(x, y) == color;
  }
  return n;
}

std::vector<uint8_t> BufferBytes(const Table<int16_t>& buf, size_t n) {
  std::vector<uint8_t> bytes(n);
  std::memcpy(bytes.data(), buf.data(), n);
  return bytes;
}

}  // namespace

TEST_F(ScreenTest, OpenedPageIsBlack) {
  SetPixel(10, 10, 15);
  OpenScreen();
  EXPECT_EQ(Count(0, 0, kPageWidth - 1, kPageHeight - 1, 0), kPageWidth * kPageHeight);
}

TEST_F(ScreenTest, PixelsOffThePage) {
  SetPixel(-1, 0, 15);
  SetPixel(640, 479, 15);
  SetPixel(0, 480, 15);
  EXPECT_EQ(PagePixel(-1, 0), 0);
  EXPECT_EQ(PagePixel(639, 480), 0);
  EXPECT_EQ(Count(0, 0, kPageWidth - 1, kPageHeight - 1, 0), kPageWidth * kPageHeight);
}

TEST_F(ScreenTest, LinesDrawBothEndsOnePixelPerStepAtFortyFive) {
  DrawLine(260, 80, 320, 20);
  for (int i = 0; i <= 60; ++i) EXPECT_EQ(PagePixel(260 + i, 80 - i), 15) << i;
  EXPECT_EQ(Count(250, 10, 330, 90, 15), 61);
  DrawLine(470, 400, 380, 400);
  EXPECT_EQ(Count(370, 400, 480, 400, 15), 91);
}

TEST_F(ScreenTest, CircleHoldsAFill) {
  for (int radius : {3, 8, 40}) {
    OpenScreen();
    DrawCircle(100, 100, radius, 15);
    EXPECT_EQ(PagePixel(100 + radius, 100), 15);
    EXPECT_EQ(PagePixel(100, 100 - radius), 15);
    FloodFill(100, 100, 8, 15);
    EXPECT_EQ(PagePixel(100, 100), 8);
    EXPECT_EQ(Count(0, 0, 639, 479, 8), Count(100 - radius, 100 - radius, 100 + radius, 100 + radius, 8))
        << "radius " << radius << " leaked";
    EXPECT_EQ(PagePixel(100 + radius, 100 + radius), 0);
  }
}

TEST_F(ScreenTest, FloodFillIsHeldByADiagonal) {
  // A diagonal from corner to corner of a square: the fill stays on its side.
  DrawLine(10, 10, 50, 10);
  DrawLine(50, 10, 50, 50);
  DrawLine(50, 50, 10, 50);
  DrawLine(10, 50, 10, 10);
  DrawLine(10, 10, 50, 50);
  FloodFill(40, 20, 8, 15);  // above the diagonal
  EXPECT_EQ(PagePixel(20, 40), 0);
  EXPECT_EQ(PagePixel(49, 11), 8);
  EXPECT_EQ(Count(11, 11, 49, 49, 8), 39 * 38 / 2);
  EXPECT_EQ(PagePixel(5, 5), 0);
}

TEST_F(ScreenTest, FloodFillStopsOnlyAtTheBorderColour) {
  DrawCircle(100, 100, 8, 15);
  SetPixel(100, 100, 7);
  SetPixel(101, 100, 8);  // already the fill colour: passed through
  SetPixel(102, 100, 0);
  FloodFill(103, 100, 8, 15);
  EXPECT_EQ(PagePixel(100, 100), 8);
  EXPECT_EQ(PagePixel(102, 100), 8);
  EXPECT_EQ(PagePixel(95, 97), 8);
}

TEST_F(ScreenTest, FloodFillFromTheBorderColourDoesNothing) {
  DrawCircle(100, 100, 8, 15);
  FloodFill(108, 100, 8, 15);
  EXPECT_EQ(Count(0, 0, 639, 479, 8), 0);
  SetPixel(300, 300, 7);
  FloodFill(300, 300, 15, 7);
  EXPECT_EQ(Count(0, 0, 639, 479, 15), Count(90, 90, 110, 110, 15));
}

TEST_F(ScreenTest, BoxCopyWritesThePlanarLayout) {
  // Pixels 0..9 of a 10 x 2 box take colours 0..9 on row 0 and 15 on row 1.
  for (int c = 0; c < 10; ++c) {
    SetPixel(100 + c, 50, c);
    SetPixel(100 + c, 51, 15);
  }
  Table<int16_t> buf;
  buf.Resize(625);
  ASSERT_TRUE(CopyBox(100, 50, 109, 51, buf));
  EXPECT_EQ(buf[0], 10);
  EXPECT_EQ(buf[1], 2);
  // Per row four planes of two bytes; leftmost pixel in the highest bit.
  const std::vector<uint8_t> expected = {
      10, 0, 2, 0,
      // row 0: bit 0 set for 1,3,5,7,9; bit 1 for 2,3,6,7; bit 2 for 4..7; bit 3 for 8,9
      0x55, 0x40, 0x33, 0x00, 0x0F, 0x00, 0x00, 0xC0,
      // row 1: every bit of every pixel
      0xFF, 0xC0, 0xFF, 0xC0, 0xFF, 0xC0, 0xFF, 0xC0,
  };
  EXPECT_EQ(BufferBytes(buf, expected.size()), expected);
  EXPECT_EQ(buf[10], 0);  // nothing past the box
}

TEST_F(ScreenTest, BoxPutBackPlainlyAndWithXor) {
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 13; ++x) SetPixel(200 + x, 100 + y, (x * 3 + y) & 15);
  }
  Table<int16_t> buf;
  buf.Resize(625);
  ASSERT_TRUE(CopyBox(212, 119, 200, 100, buf));  // corners in any order

  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 13; ++x) SetPixel(400 + x, 300 + y, 9);
  }
  ASSERT_TRUE(PutBox(400, 300, buf, false));
  ASSERT_TRUE(PutBox(40, 30, buf, true));
  ASSERT_TRUE(PutBox(40, 30, buf, true));  // XOR twice leaves black
  SetPixel(60, 60, 12);
  ASSERT_TRUE(PutBox(50, 50, buf, true));
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 13; ++x) {
      const int c = (x * 3 + y) & 15;
      EXPECT_EQ(PagePixel(400 + x, 300 + y), c);
      EXPECT_EQ(PagePixel(40 + x, 30 + y), 0);
      EXPECT_EQ(PagePixel(50 + x, 50 + y), (x == 10 && y == 10) ? (c ^ 12) : c);
    }
  }
  EXPECT_EQ(PagePixel(413, 300), 0);  // nothing right of the box
  EXPECT_EQ(PagePixel(400, 320), 0);  // nor under it
}

TEST_F(ScreenTest, BoxesNotWhollyOnThePageAreRefused) {
  Table<int16_t> buf;
  buf.Resize(625);
  ASSERT_TRUE(CopyBox(0, 0, 9, 9, buf));
  SetPixel(635, 475, 5);
  struct Copy {
    int x1, y1, x2, y2;
  };
  for (const Copy& c : {Copy{-1, 0, 5, 5}, Copy{0, -1, 5, 5}, Copy{635, 0, 640, 5}, Copy{0, 475, 5, 480}}) {
    host.AnswerNextFault(true);
    EXPECT_FALSE(CopyBox(c.x1, c.y1, c.x2, c.y2, buf));
  }
  EXPECT_EQ(buf[0], 10);  // the buffer kept its box
  struct Put {
    int x, y;
  };
  for (const Put& p : {Put{-1, 0}, Put{0, -1}, Put{631, 0}, Put{0, 471}}) {
    host.AnswerNextFault(true);
    EXPECT_FALSE(PutBox(p.x, p.y, buf, false));
  }
  ASSERT_EQ(host.faults.size(), 8u);
  for (const auto& f : host.faults) EXPECT_EQ(f.number, 5);
  EXPECT_EQ(PagePixel(635, 475), 5);
  EXPECT_TRUE(PutBox(630, 470, buf, false));  // the last place that fits
  EXPECT_EQ(PagePixel(635, 475), 0);
}

TEST_F(ScreenTest, BoxesTooLargeForTheirBufferAreRefused) {
  // 626 elements hold 1252 bytes: 39 wide (5 bytes a plane) fits 62 rows.
  Table<int16_t> buf;
  buf.Resize(625);
  EXPECT_TRUE(CopyBox(0, 0, 38, 61, buf));
  host.AnswerNextFault(true);
  EXPECT_FALSE(CopyBox(0, 0, 38, 62, buf));
  EXPECT_EQ(buf[1], 62);

  // A buffer shorter than its stated size is not put.
  Table<int16_t> small;
  small.Resize(10);
  small[0] = 39;
  small[1] = 62;
  host.AnswerNextFault(true);
  EXPECT_FALSE(PutBox(0, 0, small, false));
  Table<int16_t> empty;
  host.AnswerNextFault(true);
  EXPECT_FALSE(PutBox(0, 0, empty, true));
  EXPECT_EQ(host.faults.size(), 3u);
}
