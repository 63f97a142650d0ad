// The learned sequence table and the memory file.
#pragma once

#include <cstdint>

void LoadSequence();
void SaveSequence();
void GrowSequence();
void ReloadLowerHalf();
int16_t CeilLog2(int32_t N);
void FollowSequence(int16_t& Dir, int16_t& X, int16_t& Y, int16_t& SeqIdx);
void WriteSeqEntry(int16_t Die, int16_t& EntIdx);
