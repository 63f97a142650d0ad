#include "behaviour/sensing.h"

#include <cstdlib>

#include "behaviour/step_motion.h"
#include "enclosure/odour.h"
#include "platform/chance.h"
#include "platform/input.h"
#include "platform/numbers.h"
#include "platform/program.h"
#include "platform/text.h"
#include "setup/shared_state.h"

namespace {

constexpr int kStatusRow = 28;
constexpr int kLevelColumn = 18;
constexpr int kHintColumn = 54;

// The 32-bit level wraps without a fault.
int32_t AddToLevel(int32_t amount) {
  return static_cast<int32_t>(static_cast<uint32_t>(NutriLvl) + static_cast<uint32_t>(amount));
}

// A flag's character: the first decimal digit of its magnitude.
char FlagChar(int16_t flag) { return std::to_string(std::abs(int{flag}))[0]; }

}  // namespace

int16_t Sense(int16_t Dir, int16_t X, int16_t Y) {
  UpdateAfterMove(Dir, X, Y);
  SenseStr = BuildSenseStr("00000000");
  return BinToInt(SenseStr);
}

std::string BuildSenseStr(const std::string& Template) {
  const int16_t flags[8] = {Sated, Hungry, StnActive, OdorUp, Touch1, Touch2, Touch3, Touch4};
  std::string text = Template;
  // Replaces characters in place; a shorter template keeps its length.
  for (size_t i = 0; i < 8 && i < text.size(); ++i) text[i] = FlagChar(flags[i]);
  return text;
}

void UpdateAfterMove(int16_t Dir, int16_t X, int16_t Y) {
  OdorConc = OdorAtNose(Dir, X, Y);
  UpdateOdorTrend();
  Metabolize();
  CheckDepleted();
  PrintAt(kStatusRow, kLevelColumn, FourDigitField(NutriLvl));
}

void UpdateOdorTrend() {
  OdorUp = OdorConc > PrevOdor ? 1 : 0;
  PrevOdor = OdorConc;
}

void Metabolize() {
  NutriLvl = AddToLevel(-1);
  Hungry = NutriLvl < HngrThr ? 1 : 0;
  Sated = NutriLvl > SatdThr ? 1 : 0;
}

void CheckDepleted() {
  if (NutriLvl > 0) return;
  PrintAt(kStatusRow, kLevelColumn, "Depleted!");
  WaitKey();
  // Ends without saving: the memory file keeps what the last save wrote.
  EndProgram();
}

void CheckFeeding() {
  if (OdorConc > OdorMin && Sated != 1) Feed();
}

void Feed() {
  NutriLvl = AddToLevel(Portion);
  PrintAt(kStatusRow, kLevelColumn, "Feeding!");
  PrintAt(kStatusRow, kHintColumn, "       - (wait) -        ");
  Pause(5);
  PrintAt(kStatusRow, kLevelColumn, "        ");
  PrintAt(kStatusRow, kHintColumn, "Touch a key to terminate.");
}
