#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/glyphs.h"
#include "platform/screen.h"
#include "platform/text.h"
#include "support/scripted_host.h"

using TextTest = HostTest;

TEST(Glyphs, PrintableCharactersAreDistinct) {
  std::set<std::vector<uint8_t>> seen;
  for (int c = 33; c < 127; ++c) {
    EXPECT_TRUE(seen.insert(std::vector<uint8_t>(kGlyphs[c], kGlyphs[c] + 16)).second) << char(c);
  }
  for (int r = 0; r < 16; ++r) EXPECT_EQ(kGlyphs[' '][r], 0);
}

TEST_F(TextTest, PrintPaintsWholeCellsAndEndsTheLine) {
  for (int x = 0; x < 640; ++x) SetPixel(x, 17, 7);  // under row 2
  PrintAt(2, 5, "Hi there");
  EXPECT_EQ(TextAt(2, 5, 8), "Hi there");
  EXPECT_EQ(PagePixel(4 * 8 + 2 * 8 + 3, 17), 0);  // the blank erased the grey
  EXPECT_EQ(PagePixel(3 * 8, 17), 7);               // left of the text untouched
  PrintText("next");
  EXPECT_EQ(TextAt(3, 1, 4), "next");
}

TEST_F(TextTest, InputEchoesAndTakesBackspace) {
  host.Type("4x\b2\r");
  Locate(2, 2);
  EXPECT_EQ(InputText("Specify a direction [0-7]:"), "42");
  EXPECT_EQ(TextAt(2, 2, 30), "Specify a direction [0-7]:? 42");
  EXPECT_EQ(TextAt(2, 32, 1), " ");
  PrintText("after");
  EXPECT_EQ(TextAt(3, 1, 5), "after");
}

TEST_F(TextTest, InputWithoutEnterRunsOutOfScript) {
  host.Type("12");
  EXPECT_THROW(InputText("x"), ScriptExhausted);
}
