// Sensing after the move, the nutrient level, and feeding.
#pragma once

#include <cstdint>
#include <string>

int16_t Sense(int16_t Dir, int16_t X, int16_t Y);
void CheckFeeding();
void UpdateAfterMove(int16_t Dir, int16_t X, int16_t Y);
std::string BuildSenseStr(const std::string& Template);
void UpdateOdorTrend();
void Metabolize();
void CheckDepleted();
void Feed();
