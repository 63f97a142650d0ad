// The nose and the odour of the active station at it.
#pragma once

#include <cstdint>

void GetNosePos(int16_t Dir, int16_t X, int16_t Y, int16_t& NX, int16_t& NY);
double OdorAtNose(int16_t Dir, int16_t X, int16_t Y);
