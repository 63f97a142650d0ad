/*
 * Carries out one action: DoStep splits the action code into a left and a right speed, turns the
 * heading, derives a speed code, moves and redraws the animal, then senses and feeds. The speed
 * cap uses OdorConc from the previous sensing, since Sense renews it only after the move. Touch
 * flags are cleared before the redraw that tests the walls, and Sense then packs them into the
 * returned code.
 */
#include "behaviour/step_motion.h"

#include "behaviour/sensing.h"
#include "enclosure/pictures.h"
#include "platform/numbers.h"
#include "setup/shared_state.h"

namespace {

// Per heading, the direction of a positive move on each axis.
struct Axes {
  int ax;
  int ay;
};
// Headings run clockwise from 0 = up, and y grows downward. kMovers and TurnHeading rely on the
// same order.
constexpr Axes kHeadingAxes[8] = {
    {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1},
};

// Odour limits from strongest to weakest: the first one exceeded sets the cap.
struct CapLimit {
  double above;
  int16_t cap;
};
// The limits must stay in falling order because the first match wins. An odour of 0.00003 fails
// the first and passes the second, so the cap is 4.
constexpr CapLimit kCapLimits[] = {
    {0.00005, 3}, {0.000004, 4}, {0.000002, 5}, {0.00000062, 6}, {0, 7},
};

// The mover of every heading; only its axes differ.
void MoveAlong(int heading, int16_t Dir, int16_t& X, int16_t& Y, int16_t SpdCode) {
  // Code 2 stands still, 0 and 1 go backwards, and 7 goes five pixels forward. On heading 1, code
  // 5 adds 3 to X and takes 3 from Y.
  if (SpdCode >= 0 && SpdCode <= 7) {
    const Axes& a = kHeadingAxes[heading];
    X = Wrap16(X + a.ax * (SpdCode - 2));
    Y = Wrap16(Y + a.ay * (SpdCode - 2));
  }
  // Redrawn even when nothing moved: the walls are tested at every step.
  ShowAnimal(Dir, X, Y);
}

using Mover = void (*)(int16_t, int16_t&, int16_t&, int16_t);
constexpr Mover kMovers[8] = {
    MoveUp, MoveUpRight, MoveRight, MoveDownRight, MoveDown, MoveDownLeft, MoveLeft, MoveUpLeft,
};

}  // namespace

void MoveUp(int16_t Dir, int16_t& X, int16_t& Y, int16_t SpdCode) { MoveAlong(0, Dir, X, Y, SpdCode); }
void MoveUpRight(int16_t Dir, int16_t& X, int16_t& Y, int16_t SpdCode) { MoveAlong(1, Dir, X, Y, SpdCode); }
void MoveRight(int16_t Dir, int16_t& X, int16_t& Y, int16_t SpdCode) { MoveAlong(2, Dir, X, Y, SpdCode); }
void MoveDownRight(int16_t Dir, int16_t& X, int16_t& Y, int16_t SpdCode) { MoveAlong(3, Dir, X, Y, SpdCode); }
void MoveDown(int16_t Dir, int16_t& X, int16_t& Y, int16_t SpdCode) { MoveAlong(4, Dir, X, Y, SpdCode); }
void MoveDownLeft(int16_t Dir, int16_t& X, int16_t& Y, int16_t SpdCode) { MoveAlong(5, Dir, X, Y, SpdCode); }
void MoveLeft(int16_t Dir, int16_t& X, int16_t& Y, int16_t SpdCode) { MoveAlong(6, Dir, X, Y, SpdCode); }
void MoveUpLeft(int16_t Dir, int16_t& X, int16_t& Y, int16_t SpdCode) { MoveAlong(7, Dir, X, Y, SpdCode); }

// Gives eight digits, highest weight first. A negative value comes out as all zeros, one above 255
// as all ones.
std::string IntToBin(int16_t Value) {
  int v = Value;
  std::string text;
  for (int k = 7; k >= 0; --k) {
    if (v >= (1 << k)) {
      text += '1';
      v -= 1 << k;
    } else {
      text += '0';
    }
  }
  return text;
}

// The last character has weight 1, and anything but '1' counts as 0: "01100000" gives 96, and an
// empty text gives 0.
int16_t BinToInt(const std::string& Text) {
  // Weights past bit 15 fall outside the 16-bit result, so only the low 16 bits count.
  uint16_t v = 0;
  int k = 0;
  for (size_t i = Text.size(); i > 0; --i, ++k) {
    if (Text[i - 1] == '1' && k < 16) v = static_cast<uint16_t>(v + (1u << k));
  }
  return static_cast<int16_t>(v);
}

// Turns one heading at most, however far the speeds differ, and wraps between 7 and 0 both ways.
int16_t TurnHeading(int16_t& Dir, int16_t LeftSpd, int16_t RightSpd) {
  if (LeftSpd > RightSpd) {
    Dir = Wrap16((Dir + 1) % 8);
  } else if (LeftSpd < RightSpd) {
    Dir = Wrap16(Dir - 1);
    if (Dir < 0) Dir = 7;
  }
  return Dir;
}

int16_t CapSpdCode(int16_t SpdCode) {
  int16_t cap = 0;
  for (const CapLimit& limit : kCapLimits) {
    if (OdorConc > limit.above) {
      cap = limit.cap;
      break;
    }
  }
  return SpdCode < cap ? SpdCode : cap;
}

int16_t CalcSpdCode(int16_t LeftSpd, int16_t RightSpd) {
  if (LeftSpd == RightSpd) return CapSpdCode(LeftSpd);
  const int s = LeftSpd + RightSpd;
  // Small unequal pairs creep, whatever the odour.
  if (s < 4) return s == 2 ? 0 : 1;
  return CapSpdCode(Wrap16(s / 2));
}

void ClearTouches() {
  Touch1 = 0;
  Touch2 = 0;
  Touch3 = 0;
  Touch4 = 0;
}

void MoveAnimal(int16_t Dir, int16_t& X, int16_t& Y, int16_t SpdCode) {
  ClearTouches();
  // A heading outside 0 to 7 skips the move and the redraw, leaving the touch flags at 0.
  if (Dir >= 0 && Dir <= 7) kMovers[Dir](Dir, X, Y, SpdCode);
}

int16_t DoStep(int16_t& Dir, int16_t& X, int16_t& Y, int16_t ActCode) {
  // The first two digits are ignored. Code 29 is 00011101, so left is 3 and right is 5: the
  // heading drops by one and the speed code is 4 before the cap.
  const std::string bits = IntToBin(ActCode);
  const int16_t LeftSpd = BinToInt(bits.substr(2, 3));
  const int16_t RightSpd = BinToInt(bits.substr(5, 3));
  Dir = TurnHeading(Dir, LeftSpd, RightSpd);
  const int16_t SpdCode = CalcSpdCode(LeftSpd, RightSpd);
  MoveAnimal(Dir, X, Y, SpdCode);
  const int16_t code = Sense(Dir, X, Y);
  // Feeding needs the odour and Sated that Sense has just set. The returned code was taken before
  // it, so a portion shows only in the next step's code.
  CheckFeeding();
  return code;
}
