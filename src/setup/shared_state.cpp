/*
 * Defines the one copy of each shared variable and table, and puts them back to their start
 * values. CreateSharedState assigns each by hand, so a global added above it keeps its last value
 * between test cases until it gets its own line there.
 */
#include "setup/shared_state.h"

int16_t HngrThr;
int16_t SatdThr;
int16_t Portion;
double OdorMin;
float StepDelay;
int32_t NutriLvl;

int16_t FeedStn;
int16_t StnActive;
std::string SeqFile;

int16_t OldX;
int16_t OldY;
int16_t Touch1;
int16_t Touch2;
int16_t Touch3;
int16_t Touch4;

double OdorConc;
double PrevOdor;
int16_t OdorUp;
int16_t Hungry;
int16_t Sated;
std::string SenseStr;
int16_t PrevSense;

int16_t SeqBits;
SeqEntry SeqRec;
Table<SeqEntry> SeqTbl;
int16_t ForeignLinkSeen;

Table<int16_t> BgBuf;
Table<int16_t> Img[8];
Table<int16_t> Mask[8];
Table<int16_t> SprW;
Table<int16_t> SprH;
Table<int16_t> Zone[8][4];

void CreateSharedState() {
  HngrThr = SatdThr = Portion = 0;
  OdorMin = 0;
  StepDelay = 0;
  NutriLvl = 0;
  FeedStn = StnActive = 0;
  SeqFile.clear();
  OldX = OldY = 0;
  Touch1 = Touch2 = Touch3 = Touch4 = 0;
  OdorConc = PrevOdor = 0;
  OdorUp = Hungry = Sated = 0;
  SenseStr.clear();
  PrevSense = 0;
  SeqBits = 0;
  // The member defaults of SeqEntry make all three fields 0.
  SeqRec = SeqEntry{};
  SeqTbl.Resize(0);
  ForeignLinkSeen = 0;
  BgBuf.Resize(0);
  for (auto& t : Img) t.Resize(0);
  for (auto& t : Mask) t.Resize(0);
  SprW.Resize(0);
  SprH.Resize(0);
  for (auto& heading : Zone)
    for (auto& t : heading) t.Resize(0);
}
