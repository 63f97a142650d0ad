// Clock, chance and pause.
#pragma once

#include <cstdint>

// Seconds since midnight, local time.
double SecondsSinceMidnight();

// Seeds the one random generator.
void SeedRandom(uint32_t seed);

// A uniform random number from 0 up to, not including, 1, in single
// precision (a multiple of 2^-24).
float Random();

// Whether Pause takes s: 0 to 2147483.647 seconds.
bool PauseAccepts(double seconds);

// Pauses s seconds: s * 1000 milliseconds cut to a whole number, 0 waits not
// at all. An s that PauseAccepts refuses raises "Illegal function call".
void Pause(double seconds);
