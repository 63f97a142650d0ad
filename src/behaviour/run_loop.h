// The run loop and the free and sated choices of the next action.
#pragma once

#include <cstdint>

void RunSimulation(int16_t& Dir, int16_t& X, int16_t& Y);
int16_t ChooseFreeAction(int16_t Code, int16_t Act);
int16_t MaybeForget(int16_t Code);
int16_t RandomAction();
int16_t SatedAction();
