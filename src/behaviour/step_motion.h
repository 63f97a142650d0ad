// One simulation step: decode the action, turn, speed, move, sense.
#pragma once

#include <cstdint>
#include <string>

// The five codes are neither consecutive nor in order, so compare ActCode by equality and don't
// index a table with it.
constexpr int16_t ActStay = 18;
constexpr int16_t ActFwd = 63;
constexpr int16_t ActBack = 9;
constexpr int16_t ActRight = 25;
constexpr int16_t ActLeft = 11;

// Dir, X and Y are references, so a caller's own variables can change during a step.
int16_t DoStep(int16_t& Dir, int16_t& X, int16_t& Y, int16_t ActCode);
std::string IntToBin(int16_t Value);
int16_t BinToInt(const std::string& Text);
int16_t TurnHeading(int16_t& Dir, int16_t LeftSpd, int16_t RightSpd);
int16_t CalcSpdCode(int16_t LeftSpd, int16_t RightSpd);
// SpdCode comes in by value, so the capped code reaches the caller only as the return value.
int16_t CapSpdCode(int16_t SpdCode);
void MoveAnimal(int16_t Dir, int16_t& X, int16_t& Y, int16_t SpdCode);
void ClearTouches();
// Dir is a copy in this whole family, so a move can alter the caller's X and Y but not its
// heading.
void MoveUp(int16_t Dir, int16_t& X, int16_t& Y, int16_t SpdCode);
void MoveUpRight(int16_t Dir, int16_t& X, int16_t& Y, int16_t SpdCode);
void MoveRight(int16_t Dir, int16_t& X, int16_t& Y, int16_t SpdCode);
void MoveDownRight(int16_t Dir, int16_t& X, int16_t& Y, int16_t SpdCode);
void MoveDown(int16_t Dir, int16_t& X, int16_t& Y, int16_t SpdCode);
void MoveDownLeft(int16_t Dir, int16_t& X, int16_t& Y, int16_t SpdCode);
void MoveLeft(int16_t Dir, int16_t& X, int16_t& Y, int16_t SpdCode);
void MoveUpLeft(int16_t Dir, int16_t& X, int16_t& Y, int16_t SpdCode);
