// The state that outlives a procedure call: every variable and table the three
// subsystems share. Dir, X and Y are not here: they belong to MainProgram and
// travel as references.
#pragma once

#include <cstdint>
#include <string>

#include "platform/table.h"

// One entry of the learned sequence table and one 6-byte memory-file record.
struct SeqEntry {
  int16_t NextIdx = 0;
  int16_t ExpCode = 0;
  int16_t ActCode = 0;
};

// Settings values.
extern int16_t HngrThr;
extern int16_t SatdThr;
extern int16_t Portion;
extern double OdorMin;
extern float StepDelay;
extern int32_t NutriLvl;

// Stations and memory file.
extern int16_t FeedStn;
extern int16_t StnActive;
extern std::string SeqFile;

// Drawing position and touch flags.
extern int16_t OldX;
extern int16_t OldY;
extern int16_t Touch1;
extern int16_t Touch2;
extern int16_t Touch3;
extern int16_t Touch4;

// Senses and drives.
extern double OdorConc;
extern double PrevOdor;
extern int16_t OdorUp;
extern int16_t Hungry;
extern int16_t Sated;
extern std::string SenseStr;
extern int16_t PrevSense;

// Learned sequence table.
extern int16_t SeqBits;
extern SeqEntry SeqRec;
extern Table<SeqEntry> SeqTbl;
// 1 once this run has reported a link that points outside the table.
extern int16_t ForeignLinkSeen;

// Picture tables. Img[d], Mask[d] are the tables of heading d (Img0..Img7,
// Mask0..Mask7); Zone[d][k - 1] is the touch-zone list of heading d, zone k.
extern Table<int16_t> BgBuf;
extern Table<int16_t> Img[8];
extern Table<int16_t> Mask[8];
extern Table<int16_t> SprW;
extern Table<int16_t> SprH;
extern Table<int16_t> Zone[8][4];

// Gives every variable its start value (0, empty) and every table a single
// element 0. The entry calls it once; tests call it before each case.
void CreateSharedState();
