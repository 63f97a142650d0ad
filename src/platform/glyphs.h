// The 8x16 glyphs of the text grid, one per byte value, top row first, the
// leftmost pixel in the highest bit. Made at build time from a console font.
#pragma once

#include <cstdint>

extern const uint8_t kGlyphs[256][16];
