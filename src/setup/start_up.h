// The start-up sequence and the status lines.
#pragma once

#include <cstdint>

void StartUp(int16_t& Dir, int16_t& X, int16_t& Y);
void ChooseStationAtRandom();
void ShowStatus();
