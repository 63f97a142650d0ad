/*
 * Runs the animal until a key is pressed: each pass performs the current action, then picks the
 * next from the returned sense code. Codes up to 63 give a random or repeated action, 64 to 127
 * follow the learned sequence, and higher ones rest or turn. PrevSense carries the last free code
 * between passes.
 */
#include "behaviour/run_loop.h"

#include <cmath>

#include "behaviour/next_action.h"
#include "behaviour/sequence_table.h"
#include "behaviour/step_motion.h"
#include "platform/chance.h"
#include "platform/fault.h"
#include "platform/input.h"
#include "setup/shared_state.h"

namespace {

// A delay the pause refuses is reported once and then means no pause: a
// fault box after every pass would leave the program unusable.
bool DelayUsable() {
  if (PauseAccepts(StepDelay)) return true;
  ReportFault(kIllegalFunctionCall);
  return false;
}

}  // namespace

int16_t MaybeForget(int16_t Code) {
  const float r = Random();
  return r > 0.8f ? 0 : Code;
}

int16_t RandomAction() {
  static constexpr int16_t kActions[10] = {ActStay, ActFwd,   ActFwd,  ActFwd,  ActFwd,
                                           ActBack, ActRight, ActRight, ActLeft, ActLeft};
  // Random() must stay below 1, or the index would pass the table's end. A draw of 0.57 gives n =
  // 6, so ActBack.
  const int n = static_cast<int>(std::floor(double{Random()} * 10)) + 1;
  return kActions[n - 1];
}

int16_t ChooseFreeAction(int16_t Code, int16_t Act) {
  const int16_t forgotten = MaybeForget(Code);
  const int16_t result = (forgotten != Code || PrevSense != Code) ? RandomAction() : Act;
  PrevSense = Code;
  return result;
}

int16_t SatedAction() {
  // With SatdThr at 120, level 121 turns left and 122 stays. The 32-bit sum keeps a threshold of
  // 32767 from wrapping.
  return NutriLvl > int32_t{SatdThr} + 1 ? ActStay : ActLeft;
}

void ChooseNextAction(int16_t& Dir, int16_t& X, int16_t& Y, int16_t Code, int16_t& CurAct,
                      int16_t& SeqIdx) {
  if (Code <= 63) {
    CurAct = ChooseFreeAction(Code, CurAct);
  } else if (Code > 127) {
    CurAct = SatedAction();
  } else {
    // FollowSequence may take steps of its own and change SeqIdx, so the action is read only
    // afterwards.
    if (Code != SeqTbl[SeqIdx].ExpCode) FollowSequence(Dir, X, Y, SeqIdx);
    CurAct = SeqTbl[SeqIdx].ActCode;
  }
  // A hungry spell reached by falling starts the chain from its beginning.
  if (NutriLvl == int32_t{HngrThr} + 1) SeqIdx = 1;
}

void RunSimulation(int16_t& Dir, int16_t& X, int16_t& Y) {
  const bool pause = DelayUsable();
  LoadSequence();
  int16_t SeqIdx = 1;
  int16_t CurAct = ActStay;
  do {
    // Depletion ends the program inside this call, so the save below is reached only after a key.
    const int16_t code = DoStep(Dir, X, Y, CurAct);
    ChooseNextAction(Dir, X, Y, code, CurAct, SeqIdx);
    if (pause) Pause(StepDelay);
  } while (ReadKey() == kKeyNone);
  SaveSequence();
}
