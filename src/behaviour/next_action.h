// The end of one pass of the run loop, apart from its pause and key test.
#pragma once

#include <cstdint>

// Chooses CurAct by the regime that Code shows (free, hungry, sated), then
// sets SeqIdx back to 1 when the level stands at the hunger threshold + 1.
void ChooseNextAction(int16_t& Dir, int16_t& X, int16_t& Y, int16_t Code, int16_t& CurAct,
                      int16_t& SeqIdx);
