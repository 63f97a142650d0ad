// The four touch zones of each heading's picture.
#pragma once

#include <cstdint>
#include <string>

// Must run before ReadZoneLists, which checks each entry against the list's size.
void SizeZoneLists();
void ReadZoneLists(const std::string& FileName);
// Sets matching touch flags to -1 and clears none; a Dir outside 0 to 7 is ignored.
void MarkTouch(int16_t Dir, int16_t I);
void MarkTouchDir0(int16_t I);
void MarkTouchDir1(int16_t I);
void MarkTouchDir2(int16_t I);
void MarkTouchDir3(int16_t I);
void MarkTouchDir4(int16_t I);
void MarkTouchDir5(int16_t I);
void MarkTouchDir6(int16_t I);
void MarkTouchDir7(int16_t I);
