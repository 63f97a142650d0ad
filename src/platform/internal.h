// What the platform's own files share among themselves; not for the system.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>

#include "platform/screen.h"

// The page, row by row. Only the simulation thread writes it, always under
// the page lock; the display thread reads it under the same lock.
extern uint8_t g_page[kPageWidth * kPageHeight];
std::mutex& PageLock();

// A byte of eight pixel bits (the leftmost in the highest bit) as bit 0 of
// eight pixel bytes, the leftmost in the lowest.
uint64_t SpreadPlane(uint8_t bits);

// The name of the one open file, empty while none is open.
const std::string& OpenFileName();

void ResetTextPosition();
void ClearQueues();

// The local time of day from the system clock, with its fraction.
double ClockSecondsSinceMidnight();
