// Turns an 8x16 PSF console font into the glyph table of the text grid, so the
// program needs no font file at run time. Glyphs are chosen through the font's
// Unicode table, one per byte value read as Latin-1; control characters stay
// empty.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// The font's bytes, unpacked by gzip.
std::vector<uint8_t> ReadFont(const std::string& gzip, const std::string& font) {
  std::vector<uint8_t> bytes;
  std::FILE* in = popen(("'" + gzip + "' -dc '" + font + "'").c_str(), "r");
  if (!in) return bytes;
  uint8_t chunk[4096];
  size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, in)) > 0) bytes.insert(bytes.end(), chunk, chunk + n);
  if (pclose(in) != 0) bytes.clear();
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: make_glyphs GZIP FONT.psf.gz OUT.cpp\n");
    return 2;
  }
  const char* const font = argv[2];
  const char* const out_name = argv[3];
  const std::vector<uint8_t> psf = ReadFont(argv[1], font);
  if (psf.size() < 4 || psf[0] != 0x36 || psf[1] != 0x04 || psf[3] != 16) {
    std::fprintf(stderr, "make_glyphs: %s is no 8x16 PSF1 font\n", font);
    return 1;
  }
  const size_t count = (psf[2] & 0x01) ? 512 : 256;
  const size_t table = 4 + count * 16;
  if (psf.size() < table) {
    std::fprintf(stderr, "make_glyphs: %s is cut short\n", font);
    return 1;
  }

  // Byte value -> glyph index; -1 where the font has none.
  std::vector<long> glyph_of(256, -1);
  if (psf[2] & 0x02) {
    size_t glyph = 0;
    bool in_sequence = false;
    for (size_t p = table; p + 1 < psf.size() && glyph < count; p += 2) {
      const unsigned u = psf[p] | (psf[p + 1] << 8);
      if (u == 0xFFFF) {
        ++glyph;
        in_sequence = false;
      } else if (u == 0xFFFE) {
        in_sequence = true;
      } else if (!in_sequence && u < 256 && glyph_of[u] < 0) {
        glyph_of[u] = static_cast<long>(glyph);
      }
    }
  } else {
    for (size_t c = 0; c < 256; ++c) glyph_of[c] = static_cast<long>(c);
  }
  if (glyph_of['?'] < 0) {
    std::fprintf(stderr, "make_glyphs: %s has no '?'\n", font);
    return 1;
  }

  std::FILE* out = std::fopen(out_name, "w");
  if (!out) {
    std::perror(out_name);
    return 1;
  }
  std::fprintf(out, "// Made at build time from %s.\n#include \"platform/glyphs.h\"\n\n", font);
  std::fprintf(out, "const uint8_t kGlyphs[256][16] = {\n");
  for (unsigned c = 0; c < 256; ++c) {
    const bool control = c < 32 || (c >= 127 && c < 160);
    long g = control ? -1 : glyph_of[c];
    if (!control && g < 0) g = glyph_of['?'];
    std::fprintf(out, "  {");
    for (int row = 0; row < 16; ++row) {
      const unsigned bits = g < 0 ? 0 : psf[4 + static_cast<size_t>(g) * 16 + row];
      std::fprintf(out, "%s0x%02x", row ? ", " : "", bits);
    }
    std::fprintf(out, "},  // %u\n", c);
  }
  std::fprintf(out, "};\n");
  return std::fclose(out) == 0 ? 0 : 1;
}
