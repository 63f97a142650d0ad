// The fixed scene: walls, bays, the four feed stations and their marks.
#pragma once

#include <cstdint>

void DrawEnclosure();
void DrawWalls();
void DrawBays();
void DrawFeedStations();
void DrawStationDiscs();
void DrawStationMarks();
void LightStation();
void DimStation();
// The centre of station FeedStn; leaves SX, SY alone for another value.
void GetStationPos(int16_t& SX, int16_t& SY);
