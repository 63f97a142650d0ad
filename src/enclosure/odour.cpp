#include "enclosure/odour.h"

#include <cmath>
#include <cstdlib>

#include "enclosure/pictures.h"
#include "enclosure/scene.h"

namespace {

// Index of the nose pixel in each heading's picture.
constexpr int16_t kNoseIndex[8] = {18, 74, 1139, 1822, 2299, 1787, 1080, 39};

constexpr double kHorizOffset = 1E-9;  // keeps the nose on the source finite
constexpr double kPi = 3.141592654;

}  // namespace

void GetNosePos(int16_t Dir, int16_t X, int16_t Y, int16_t& NX, int16_t& NY) {
  if (Dir < 0 || Dir > 7) return;
  const int16_t I = kNoseIndex[Dir];
  NX = PixelX(Dir, X, I);
  NY = PixelY(Dir, Y, I);
}

double OdorAtNose(int16_t Dir, int16_t X, int16_t Y) {
  int16_t NX = 0, NY = 0, SX = 0, SY = 0;
  GetNosePos(Dir, X, Y, NX, NY);
  GetStationPos(SX, SY);
  const double DY = std::abs(SY - NY);
  const double DX = std::abs(SX - NX) + kHorizOffset;
  const double R = std::sqrt(DX * DX + DY * DY);
  return 0.1 / (4 * kPi * (R * R));
}
