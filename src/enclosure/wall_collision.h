// The walls as inequalities on a picture pixel's screen point.
#pragma once

#include <cstdint>

// Pixel points are worked out from the current X, Y, so a push by one pixel shifts the points of
// those tested after it.
void CollideSprite(int16_t Dir, int16_t& X, int16_t& Y);
// Stops at the first test that hits, so the order of the tests matters.
void CheckWalls(int16_t& X, int16_t& Y, int16_t PX, int16_t PY, int16_t& Hit);
// Returns -1 after moving the box, otherwise 0.
int16_t CheckNorthBay(int16_t& X, int16_t& Y, int16_t PX, int16_t PY);
int16_t CheckEastBay(int16_t& X, int16_t& Y, int16_t PX, int16_t PY);
int16_t CheckSouthBay(int16_t& X, int16_t& Y, int16_t PX, int16_t PY);
int16_t CheckWestBay(int16_t& X, int16_t& Y, int16_t PX, int16_t PY);
int16_t CheckHorizWalls(int16_t& X, int16_t& Y, int16_t PX, int16_t PY);
int16_t CheckVertWalls(int16_t& X, int16_t& Y, int16_t PX, int16_t PY);
int16_t CheckCorners(int16_t& X, int16_t& Y, int16_t PX, int16_t PY);
int16_t CheckOuterBox(int16_t& X, int16_t& Y, int16_t PX, int16_t PY);
