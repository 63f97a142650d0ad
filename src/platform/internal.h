// What the platform's own files share among themselves; not for the system.
#pragma once

#include <cstdint>
#include <mutex>

#include "platform/screen.h"

// The page, row by row. Only the simulation thread writes it, always under
// the page lock; the display thread reads it under the same lock.
extern uint8_t g_page[kPageWidth * kPageHeight];
std::mutex& PageLock();

void ResetTextPosition();
void ClearQueues();

// The local time of day from the system clock, with its fraction.
double ClockSecondsSinceMidnight();
