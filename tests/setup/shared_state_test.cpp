#include <gtest/gtest.h>

#include "setup/shared_state.h"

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
