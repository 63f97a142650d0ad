#include "enclosure/wall_collision.h"

#include <algorithm>

#include "enclosure/pictures.h"
#include "enclosure/touch_zones.h"
#include "platform/numbers.h"
#include "setup/shared_state.h"

namespace {

constexpr int16_t kHit = -1;

// Moves the box by one pixel on each axis, toward the inside of a bay.
int16_t Nudge(int16_t& X, int16_t& Y, int dx, int dy) {
  X = Wrap16(X + dx);
  Y = Wrap16(Y + dy);
  return kHit;
}

// Moves the box so that the pixel lands on the given column or row.
void ToColumn(int16_t& X, int16_t PX, int column) { X = Wrap16(X - PX + column); }
void ToRow(int16_t& Y, int16_t PY, int row) { Y = Wrap16(Y - PY + row); }

// A pixel at or before the low wall, or at or beyond the high one, moves the
// box so that the pixel lands on the first line inside.
int16_t PushInside(int16_t& C, int16_t P, int low, int high) {
  if (P <= low) {
    C = Wrap16(C - P + low + 1);
    return kHit;
  }
  if (P >= high) {
    C = Wrap16(C - P + high - 1);
    return kHit;
  }
  return 0;
}

bool Within(int v, int lo, int hi) { return lo <= v && v <= hi; }

// The x ranges of the top and bottom walls, the y ranges of the side walls.
bool OnHorizWallSpan(int PX) { return Within(PX, 170, 259) || Within(PX, 381, 570); }
bool OnVertWallSpan(int PY) { return Within(PY, 80, 169) || Within(PY, 311, 400); }

using WallTest = int16_t (*)(int16_t&, int16_t&, int16_t, int16_t);
constexpr WallTest kWallTests[] = {
    CheckNorthBay, CheckEastBay, CheckSouthBay, CheckWestBay,
    CheckHorizWalls, CheckVertWalls, CheckCorners, CheckOuterBox,
};

}  // namespace

void CollideSprite(int16_t Dir, int16_t& X, int16_t& Y) {
  long count = static_cast<long>(SprW[Dir]) * SprH[Dir];
  // A heading without a picture has no mask pixel to test.
  if (Dir < 0 || Dir > 7) return;
  // Indices past the mask were refused when the picture was read; stopping
  // there also keeps the 16-bit index from wrapping round forever.
  count = std::min(count, static_cast<long>(Mask[Dir].Size()));
  // This pass runs over every pixel at every drawing: read the mask directly.
  const int16_t* mask = Mask[Dir].data();
  int16_t I = 0;
  do {
    if (mask[I] != 0) {
      const int16_t PX = PixelX(Dir, X, I);
      const int16_t PY = PixelY(Dir, Y, I);
      int16_t Hit = 0;
      CheckWalls(X, Y, PX, PY, Hit);
      if (Hit != 0) MarkTouch(Dir, I);
    }
    ++I;
  } while (I < count);
}

void CheckWalls(int16_t& X, int16_t& Y, int16_t PX, int16_t PY, int16_t& Hit) {
  for (WallTest test : kWallTests) {
    Hit = test(X, Y, PX, PY);
    if (Hit != 0) return;
  }
}

int16_t CheckNorthBay(int16_t& X, int16_t& Y, int16_t PX, int16_t PY) {
  if (Within(PX, 260, 320) && PY <= 340 - PX) return Nudge(X, Y, +1, +1);
  if (Within(PX, 321, 380) && PY <= PX - 300) return Nudge(X, Y, -1, +1);
  return 0;
}

int16_t CheckEastBay(int16_t& X, int16_t& Y, int16_t PX, int16_t PY) {
  if (PX >= 471 && Within(PY, 170, 239) && PY <= PX - 300) return Nudge(X, Y, -1, +1);
  if (PX >= 471 && Within(PY, 241, 310) && PY >= 780 - PX) return Nudge(X, Y, -1, -1);
  return 0;
}

int16_t CheckSouthBay(int16_t& X, int16_t& Y, int16_t PX, int16_t PY) {
  if (Within(PX, 260, 320) && PY >= PX + 140) return Nudge(X, Y, +1, -1);
  if (Within(PX, 321, 380) && PY >= 780 - PX) return Nudge(X, Y, -1, -1);
  return 0;
}

int16_t CheckWestBay(int16_t& X, int16_t& Y, int16_t PX, int16_t PY) {
  if (PX <= 169 && Within(PY, 170, 239) && PY <= 340 - PX) return Nudge(X, Y, +1, +1);
  if (PX <= 169 && Within(PY, 241, 310) && PY >= PX + 140) return Nudge(X, Y, +1, -1);
  return 0;
}

int16_t CheckHorizWalls(int16_t& /*X*/, int16_t& Y, int16_t PX, int16_t PY) {
  return OnHorizWallSpan(PX) ? PushInside(Y, PY, 80, 400) : 0;
}

int16_t CheckVertWalls(int16_t& X, int16_t& /*Y*/, int16_t PX, int16_t PY) {
  return OnVertWallSpan(PY) ? PushInside(X, PX, 170, 470) : 0;
}

// The two top corners look at the box corner, the two bottom ones at the pixel.
int16_t CheckCorners(int16_t& X, int16_t& Y, int16_t PX, int16_t PY) {
  if (X <= 170 && Y <= 80) {
    X = 171;
    Y = 81;
    return kHit;
  }
  if (X >= 470 && Y <= 80) {
    ToColumn(X, PX, 469);
    ToRow(Y, PY, 81);
    return kHit;
  }
  if (PX <= 170 && PY >= 400) {
    X = 171;
    ToRow(Y, PY, 399);
    return kHit;
  }
  if (PX >= 470 && PY >= 400) {
    ToColumn(X, PX, 469);
    ToRow(Y, PY, 399);
    return kHit;
  }
  return 0;
}

int16_t CheckOuterBox(int16_t& X, int16_t& Y, int16_t PX, int16_t PY) {
  if (PX <= 100) {
    ToColumn(X, PX, 101);
    return kHit;
  }
  if (PY <= 20) {
    ToRow(Y, PY, 21);
    return kHit;
  }
  if (PY >= 460) {
    ToRow(Y, PY, 459);
    return kHit;
  }
  if (PX >= 540) {
    ToColumn(X, PX, 539);
    return kHit;
  }
  return 0;
}
