#include "setup/start_up.h"

#include <cmath>

#include "enclosure/pictures.h"
#include "enclosure/scene.h"
#include "enclosure/touch_zones.h"
#include "platform/chance.h"
#include "platform/numbers.h"
#include "platform/screen.h"
#include "platform/text.h"
#include "setup/operator_dialogue.h"
#include "setup/settings.h"
#include "setup/shared_state.h"

namespace {

// The pictures are built here, the floor is filled from here, and the animal
// starts here.
constexpr int16_t kSpotX = 301;
constexpr int16_t kSpotY = 210;
constexpr int kFloorColor = 7;
constexpr int kWallColor = 15;

}  // namespace

void StartUp(int16_t& Dir, int16_t& X, int16_t& Y) {
  OpenScreen();
  // Milliseconds, so that two starts within one second still differ.
  SeedRandom(static_cast<uint32_t>(std::llround(SecondsSinceMidnight() * 1000.0)));
  ReadSettings("QUORVALE.INI");
  SizeSpriteArrays();
  SizeZoneLists();
  ReadZoneLists("ZOLKIMAG.DAT");
  DrawEnclosure();
  // The pictures are captured on black, before the floor is filled.
  InitSprites("MOUSE.PIX", kSpotX, kSpotY);
  FloodFill(kSpotX, kSpotY, kFloorColor, kWallColor);
  DrawFeedStations();
  SaveBackground(0, kSpotX, kSpotY, -1);
  Dir = 0;
  X = kSpotX;
  Y = kSpotY;
  ChooseStationAtRandom();
  LightStation();
  RunOperatorSetUp(Dir, X, Y);
  ShowStatus();
}

void ChooseStationAtRandom() {
  FeedStn = static_cast<int16_t>(std::floor(4.0 * Random()));
  StnActive = 1;
}

void ShowStatus() {
  PrintAt(1, 2, "Feed Station" + NumText(FeedStn) + " is Active.");
  PrintAt(1, 62, "Quorvale 3.1.1");
  PrintAt(28, 2, "Nutrient Level:" + NumItem(NutriLvl));
  PrintAt(28, 54, "Touch a key to terminate.");
}
