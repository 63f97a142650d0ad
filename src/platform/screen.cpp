/*
 * Draws on a page of one byte per pixel, holding colours 0 to 15. Each drawing function takes the
 * page lock once for its whole shape, so the display never sees half of it, and Plot relies on its
 * caller holding that lock. PagePixel takes no lock and so belongs on the thread that draws.
 * CopyBox packs a rectangle into four bit planes per row, and PutBox spreads the same layout back
 * into pixels.
 */
#include "platform/screen.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/fault.h"
#include "platform/internal.h"

// Box buffers hold their bytes low byte first in 16-bit elements.
static_assert(std::endian::native == std::endian::little);

uint8_t g_page[kPageWidth * kPageHeight];

std::mutex& PageLock() {
  // Made on first use, so the lock exists even if another file's start-up code asks for it.
  static std::mutex lock;
  return lock;
}

namespace {

using Guard = std::lock_guard<std::mutex>;

bool OnPage(int x, int y) { return x >= 0 && x < kPageWidth && y >= 0 && y < kPageHeight; }

void Plot(int x, int y, int color) {
  // Clipping each pixel lets shapes run off the page. Only the low four bits of the colour count:
  // 17 is stored as 1.
  if (OnPage(x, y)) g_page[y * kPageWidth + x] = static_cast<uint8_t>(color & 15);
}

// Four header bytes, then four planes per row, each rounded up to whole bytes: a box 10 wide and 3
// high takes 4 + 4 * 3 * 2 = 28.
long BoxBytes(long w, long h) { return 4 + 4 * h * ((w + 7) / 8); }

// Eight pixels at a time, one byte each, the leftmost in the lowest byte.
uint64_t LoadPixels(const uint8_t* src, int n) {
  uint64_t pixels = 0;
  std::memcpy(&pixels, src, static_cast<size_t>(n));
  return pixels;
}

// Colour bit p of eight pixels as one plane byte, the leftmost pixel in the
// highest bit: the multiplier moves bit 0 of byte k to bit 63 - k, no two
// products meeting.
uint8_t GatherPlane(uint64_t pixels, int p) {
  return static_cast<uint8_t>((((pixels >> p) & 0x0101010101010101ull) * 0x8040201008040201ull) >> 56);
}

// Each plane byte spread out, as SpreadPlane gives it.
constexpr std::array<uint64_t, 256> kSpread = [] {
  std::array<uint64_t, 256> t{};
  for (int v = 0; v < 256; ++v) {
    for (int k = 0; k < 8; ++k) {
      if (v & (0x80 >> k)) t[v] |= uint64_t{1} << (8 * k);
    }
  }
  return t;
}();

}  // namespace

uint64_t SpreadPlane(uint8_t plane) { return kSpread[plane]; }

void OpenScreen() {
  {
    Guard guard(PageLock());
    std::fill(std::begin(g_page), std::end(g_page), 0);
  }
  ResetTextPosition();
}

int PagePixel(int x, int y) { return OnPage(x, y) ? g_page[y * kPageWidth + x] : 0; }

void SetPixel(int x, int y, int color) {
  Guard guard(PageLock());
  Plot(x, y, color);
}

void DrawLine(int x1, int y1, int x2, int y2) {
  Guard guard(PageLock());
  const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
  const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
  // dy is kept negative, so error balances both directions. Both tests below use the same e2, and
  // when both hold the step is diagonal. From (0,0) to (3,1) the pixels are (0,0), (1,0), (2,1),
  // (3,1).
  int error = dx + dy;
  for (;;) {
    Plot(x1, y1, kDefaultColor);
    if (x1 == x2 && y1 == y2) break;
    const int e2 = 2 * error;
    if (e2 >= dy) {
      error += dy;
      x1 += sx;
    }
    if (e2 <= dx) {
      error += dx;
      y1 += sy;
    }
  }
}

void DrawCircle(int cx, int cy, int radius, int color) {
  if (radius < 0) {
    // Reported before the lock is taken, so the display can still read the page during the report.
    ReportFault(kIllegalFunctionCall);
    return;
  }
  Guard guard(PageLock());
  // Midpoint circle: its steps join at corners, which a fill through
  // horizontal and vertical neighbours cannot pass.
  int x = radius, y = 0, error = 1 - radius;
  while (x >= y) {
    // One eighth of the circle is computed and mirrored. Points that coincide are just written
    // twice; radius 0 sets only the centre.
    const int points[8][2] = {{x, y}, {y, x}, {-y, x}, {-x, y}, {-x, -y}, {-y, -x}, {y, -x}, {x, -y}};
    for (const auto& p : points) Plot(cx + p[0], cy + p[1], color);
    ++y;
    // A negative error means the next midpoint lies inside the circle, so x stays. Radius 2 gives
    // (2,0) and (2,1), then x drops below y and the loop ends.
    if (error < 0) {
      error += 2 * y + 1;
    } else {
      --x;
      error += 2 * (y - x) + 1;
    }
  }
}

void FloodFill(int x, int y, int fill_color, int border_color) {
  if (!OnPage(x, y)) return;
  Guard guard(PageLock());
  const uint8_t fill = static_cast<uint8_t>(fill_color & 15);
  const uint8_t border = static_cast<uint8_t>(border_color & 15);
  if (g_page[y * kPageWidth + x] == border) return;

  // Pixels of the fill colour are passed through, so the visits are kept apart.
  std::vector<uint8_t> seen(static_cast<size_t>(kPageWidth) * kPageHeight, 0);
  auto open = [&](int px, int py) {
    const int i = py * kPageWidth + px;
    return !seen[i] && g_page[i] != border;
  };
  std::vector<std::pair<int, int>> seeds{{x, y}};
  while (!seeds.empty()) {
    auto [sx, sy] = seeds.back();
    seeds.pop_back();
    // The same run can be seeded from several neighbouring runs; later copies are dropped here.
    if (!open(sx, sy)) continue;
    int left = sx, right = sx;
    while (left > 0 && open(left - 1, sy)) --left;
    while (right < kPageWidth - 1 && open(right + 1, sy)) ++right;
    for (int px = left; px <= right; ++px) {
      const int i = sy * kPageWidth + px;
      seen[i] = 1;
      g_page[i] = fill;
    }
    for (int ny : {sy - 1, sy + 1}) {
      if (ny < 0 || ny >= kPageHeight) continue;
      bool in_run = false;
      for (int px = left; px <= right; ++px) {
        const bool o = open(px, ny);
        // One seed per open run is enough, because it widens both ways when taken: open pixels at
        // 3, 4, 5 and 8 push only 3 and 8.
        if (o && !in_run) seeds.emplace_back(px, ny);
        in_run = o;
      }
    }
  }
}

bool CopyBox(int x1, int y1, int x2, int y2, Table<int16_t>& buf) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  const int w = x2 - x1 + 1, h = y2 - y1 + 1;
  // After the swaps, two opposite corners on the page prove the whole box is. Size counts 16-bit
  // elements, hence the doubling. Nothing is written to buf before this passes.
  if (!OnPage(x1, y1) || !OnPage(x2, y2) || BoxBytes(w, h) > static_cast<long>(buf.Size()) * 2) {
    ReportFault(kIllegalFunctionCall);
    return false;
  }
  buf.data()[0] = static_cast<int16_t>(w);
  buf.data()[1] = static_cast<int16_t>(h);
  uint8_t* out = reinterpret_cast<uint8_t*>(buf.data()) + 4;
  const int row_bytes = (w + 7) / 8;
  Guard guard(PageLock());
  for (int r = 0; r < h; ++r) {
    const uint8_t* src = g_page + (y1 + r) * kPageWidth + x1;
    for (int b = 0; b < row_bytes; ++b) {
      // The last group may be short: at width 10 the second one loads 2 pixels and leaves the
      // other six bits of each plane byte 0.
      const uint64_t pixels = LoadPixels(src + b * 8, std::min(8, w - b * 8));
      // A row holds all its bytes of plane 0, then those of planes 1, 2 and 3. Colour 5 sets its
      // bit in planes 0 and 2.
      for (int p = 0; p < 4; ++p) out[p * row_bytes + b] = GatherPlane(pixels, p);
    }
    out += 4 * row_bytes;
  }
  return true;
}

bool PutBox(int x, int y, const Table<int16_t>& buf, bool xor_mode) {
  // A buffer too short for the header counts as a box of size 0, which the next test refuses.
  const int w = buf.Size() >= 2 ? buf.data()[0] : 0;
  const int h = buf.Size() >= 2 ? buf.data()[1] : 0;
  // A box is not clipped: it lies wholly on the page or is refused.
  if (w < 1 || h < 1 || !OnPage(x, y) || !OnPage(x + w - 1, y + h - 1) ||
      BoxBytes(w, h) > static_cast<long>(buf.Size()) * 2) {
    ReportFault(kIllegalFunctionCall);
    return false;
  }
  const uint8_t* in = reinterpret_cast<const uint8_t*>(buf.data()) + 4;
  const int row_bytes = (w + 7) / 8;
  Guard guard(PageLock());
  for (int r = 0; r < h; ++r) {
    uint8_t* dst = g_page + (y + r) * kPageWidth + x;
    for (int b = 0; b < row_bytes; ++b) {
      uint64_t pixels = 0;
      // Each plane adds its bit to the pixel bytes: planes 0 and 2 give 1 + 4 = 5.
      for (int p = 0; p < 4; ++p) pixels |= SpreadPlane(in[p * row_bytes + b]) << p;
      const int n = std::min(8, w - b * 8);
      // Putting the same box twice in this mode restores what was there.
      if (xor_mode) pixels ^= LoadPixels(dst + b * 8, n);
      // Only n bytes are stored, so padding bits in the last group never reach pixels right of the
      // box.
      std::memcpy(dst + b * 8, &pixels, static_cast<size_t>(n));
    }
    in += 4 * row_bytes;
  }
  return true;
}
