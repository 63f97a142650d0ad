// Small picture files for the tests, and reading back a box buffer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/screen.h"
#include "platform/table.h"
#include "support/scripted_host.h"

// One record of a picture file from rows of text: '.' is 0, '#' is 1, a digit
// its own value.
inline std::string PictureRecord(const std::vector<std::string>& rows) {
  std::string out = std::to_string(rows.size()) + "\n" + std::to_string(rows[0].size()) + "\n";
  for (const std::string& row : rows) {
    for (size_t c = 0; c < row.size(); ++c) {
      out += row[c] == '#' ? '1' : row[c] == '.' ? '0' : row[c];
      out += c + 1 < row.size() ? "," : "\n";
    }
  }
  return out;
}

// A picture of w x h pixels, blank but for a ring (value 1) from column c1,
// row r1 to column c2, row r2 and the given extra pixels.
struct Extra {
  int column, row;
  char value;
};
inline std::vector<std::string> RingPicture(int w, int h, int c1, int r1, int c2, int r2,
                                            const std::vector<Extra>& extras = {}) {
  std::vector<std::string> rows(static_cast<size_t>(h), std::string(static_cast<size_t>(w), '.'));
  for (int r = r1; r <= r2; ++r)
    for (int c = c1; c <= c2; ++c)
      if (r == r1 || r == r2 || c == c1 || c == c2) rows[r][c] = '#';
  for (const Extra& e : extras) rows[e.row][e.column] = e.value;
  return rows;
}

// The colour number of pixel (x, y) of a box buffer, in its planar layout.
inline int BoxPixel(const Table<int16_t>& buf, int x, int y) {
  const int w = buf[0];
  const int row_bytes = (w + 7) / 8;
  const uint8_t* row = reinterpret_cast<const uint8_t*>(buf.data()) + 4 + 4 * row_bytes * y;
  int colour = 0;
  for (int plane = 0; plane < 4; ++plane)
    if (row[plane * row_bytes + x / 8] & (0x80 >> (x % 8))) colour |= 1 << plane;
  return colour;
}

inline std::vector<int> FaultNumbers(const ScriptedHost& host) {
  std::vector<int> numbers;
  for (const FaultSeen& f : host.faults) numbers.push_back(f.number);
  return numbers;
}

// Every pixel of the page, row by row.
inline std::vector<int> PageSnapshot() {
  std::vector<int> page;
  page.reserve(kPageWidth * kPageHeight);
  for (int y = 0; y < kPageHeight; ++y)
    for (int x = 0; x < kPageWidth; ++x) page.push_back(PagePixel(x, y));
  return page;
}

// Paints the box from (x1, y1) to (x2, y2) in one colour.
inline void PaintBox(int x1, int y1, int x2, int y2, int colour) {
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) SetPixel(x, y, colour);
}
