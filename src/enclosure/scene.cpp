#include "enclosure/scene.h"

#include "platform/screen.h"
#include "setup/shared_state.h"

namespace {

struct Segment {
  int x1, y1, x2, y2;
};

// The room: a square open in the middle of each side.
constexpr Segment kWalls[] = {
    {170, 80, 260, 80},   {380, 80, 470, 80},   {470, 80, 470, 170},  {470, 310, 470, 400},
    {470, 400, 380, 400}, {260, 400, 170, 400}, {170, 400, 170, 310}, {170, 170, 170, 80},
};

// The triangular bays that close the openings from outside.
constexpr Segment kBays[] = {
    {320, 20, 380, 80},   {470, 170, 540, 240}, {540, 240, 470, 310}, {380, 400, 320, 460},
    {320, 460, 260, 400}, {170, 310, 100, 240}, {100, 240, 170, 170}, {260, 80, 320, 20},
};

struct Station {
  int cx, cy;  // centre of the disc, also the odour source
  int mx, my;  // the mark, toward the room's middle line
};

constexpr Station kStations[] = {
    {225, 105, 225, 120},
    {415, 105, 415, 120},
    {415, 375, 415, 360},
    {225, 375, 225, 360},
};

constexpr int kWhite = 15;
constexpr int kLightGrey = 7;
constexpr int kDarkGrey = 8;

template <size_t N>
void DrawSegments(const Segment (&segments)[N]) {
  for (const Segment& s : segments) DrawLine(s.x1, s.y1, s.x2, s.y2);
}

// Fills the inner disc of station FeedStn; an unknown station paints nothing,
// where a fill from the page corner would flood the whole surround.
void PaintInnerDisc(int color) {
  if (FeedStn < 0 || FeedStn > 3) return;
  int16_t SX = 0, SY = 0;
  GetStationPos(SX, SY);
  FloodFill(SX, SY, color, kLightGrey);
}

}  // namespace

void DrawEnclosure() {
  DrawWalls();
  DrawBays();
}

void DrawWalls() { DrawSegments(kWalls); }

void DrawBays() { DrawSegments(kBays); }

void DrawFeedStations() {
  DrawStationDiscs();
  DrawStationMarks();
}

void DrawStationDiscs() {
  for (const Station& s : kStations) {
    DrawCircle(s.cx, s.cy, 8, kWhite);
    FloodFill(s.cx, s.cy, kDarkGrey, kWhite);
    DrawCircle(s.cx, s.cy, 3, kLightGrey);
    FloodFill(s.cx, s.cy, kDarkGrey, kLightGrey);
  }
}

void DrawStationMarks() {
  for (const Station& s : kStations) {
    DrawCircle(s.mx, s.my, 3, kWhite);
    FloodFill(s.mx, s.my, kWhite, kWhite);
  }
}

void LightStation() { PaintInnerDisc(kWhite); }

void DimStation() { PaintInnerDisc(kDarkGrey); }

void GetStationPos(int16_t& SX, int16_t& SY) {
  if (FeedStn < 0 || FeedStn > 3) return;
  SX = static_cast<int16_t>(kStations[FeedStn].cx);
  SY = static_cast<int16_t>(kStations[FeedStn].cy);
}
