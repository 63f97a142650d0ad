/*
 * Prints and types text on the graphics page, then reads it back cell by cell with TextAt, which
 * recognises glyphs by their pixels. Cells are 8 by 16 pixels in a grid of 80 columns and 30 rows
 * counted from 1. Printing and input share one text position, which each leaves at the start of a
 * new line, so tests often print once more to show where it went. Typed input is scripted on the
 * host before InputText is called.
 */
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
    // Insertion fails when two characters share a pattern, and TextAt could not tell such
    // characters apart.
    EXPECT_TRUE(seen.insert(std::vector<uint8_t>(kGlyphs[c], kGlyphs[c] + 16)).second) << char(c);
  }
  for (int r = 0; r < 16; ++r) EXPECT_EQ(kGlyphs[' '][r], 0);
}

TEST_F(TextTest, PrintPaintsWholeCellsAndEndsTheLine) {
  // Row 2 covers pixel rows 16 to 31, so this grey line runs through the cells printed next.
  for (int x = 0; x < 640; ++x) SetPixel(x, 17, 7);  // under row 2
  PrintAt(2, 5, "Hi there");
  EXPECT_EQ(TextAt(2, 5, 8), "Hi there");
  EXPECT_EQ(PagePixel(4 * 8 + 2 * 8 + 3, 17), 0);  // the blank erased the grey
  EXPECT_EQ(PagePixel(3 * 8, 17), 7);               // left of the text untouched
  PrintText("next");
  EXPECT_EQ(TextAt(3, 1, 4), "next");
}

TEST_F(TextTest, InputEchoesAndTakesBackspace) {
  // The backspace removes the x, leaving 42.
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

TEST_F(TextTest, InputRefusesCommasOutsideQuotes) {
  struct Case {
    const char* typed;
    const char* answer;
    const char* echo;
  };
  // A comma is refused, without an echo, unless a quote typed as the first character is still
  // open. Text after the closing quote is echoed but is not part of the answer. Erasing the
  // opening quote brings the refusal back, as the last case shows.
  const std::vector<Case> cases = {
      {"1,2\r", "12", "12"},
      {" y \r", " y ", " y "},
      {"\"a,b\"c,d\r", "a,b", "\"a,b\"cd"},
      {"\"open, still\r", "open, still", "\"open, still"},
      {"x\"a,b\"\r", "x\"ab\"", "x\"ab\""},
      {"\r", "", ""},
      {"\"\b,\r", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    OpenScreen();
    host.Type(c.typed);
    Locate(1, 2);
    EXPECT_EQ(InputText("Q"), c.answer);
    const std::string echo = c.echo;
    // Q and "? " take columns 2 to 4, so the answer starts at 5; the extra blank proves nothing
    // more was echoed.
    EXPECT_EQ(TextAt(1, 5, static_cast<int>(echo.size()) + 1), echo + " ");
  }
}

TEST_F(TextTest, InputTakesAtMost255Characters) {
  // The last 45 letters are dropped, so the backspace removes the 255th and b takes its place.
  host.Type(std::string(300, 'a') + "\b" + "b\r");
  Locate(1, 1);
  const std::string answer = InputText("");
  EXPECT_EQ(answer, std::string(254, 'a') + "b");
  // "? " and 255 characters: three full rows and 17 cells of the fourth.
  EXPECT_EQ(TextAt(4, 1, 18), std::string(16, 'a') + "b ");
  PrintText("x");
  EXPECT_EQ(TextAt(5, 1, 1), "x");
}

TEST_F(TextTest, BackspaceGoesBackOverARowEnd) {
  host.Type("abc\b\b\bz\r");
  // "? " takes columns 78 and 79, a lands in column 80, and b and c go on to row 8. Three
  // backspaces must cross back to column 80.
  Locate(7, 78);
  EXPECT_EQ(InputText(""), "z");
  EXPECT_EQ(TextAt(7, 78, 3), "? z");
  EXPECT_EQ(TextAt(8, 1, 2), "  ");
}

TEST_F(TextTest, LongTextWrapsAndTheLastRowDoesNotScroll) {
  // Six characters fit in columns 75 to 80; the other four go to row 30. The line end there has no
  // row to move to, so the next prints start over on row 30.
  PrintAt(29, 75, "0123456789");
  EXPECT_EQ(TextAt(29, 75, 6), "012345");
  EXPECT_EQ(TextAt(30, 1, 4), "6789");
  PrintText("last");
  EXPECT_EQ(TextAt(30, 1, 4), "last");
  PrintText("again");
  EXPECT_EQ(TextAt(30, 1, 5), "again");
  EXPECT_EQ(TextAt(29, 75, 1), "0");
}

TEST_F(TextTest, PositionsOffTheGridAreRefused) {
  PrintAt(3, 4, "here");
  for (auto [row, column] : {std::pair{0, 1}, {31, 1}, {1, 0}, {1, 81}}) {
    host.AnswerNextFault(true);
    Locate(row, column);
  }
  ASSERT_EQ(host.faults.size(), 4u);
  EXPECT_EQ(host.faults[0].number, 5);
  PrintText("next");  // the position was left where the last print put it
  EXPECT_EQ(TextAt(4, 1, 4), "next");
}

TEST_F(TextTest, TextAtReportsCellsThatAreNoGlyph) {
  PrintAt(1, 1, "ab");
  SetPixel(0, 0, 7);
  // One lit pixel where the glyph has none is enough to make the cell unrecognised.
  SetPixel(9, 0, 15);  // glyphs leave their top row blank
  EXPECT_EQ(TextAt(1, 1, 2), "??");
}
