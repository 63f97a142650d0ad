/*
 * Draws text into the page as 8 x 16 cells and reads typed lines back. Printing and input share
 * one text position, which Put advances after each cell. Painting happens under the page lock,
 * taken by Write for a whole string and by InputText for each key.
 */
#include "platform/text.h"

#include <cstring>
#include <vector>

#include "platform/fault.h"
#include "platform/glyphs.h"
#include "platform/input.h"
#include "platform/internal.h"

namespace {

constexpr int kCellWidth = 8;
constexpr int kCellHeight = 16;
static_assert(kCellWidth == 8, "a glyph row is one byte");
constexpr size_t kMaxInput = 255;

int text_row = 1;
int text_column = 1;

struct Cell {
  int row, column;
};

// Paints one whole cell, glyph in 15 on 0; the caller holds the page lock.
void PaintCell(const Cell& cell, unsigned char c) {
  const uint8_t* glyph = kGlyphs[c];
  for (int r = 0; r < kCellHeight; ++r) {
    // Row 2, column 3 starts at 16 * 640 + 16 = 10256.
    uint8_t* dst = g_page + ((cell.row - 1) * kCellHeight + r) * kPageWidth + (cell.column - 1) * kCellWidth;
    const uint64_t pixels = SpreadPlane(glyph[r]) * 15;
    std::memcpy(dst, &pixels, kCellWidth);
  }
}

void NextRow() {
  if (text_row < kTextRows) ++text_row;
  text_column = 1;
}

// Paints c at the text position and moves on, wrapping past column 80.
Cell Put(unsigned char c) {
  // Wrapping waits for the next character, so a text ending exactly in column 80 does not skip a
  // row.
  if (text_column > kTextColumns) NextRow();
  const Cell cell{text_row, text_column};
  PaintCell(cell, c);
  ++text_column;
  return cell;
}

void Write(const std::string& text) {
  std::lock_guard<std::mutex> guard(PageLock());
  for (char c : text) Put(static_cast<unsigned char>(c));
}

// True while an opening quote at the very start has no partner yet.
bool InsideQuotes(const std::string& typed) {
  return !typed.empty() && typed[0] == '"' && typed.find('"', 1) == std::string::npos;
}

}  // namespace

void ResetTextPosition() {
  text_row = 1;
  text_column = 1;
}

void Locate(int row, int column) {
  if (row < 1 || row > kTextRows || column < 1 || column > kTextColumns) {
    ReportFault(kIllegalFunctionCall);
    return;
  }
  text_row = row;
  text_column = column;
}

void PrintText(const std::string& text) {
  Write(text);
  NextRow();
}

void PrintAt(int row, int column, const std::string& text) {
  Locate(row, column);
  PrintText(text);
}

std::string InputText(const std::string& prompt) {
  Write(prompt + "? ");
  std::string typed;
  std::vector<Cell> cells;  // where each typed character stands, for Backspace
  for (;;) {
    const int key = WaitKey();
    if (key == kKeyEnter) break;
    // Locked only after the key has arrived, so the page stays free during the wait.
    std::lock_guard<std::mutex> guard(PageLock());
    if (key == kKeyBackspace) {
      if (typed.empty()) continue;
      // The stored cell lets Backspace return across a wrap, from column 1 to column 80 of the row
      // above.
      const Cell cell = cells.back();
      PaintCell(cell, ' ');
      text_row = cell.row;
      text_column = cell.column;
      typed.pop_back();
      cells.pop_back();
    } else if (key >= 32 && key <= 255 && typed.size() < kMaxInput) {
      // One answer per prompt: a comma outside quotes is not taken.
      if (key == ',' && !InsideQuotes(typed)) continue;
      typed += static_cast<char>(key);
      cells.push_back(Put(static_cast<unsigned char>(key)));
    }
  }
  NextRow();
  if (!typed.empty() && typed[0] == '"') {
    const size_t close = typed.find('"', 1);
    // For "ab" in quotes the closing one is at index 3, so two characters are taken; unclosed, the
    // rest is.
    return typed.substr(1, close == std::string::npos ? std::string::npos : close - 1);
  }
  return typed;
}
