// A picture of the program's window, each pixel mapped to its palette colour.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

constexpr int kNotPalette = 255;

// The 16 palette colours as 0xRRGGBB.
extern const std::array<uint32_t, 16> kPalette;

struct Shot {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> px;  // colour numbers, kNotPalette for any other colour

  bool empty() const { return px.empty(); }
  int At(int x, int y) const;
  // Pixels of the given colour in the box from (x1, y1) to (x2, y2), both included.
  int Count(int x1, int y1, int x2, int y2, int color) const;
  // Pixels outside the palette anywhere.
  int Foreign() const;
  // Pixels in the box that differ from another shot.
  int Differ(const Shot& other, int x1, int y1, int x2, int y2) const;

  // The text of `length` cells from text row and column (1-based), each cell
  // read as the program's glyph it shows in colour 15 on 0: '?' for a cell
  // that is no glyph. Blank cells read as ' '.
  std::string Text(int row, int column, int length) const;
  // True when the cells from row, column hold exactly this text.
  bool TextAt(int row, int column, const std::string& text) const;
  // Whether the text appears anywhere, in any pair of colours, at any pixel.
  bool Contains(const std::string& text) const;
  // True when every pixel of the cells is black.
  bool CellsBlank(int row, int column, int length) const;

  // Writes the picture as a PNG file through ImageMagick; false on failure.
  bool SavePng(const std::string& path) const;
};
