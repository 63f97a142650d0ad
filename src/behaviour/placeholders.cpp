// Temporary bodies until the real ones land; this file is removed then.
#include <cstdlib>
#pragma GCC diagnostic ignored "-Wunused-parameter"
#include "behaviour/run_loop.h"
#include "behaviour/sensing.h"
#include "behaviour/step_motion.h"

// Returns at once with Dir, X and Y as the caller passed them, without a step or any use of the
// memory file.
void RunSimulation(int16_t& Dir, int16_t& X, int16_t& Y) {}
// In the int16_t bodies here, return {} value-initialises the result, so the caller gets 0
// whatever it passed.
int16_t ChooseFreeAction(int16_t Code, int16_t Act) { return {}; }
int16_t MaybeForget(int16_t Code) { return {}; }
int16_t RandomAction() { return {}; }
int16_t SatedAction() { return {}; }
int16_t Sense(int16_t Dir, int16_t X, int16_t Y) { return {}; }
void CheckFeeding() {}
void UpdateAfterMove(int16_t Dir, int16_t X, int16_t Y) {}
// Here return {} gives an empty string, whatever the length of Template.
std::string BuildSenseStr(const std::string& Template) { return {}; }
void UpdateOdorTrend() {}
void Metabolize() {}
// Returns at any level, so the program does not end here.
void CheckDepleted() {}
void Feed() {}
// Heading and position stay as they were and the code is 0, which matches neither 112 nor 96, the
// codes a newly written sequence entry expects.
int16_t DoStep(int16_t& Dir, int16_t& X, int16_t& Y, int16_t ActCode) { return {}; }
std::string IntToBin(int16_t Value) { return {}; }
int16_t BinToInt(const std::string& Text) { return {}; }
int16_t TurnHeading(int16_t& Dir, int16_t LeftSpd, int16_t RightSpd) { return {}; }
int16_t CalcSpdCode(int16_t LeftSpd, int16_t RightSpd) { return {}; }
int16_t CapSpdCode(int16_t SpdCode) { return {}; }
// Neither this body nor the eight movers below change X or Y, and none of them redraws the animal.
void MoveAnimal(int16_t Dir, int16_t& X, int16_t& Y, int16_t SpdCode) {}
void ClearTouches() {}
void MoveUp(int16_t Dir, int16_t& X, int16_t& Y, int16_t SpdCode) {}
void MoveUpRight(int16_t Dir, int16_t& X, int16_t& Y, int16_t SpdCode) {}
void MoveRight(int16_t Dir, int16_t& X, int16_t& Y, int16_t SpdCode) {}
void MoveDownRight(int16_t Dir, int16_t& X, int16_t& Y, int16_t SpdCode) {}
void MoveDown(int16_t Dir, int16_t& X, int16_t& Y, int16_t SpdCode) {}
void MoveDownLeft(int16_t Dir, int16_t& X, int16_t& Y, int16_t SpdCode) {}
void MoveLeft(int16_t Dir, int16_t& X, int16_t& Y, int16_t SpdCode) {}
void MoveUpLeft(int16_t Dir, int16_t& X, int16_t& Y, int16_t SpdCode) {}
