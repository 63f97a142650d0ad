/*
 * Fills shared variables and tables with other values, calls CreateSharedState and checks that
 * they are back at zero and one element. The first test reads the upper bounds; the second proves
 * them by touching index 1 and counting the out-of-range faults.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/fault.h"
#include "setup/shared_state.h"
#include "support/scripted_host.h"

TEST(SharedState, StartsAtZeroWithSingleElementTables) {
  HngrThr = 40;
  NutriLvl = 500;
  SeqFile = "mem.dat";
  SeqRec = SeqEntry{1, 2, 3};
  Zone[7][3].Resize(36);
  SeqTbl.Resize(8);

  CreateSharedState();

  EXPECT_EQ(HngrThr, 0);
  EXPECT_EQ(NutriLvl, 0);
  EXPECT_TRUE(SeqFile.empty());
  EXPECT_TRUE(SenseStr.empty());
  EXPECT_EQ(SeqRec.NextIdx, 0);
  EXPECT_EQ(SeqRec.ExpCode, 0);
  EXPECT_EQ(SeqRec.ActCode, 0);
  EXPECT_EQ(Zone[7][3].Upper(), 0);
  EXPECT_EQ(Zone[7][3][0], 0);
  EXPECT_EQ(SeqTbl.Upper(), 0);
  EXPECT_EQ(BgBuf.Upper(), 0);
  for (int d = 0; d < 8; ++d) {
    EXPECT_EQ(Img[d].Upper(), 0);
    EXPECT_EQ(Mask[d].Upper(), 0);
  }
}

class FreshState : public HostTest {};

TEST_F(FreshState, EveryTableHoldsOnlyIndexZero) {
  std::vector<Table<int16_t>*> tables = {&BgBuf, &SprW, &SprH};
  for (int d = 0; d < 8; ++d) {
    tables.push_back(&Img[d]);
    tables.push_back(&Mask[d]);
    for (auto& zone : Zone[d]) tables.push_back(&zone);
  }
  // Three single tables plus eight directions with one image, one mask and four zones each: 3 + 8
  // * 6 = 51.
  ASSERT_EQ(tables.size(), 51u);
  for (Table<int16_t>* table : tables) {
    table->Resize(5);
    (*table)[5] = 7;
  }
  SeqTbl.Resize(4);

  CreateSharedState();

  for (Table<int16_t>* table : tables) {
    EXPECT_EQ((*table)[0], 0);
    // Index 1 must fault, and the go-on answer lets the loop reach the next table.
    host.AnswerNextFault(true);
    (*table)[1];
  }
  host.AnswerNextFault(true);
  SeqTbl[1];
  // One fault from each of the 51 tables and one from SeqTbl.
  ASSERT_EQ(host.faults.size(), 52u);
  for (const FaultSeen& fault : host.faults) EXPECT_EQ(fault.number, kSubscriptOutOfRange);
}
