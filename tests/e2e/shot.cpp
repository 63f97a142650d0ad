/*
 * Reads colours, text and differences out of a grabbed picture and saves it as a PNG. Look-ups by
 * position go through At, which answers kNotPalette beyond the edges, so boxes and cells may hang
 * over the picture without a bad read. Text turns screen cells into glyph patterns and finds them
 * in a table built once from kGlyphs, while Contains goes the other way and slides the drawn text
 * over the picture.
 */
#include "shot.h"

#include <sys/wait.h>

#include <cstdio>
#include <cstring>
#include <map>

#include "platform/glyphs.h"

const std::array<uint32_t, 16> kPalette = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

namespace {

constexpr int kCellW = 8;
constexpr int kCellH = 16;

using Rows = std::array<uint8_t, kCellH>;

Rows GlyphRows(unsigned char c) {
  Rows rows{};
  std::memcpy(rows.data(), kGlyphs[c], kCellH);
  return rows;
}

// Printable characters by their glyph; the first character wins for glyphs
// that two characters share.
const std::map<Rows, char>& GlyphIndex() {
  // Counting down makes the lowest code the last to write a shared glyph, and space, written last
  // of all, keeps the blank cell.
  static const std::map<Rows, char> index = [] {
    std::map<Rows, char> m;
    for (int c = 126; c >= 32; --c) m[GlyphRows(static_cast<unsigned char>(c))] = static_cast<char>(c);
    return m;
  }();
  return index;
}

}  // namespace

int Shot::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return kNotPalette;
  return px[static_cast<size_t>(y) * width + x];
}

int Shot::Count(int x1, int y1, int x2, int y2, int color) const {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) n += At(x, y) == color;
  return n;
}

int Shot::Foreign() const {
  int n = 0;
  for (uint8_t p : px) n += p == kNotPalette;
  return n;
}

// Two kNotPalette pixels count as equal, so a change from one foreign colour to another, or a
// place outside both pictures, is no difference.
int Shot::Differ(const Shot& other, int x1, int y1, int x2, int y2) const {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) n += At(x, y) != other.At(x, y);
  return n;
}

std::string Shot::Text(int row, int column, int length) const {
  std::string out;
  for (int i = 0; i < length; ++i) {
    // Row 28, column 18 starts at x = 17 * 8 = 136 and y = 27 * 16 = 432.
    const int x0 = (column - 1 + i) * kCellW;
    const int y0 = (row - 1) * kCellH;
    Rows rows{};
    bool clean = true;
    for (int y = 0; y < kCellH && clean; ++y)
      for (int x = 0; x < kCellW; ++x) {
        const int p = At(x0 + x, y0 + y);
        if (p == 15) {
          // The leftmost pixel is the top bit, as in kGlyphs: x = 0 sets 0x80, x = 7 sets 0x01.
          rows[y] |= static_cast<uint8_t>(0x80 >> x);
        } else if (p != 0) {
          clean = false;
          break;
        }
      }
    auto it = clean ? GlyphIndex().find(rows) : GlyphIndex().end();
    out += it == GlyphIndex().end() ? '?' : it->second;
  }
  return out;
}

bool Shot::TextAt(int row, int column, const std::string& text) const {
  return Text(row, column, static_cast<int>(text.size())) == text;
}

bool Shot::CellsBlank(int row, int column, int length) const {
  const int x0 = (column - 1) * kCellW;
  const int y0 = (row - 1) * kCellH;
  // The far corner is included, hence the - 1. Cells beyond the edge read as kNotPalette and so
  // are not blank.
  return Count(x0, y0, x0 + length * kCellW - 1, y0 + kCellH - 1, 0) == length * kCellW * kCellH;
}

bool Shot::Contains(const std::string& text) const {
  const int w = static_cast<int>(text.size()) * kCellW;
  std::vector<uint8_t> on(static_cast<size_t>(w) * kCellH);
  for (size_t i = 0; i < text.size(); ++i) {
    const Rows rows = GlyphRows(static_cast<unsigned char>(text[i]));
    for (int y = 0; y < kCellH; ++y)
      for (int x = 0; x < kCellW; ++x)
        on[static_cast<size_t>(y) * w + i * kCellW + x] = (rows[y] >> (7 - x)) & 1;
  }
  for (int oy = 0; oy + kCellH <= height; ++oy)
    for (int ox = 0; ox + w <= width; ++ox) {
      int fg = -1, bg = -1;
      bool match = true;
      for (int y = 0; y < kCellH && match; ++y)
        for (int x = 0; x < w; ++x) {
          const int p = At(ox + x, oy + y);
          // The first lit and the first unlit pixel fix the two colours, and later ones must
          // repeat them. Without the fg == bg test a flat area would match whatever the text.
          int& want = on[static_cast<size_t>(y) * w + x] ? fg : bg;
          if (want < 0) want = p;
          if (p != want || fg == bg) {
            match = false;
            break;
          }
        }
      if (match) return true;
    }
  return false;
}

bool Shot::SavePng(const std::string& path) const {
  const std::string ppm = path + ".ppm";
  FILE* f = std::fopen(ppm.c_str(), "wb");
  if (!f) return false;
  std::fprintf(f, "P6\n%d %d\n255\n", width, height);
  for (uint8_t p : px) {
    // Foreign pixels come out magenta, a shade that is not in the palette, so they stand out in
    // the saved picture.
    const uint32_t rgb = p < 16 ? kPalette[p] : 0xFF00FF;
    const unsigned char bytes[3] = {static_cast<unsigned char>(rgb >> 16),
                                    static_cast<unsigned char>(rgb >> 8),
                                    static_cast<unsigned char>(rgb)};
    std::fwrite(bytes, 1, 3, f);
  }
  // The conversion runs only after the PPM closed without error, and the PPM is removed either
  // way.
  const bool written = std::fclose(f) == 0;
  const std::string cmd = "convert '" + ppm + "' -strip 'png8:" + path + "'";
  const bool converted = written && std::system(cmd.c_str()) == 0;
  std::remove(ppm.c_str());
  return converted;
}
