#include "platform/screen.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <vector>

#include "platform/fault.h"
#include "platform/internal.h"

// Box buffers hold their bytes low byte first in 16-bit elements.
static_assert(std::endian::native == std::endian::little);

uint8_t g_page[kPageWidth * kPageHeight];

std::mutex& PageLock() {
  static std::mutex lock;
  return lock;
}

namespace {

using Guard = std::lock_guard<std::mutex>;

bool OnPage(int x, int y) { return x >= 0 && x < kPageWidth && y >= 0 && y < kPageHeight; }

void Plot(int x, int y, int color) {
  if (OnPage(x, y)) g_page[y * kPageWidth + x] = static_cast<uint8_t>(color & 15);
}

long BoxBytes(long w, long h) { return 4 + 4 * h * ((w + 7) / 8); }

}  // namespace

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
    ReportFault(kIllegalFunctionCall);
    return;
  }
  Guard guard(PageLock());
  // Midpoint circle: its steps join at corners, which a fill through
  // horizontal and vertical neighbours cannot pass.
  int x = radius, y = 0, error = 1 - radius;
  while (x >= y) {
    const int points[8][2] = {{x, y}, {y, x}, {-y, x}, {-x, y}, {-x, -y}, {-y, -x}, {y, -x}, {x, -y}};
    for (const auto& p : points) Plot(cx + p[0], cy + p[1], color);
    ++y;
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
      unsigned planes[4] = {0, 0, 0, 0};
      const int n = std::min(8, w - b * 8);
      for (int k = 0; k < n; ++k) {
        const unsigned c = src[b * 8 + k];
        const unsigned bit = 0x80u >> k;
        if (c & 1) planes[0] |= bit;
        if (c & 2) planes[1] |= bit;
        if (c & 4) planes[2] |= bit;
        if (c & 8) planes[3] |= bit;
      }
      for (int p = 0; p < 4; ++p) out[p * row_bytes + b] = static_cast<uint8_t>(planes[p]);
    }
    out += 4 * row_bytes;
  }
  return true;
}

bool PutBox(int x, int y, const Table<int16_t>& buf, bool xor_mode) {
  const int w = buf.Size() >= 2 ? buf.data()[0] : 0;
  const int h = buf.Size() >= 2 ? buf.data()[1] : 0;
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
      const unsigned p0 = in[b], p1 = in[row_bytes + b], p2 = in[2 * row_bytes + b], p3 = in[3 * row_bytes + b];
      const int n = std::min(8, w - b * 8);
      for (int k = 0; k < n; ++k) {
        const int s = 7 - k;
        const uint8_t c = static_cast<uint8_t>(((p0 >> s) & 1) | (((p1 >> s) & 1) << 1) |
                                               (((p2 >> s) & 1) << 2) | (((p3 >> s) & 1) << 3));
        uint8_t& d = dst[b * 8 + k];
        d = xor_mode ? static_cast<uint8_t>(d ^ c) : c;
      }
    }
    in += 4 * row_bytes;
  }
  return true;
}
