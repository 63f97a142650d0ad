// The operator's set-up before the run.
#pragma once

#include <cstdint>

void RunOperatorSetUp(int16_t& Dir, int16_t& X, int16_t& Y);
void GetSeqFileName();
void PlaceByPointer(int16_t Dir, int16_t& X, int16_t& Y);
void ReadPointer(int16_t& X, int16_t& Y);
int16_t AskDirection();
int16_t AskFeedStation();
