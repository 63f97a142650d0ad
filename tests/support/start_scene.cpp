/*
 * Draws the start scene through the shared tables in a fixed order: arrays and lists are sized
 * before they are filled, and FeedStn is set before LightStation, which takes no argument.
 */
#include "support/start_scene.h"

#include "enclosure/pictures.h"
#include "enclosure/scene.h"
#include "enclosure/touch_zones.h"
#include "platform/screen.h"
#include "setup/shared_state.h"

void DrawStartScene(int16_t station) {
  SizeSpriteArrays();
  SizeZoneLists();
  ReadZoneLists("ZOLKIMAG.DAT");
  DrawEnclosure();
  InitSprites("MOUSE.PIX", 301, 210);
  FloodFill(301, 210, 7, 15);
  DrawFeedStations();
  SaveBackground(0, 301, 210, -1);
  FeedStn = station;
  StnActive = 1;
  LightStation();
}
