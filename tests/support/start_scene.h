// The screen and picture tables as the start-up leaves them before the
// operator's dialogue, for tests and the benchmark.
#pragma once

#include <cstdint>

// Reads the picture and image data files from the working folder, draws the
// enclosure, builds the pictures, fills the floor, draws the stations and
// lights station `station`, which becomes the active one.
void DrawStartScene(int16_t station);
