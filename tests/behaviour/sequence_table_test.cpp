/*
 * Checks the learned sequence table, from its file format up to the exploring that fills it. The
 * first groups load, save and grow the table against files of known bytes; the next write single
 * entries by die number. The last group calls FollowSequence with scripted dice, each of which
 * picks an action to write and try, until a try matches code 112, the animal is sated or no try is
 * due. SeqBits, SeqTbl and SeqRec are shared state, so each test sets the table it needs before
 * the call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "behaviour/sequence_table.h"
#include "behaviour/step_motion.h"
#include "behaviour_fixture.h"
#include "enclosure/pictures.h"
#include "platform/fault.h"
#include "setup/shared_state.h"

namespace {

void ExpectEntry(long i, int16_t next, int16_t exp, int16_t act) {
  EXPECT_EQ(SeqTbl[i].NextIdx, next) << "entry " << i;
  EXPECT_EQ(SeqTbl[i].ExpCode, exp) << "entry " << i;
  EXPECT_EQ(SeqTbl[i].ActCode, act) << "entry " << i;
}

// A table of 2^bits stored entries, all 0.
void FreshTable(int16_t bits) {
  // SeqBits and the table size must agree: 2 bits give stored entries 1 to 4, with element 0
  // beside them.
  SeqBits = bits;
  SeqTbl.Resize(1L << bits);
}

TEST(CeilLog2, SmallestPowerNotBelow) {
  const struct {
    int32_t n;
    int16_t k;
  } cases[] = {{-5, 0}, {0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {8, 3}, {9, 4},
               {16384, 14}, {16385, 15}, {2147483647, 31}};
  // 3 lies between 2 and 4 and so gives 2; 16385 is one past 2^14 and gives 15. Zero and negative
  // numbers give 0, and the largest int32_t gives 31, though 2^31 itself would not fit that type.
  for (const auto& c : cases) EXPECT_EQ(CeilLog2(c.n), c.k) << c.n;
}

class MemoryFileTest : public BehaviourTest {
 protected:
  void SetUp() override {
    BehaviourTest::SetUp();
    SeqFile = kMemory;
  }
};

// Distinct bytes, so every misplaced byte shows.
std::string Pattern(size_t n) {
  std::string bytes;
  // A step of 7 repeats only after 256 bytes, far beyond the lengths used here.
  for (size_t i = 0; i < n; ++i) bytes += static_cast<char>(0x11 + 7 * i);
  return bytes;
}

TEST_F(MemoryFileTest, LengthRoundsHalvesToEvenAndSavesKeepTheRest) {
  // The length divided by 6 is rounded to whole records, then up to a power of two. 9 bytes are
  // 1.5 records, rounded to 2, so 1 bit; 15 bytes are 2.5, also rounded to 2; 21 bytes are 3.5,
  // rounded to 4, so 2 bits. 42 bytes are exactly 7 records and need a table of 8.
  const struct {
    size_t length;
    int16_t bits;
    size_t saved;
  } cases[] = {{0, 0, 6}, {3, 0, 6}, {9, 1, 12}, {14, 1, 14}, {15, 1, 15}, {21, 2, 24}, {42, 3, 48}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    const std::string original = Pattern(c.length);
    WriteMemory(original);
    LoadSequence();
    EXPECT_EQ(SeqBits, c.bits);
    ASSERT_EQ(SeqTbl.Upper(), 1L << c.bits);
    // Each entry is its record's bytes, zeros past the end of the file.
    std::string padded = original + std::string(6 << c.bits, '\0');
    for (long i = 1; i <= SeqTbl.Upper(); ++i) {
      const std::string rec = padded.substr(6 * (i - 1), 6);
      // The low byte comes first. The uint8_t casts keep a byte of 0x80 or more from being
      // sign-extended and spoiling the high half.
      ExpectEntry(i, static_cast<int16_t>(uint8_t(rec[0]) | uint8_t(rec[1]) << 8),
                  static_cast<int16_t>(uint8_t(rec[2]) | uint8_t(rec[3]) << 8),
                  static_cast<int16_t>(uint8_t(rec[4]) | uint8_t(rec[5]) << 8));
    }
    ExpectEntry(0, 0, 0, 0);
    // Loading leaves the last record it read in SeqRec.
    EXPECT_EQ(SeqRec.NextIdx, SeqTbl[SeqTbl.Upper()].NextIdx);
    EXPECT_EQ(SeqRec.ExpCode, SeqTbl[SeqTbl.Upper()].ExpCode);
    EXPECT_EQ(SeqRec.ActCode, SeqTbl[SeqTbl.Upper()].ActCode);

    SaveSequence();
    // A save covers the table's own size and leaves the bytes behind it: from 14 bytes, 12 are
    // written and 2 stay. A shorter file grows, as from 9 to 12 bytes.
    const size_t written = 6u << c.bits;
    std::string expected = padded.substr(0, written);
    if (original.size() > written) expected += original.substr(written);
    EXPECT_EQ(Memory().size(), c.saved);
    EXPECT_EQ(Memory(), expected);
  }
}

TEST_F(MemoryFileTest, MissingFileIsCreatedAndReadsAsZeros) {
  // Nonzero values here make it visible that the load of an empty file still sets SeqRec to zeros.
  SeqRec = SeqEntry{4, 5, 6};
  LoadSequence();
  EXPECT_EQ(SeqBits, 0);
  EXPECT_EQ(SeqTbl.Upper(), 1);
  ExpectEntry(1, 0, 0, 0);
  EXPECT_EQ(SeqRec.ActCode, 0);
  EXPECT_EQ(Memory(), "");
  SaveSequence();
  // The load alone leaves the file empty; the save writes the single zero entry as one record of 6
  // bytes.
  EXPECT_EQ(Memory(), std::string(6, '\0'));
  EXPECT_TRUE(host.faults.empty());
}

TEST_F(MemoryFileTest, RecordsAreLittleEndianSignedFields) {
  WriteMemory(RecordBytes(2, 112, 63) + RecordBytes(-1, -32768, 32767));
  LoadSequence();
  ExpectEntry(1, 2, 112, 63);
  ExpectEntry(2, -1, -32768, 32767);
  SeqTbl[1] = SeqEntry{-2, 96, 11};
  SeqTbl[2] = SeqEntry{0x1234, 0, -300};
  SaveSequence();
  EXPECT_EQ(Memory(), RecordBytes(-2, 96, 11) + RecordBytes(0x1234, 0, -300));
  EXPECT_EQ(Memory().substr(6, 2), "\x34\x12");
}

TEST_F(MemoryFileTest, LoadDropsWhatTheTableHeld) {
  FreshTable(3);
  // Entry 0 has no record in the file, so the load must clear it by itself.
  SeqTbl[0] = SeqEntry{1, 1, 1};
  SeqTbl[5] = SeqEntry{1, 1, 1};
  WriteMemory(RecordBytes(0, 112, 9));
  LoadSequence();
  EXPECT_EQ(SeqTbl.Upper(), 1);
  ExpectEntry(0, 0, 0, 0);
  ExpectEntry(1, 0, 112, 9);
}

TEST_F(MemoryFileTest, FileBeyondTheLimitLoadsItsFirst16384AndKeepsTheRest) {
  std::string bytes;
  // Two records more than the limit of 16384, each linked to its own number so that a shifted
  // record would show.
  for (int r = 1; r <= 16386; ++r) bytes += RecordBytes(static_cast<int16_t>(r), 112, 25);
  bytes += "xyz";
  WriteMemory(bytes);
  LoadSequence();
  EXPECT_EQ(SeqBits, 14);
  EXPECT_EQ(SeqTbl.Upper(), 16384);
  ExpectEntry(16384, 16384, 112, 25);
  SeqTbl[16384].ActCode = 11;
  SaveSequence();
  std::string expected = bytes;
  // Record 16384 starts at byte 6 * 16383, and its action is at offset 4. Both 25 and 11 fit in
  // the low byte, so a single byte differs.
  expected[6 * 16383 + 4] = 11;
  EXPECT_EQ(Memory(), expected);
}

TEST_F(MemoryFileTest, GrowWritesTheOldSizeThenDoubles) {
  WriteMemory(Pattern(30));
  FreshTable(1);
  SeqTbl[0] = SeqEntry{1, 112, 25};
  SeqTbl[1] = SeqEntry{2, 112, 63};
  SeqTbl[2] = SeqEntry{0, 112, 9};
  GrowSequence();
  // Two entries make 12 bytes, written from entry 1 on; the other 18 of the 30 bytes stay. Entry 0
  // is not saved, and growing clears it.
  EXPECT_EQ(Memory(), RecordBytes(2, 112, 63) + RecordBytes(0, 112, 9) + Pattern(30).substr(12));
  EXPECT_EQ(SeqBits, 2);
  EXPECT_EQ(SeqTbl.Upper(), 4);
  ExpectEntry(0, 0, 0, 0);
  ExpectEntry(1, 2, 112, 63);
  ExpectEntry(2, 0, 112, 9);
  // The upper half is new even though the file holds bytes there.
  ExpectEntry(3, 0, 0, 0);
  ExpectEntry(4, 0, 0, 0);
  EXPECT_EQ(SeqRec.NextIdx, 0);
  EXPECT_EQ(SeqRec.ActCode, 9);
}

TEST_F(MemoryFileTest, GrowKeepsTheEntriesWhenTheFileCannotBeWritten) {
  SeqFile = "no-such-folder/MEMORY.DAT";
  // Growing meets the missing folder twice, and each fault takes one scripted answer.
  host.AnswerNextFault(true);
  host.AnswerNextFault(true);
  FreshTable(1);
  SeqTbl[1] = SeqEntry{2, 112, 63};
  SeqTbl[2] = SeqEntry{0, 112, 9};
  GrowSequence();
  EXPECT_EQ(host.faults.size(), 2u);
  EXPECT_EQ(SeqBits, 2);
  // The entries must come from memory here, as no file exists to read them back from.
  ExpectEntry(1, 2, 112, 63);
  ExpectEntry(2, 0, 112, 9);
  ExpectEntry(3, 0, 0, 0);
}

TEST_F(MemoryFileTest, SaveToAFullDiskReportsOnce) {
  SeqFile = "/dev/full";
  host.AnswerNextFault(true);
  FreshTable(3);
  // Eight records are due but one fault is expected, so a save that goes on and reports each
  // failed record would not pass.
  SaveSequence();
  ASSERT_EQ(host.faults.size(), 1u);
  EXPECT_EQ(host.faults[0].number, 61);
  EXPECT_EQ(host.faults[0].detail, "File: /dev/full");
}

TEST(WriteSeqEntry, DieFacesWriteTheirActions) {
  const int16_t actions[5] = {ActStay, ActFwd, ActBack, ActRight, ActLeft};
  for (int16_t die = 1; die <= 5; ++die) {
    CreateSharedState();
    FreshTable(2);
    // The link is set beforehand to show that a die from 1 to 5 replaces code and action but keeps
    // the link.
    SeqTbl[3] = SeqEntry{4, 0, 0};
    int16_t ent = 3;
    WriteSeqEntry(die, ent);
    EXPECT_EQ(ent, 3);
    ExpectEntry(3, 4, 112, actions[die - 1]);
    ExpectEntry(4, 0, 0, 0);
  }
}

TEST(WriteSeqEntry, SixWritesTheTurnTemplateOnlyWhereThreeMoreEntriesExist) {
  struct Entry {
    long i;
    int16_t next, exp, act;
  };
  const struct {
    int16_t bits, ent, ent_after;
    std::vector<Entry> entries;
  } cases[] = {
      {2, 1, 0, {{1, 2, 112, ActLeft}, {2, 3, 112, ActRight}, {3, 4, 96, ActLeft}, {4, 0, 0, 0}}},
      // Too near the end: the entry keeps its action.
      {2, 2, 2, {{2, 0, 112, ActFwd}, {3, 0, 0, 0}, {4, 0, 0, 0}}},
      {0, 1, 1, {{1, 0, 112, ActFwd}}},
      {2, 0, 0, {{0, 1, 112, ActLeft}, {1, 2, 112, ActRight}, {2, 3, 96, ActLeft}}},
      {1, 0, 0, {{0, 0, 112, ActFwd}, {1, 0, 0, 0}}},
  };
  // The template fills three entries and links the last of them to the one after, so entry + 3
  // must not pass the end. In a table of 4, entry 1 reaches 4 and fits, while entry 2 would reach
  // 5 and is refused. A written template sets ent to 0 and a refusal leaves it as it was, so for
  // entry 0 only the contents tell the two apart.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "bits " << c.bits << ", entry " << c.ent);
    CreateSharedState();
    FreshTable(c.bits);
    SeqTbl[c.ent].ActCode = ActFwd;
    int16_t ent = c.ent;
    WriteSeqEntry(6, ent);
    EXPECT_EQ(ent, c.ent_after);
    for (const Entry& e : c.entries) ExpectEntry(e.i, e.next, e.exp, e.act);
  }
}

// Exploring runs whole steps: the animal stands in the open, hungry.
class ExploreTest : public BehaviourTest {
 protected:
  void SetUp() override {
    BehaviourTest::SetUp();
    BuildEnclosure();
    SeqFile = kMemory;
    StnActive = 1;
    // With a level of 300 the animal is hungry, so an open step gives 64 + 32 = 96, or 112 when
    // the odour rises.
    HngrThr = 500;
    SatdThr = 1000;
    NutriLvl = 300;
    OdorMin = 1e30;
    OdorConc = 1e-7;  // cap 7
  }
  // The odour cannot rise at the next step: its code will be 96.
  void NoRise() { PrevOdor = 1e30; }
  // Feeds at the next step, so the step after it is sated.
  void FeedNext() {
    // From 300 the step leaves 299 and feeds to 2299; the next one leaves 2298, above the satiety
    // threshold of 1000.
    OdorMin = 0;
    Portion = 2000;
  }
  int16_t SeqIdx = 1;
};

TEST_F(ExploreTest, FollowingMovesToTheSuccessorWithoutDrawingOrStepping) {
  FreshTable(2);
  SeqTbl[1] = SeqEntry{2, 112, 63};
  FollowSequence(Dir, X, Y, SeqIdx);
  EXPECT_EQ(SeqIdx, 2);
  EXPECT_EQ(draws, 0);
  // A step costs one unit, so an unchanged level proves that none was made.
  EXPECT_EQ(NutriLvl, 300);
}

TEST_F(ExploreTest, EachDieFaceIsTriedAsItsStep) {
  // The cases fit a die of 1 + floor(6r): 0.1666 gives 0.9996 and so die 1, while 0.1667 gives
  // 1.0002 and so die 2.
  const struct {
    float r;
    int16_t act, dir, x, y;
  } cases[] = {
      {0.0f, ActStay, 0, 301, 210},      {0.1666f, ActStay, 0, 301, 210},
      {0.1667f, ActFwd, 0, 301, 205},    {0.34f, ActBack, 0, 301, 211},
      {0.5f, ActRight, 1, 301, 210},     {0.8333f, ActLeft, 7, 301, 210},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.r);
    // Two tries per row change the pose, the level, the table and the draw count, so each row has
    // to start them afresh.
    Dir = 0;
    X = 301;
    Y = 210;
    ShowAnimal(Dir, X, Y);
    NutriLvl = 300;
    OdorConc = 1e-7;
    FreshTable(2);
    SeqIdx = 1;
    draws = 0;
    // The try's first step feeds without matching; the next try is sated.
    NoRise();
    FeedNext();
    // The second draw means standing still, so the final pose shows the first die's step alone.
    Draws({c.r, 0.0f});
    FollowSequence(Dir, X, Y, SeqIdx);
    EXPECT_EQ(draws, 2);
    EXPECT_EQ(Dir, c.dir);
    EXPECT_EQ(X, c.x);
    EXPECT_EQ(Y, c.y);
    // The second die (a 1) wrote the same entry again; satiety ended it.
    ExpectEntry(1, 0, 112, ActStay);
    EXPECT_EQ(SeqIdx, 0);
  }
}

TEST_F(ExploreTest, LevelsBetweenTheThresholdsExploreOnUntilSated) {
  FreshTable(2);
  NoRise();
  // Every unsated step feeds 250: 299 hungry, 548 and 797 neither, 1046 sated.
  OdorMin = 0;
  Portion = 250;
  Draws({0.0f, 0.2f, 0.4f, 0.6f});  // stay, forward, back, right
  FollowSequence(Dir, X, Y, SeqIdx);
  EXPECT_EQ(draws, 4);
  // The third feeding gives 797 + 250 = 1047 and the fourth step takes one. That step is sated and
  // does not feed.
  EXPECT_EQ(NutriLvl, 1046);
  EXPECT_EQ(Sated, 1);
  EXPECT_EQ(Hungry, 0);
  EXPECT_EQ(SeqIdx, 0);
  // Each unmatched try rewrites the same entry, so only the last action remains and the link stays
  // 0.
  ExpectEntry(1, 0, 112, ActRight);
  // Each try's step: 5 up, 1 back, then a turn in place.
  EXPECT_EQ(Dir, 1);
  EXPECT_EQ(X, 301);
  EXPECT_EQ(Y, 206);
}

TEST_F(ExploreTest, TurnTemplateReturnsWithoutATry) {
  FreshTable(2);
  Draws({0.99f});
  FollowSequence(Dir, X, Y, SeqIdx);
  // WriteSeqEntry sets its own argument to 0 for a template, yet SeqIdx must stay at 1, where the
  // template begins.
  EXPECT_EQ(SeqIdx, 1);
  EXPECT_EQ(NutriLvl, 300);
  ExpectEntry(1, 2, 112, ActLeft);
  ExpectEntry(3, 4, 96, ActLeft);
}

TEST_F(ExploreTest, TurnTemplateRefusedNearTheEndTriesTheOldAction) {
  FreshTable(2);
  SeqIdx = 2;
  SeqTbl[2] = SeqEntry{0, 0, ActBack};
  NoRise();
  FeedNext();
  // Both draws are die 6. From entry 2 the template would need entry 5 of a table of 4, so it is
  // refused twice.
  Draws({0.99f, 0.99f});
  FollowSequence(Dir, X, Y, SeqIdx);
  EXPECT_EQ(Y, 212);  // both tries stepped back with the entry's own action
  ExpectEntry(2, 0, 112, ActBack);
  ExpectEntry(3, 0, 0, 0);
  EXPECT_EQ(SeqIdx, 0);
}

TEST_F(ExploreTest, MatchingTryLinksTheNextEntryAndKeepsTheIndex) {
  FreshTable(2);
  PrevOdor = 0;  // the first step's odour rises: 112; standing again: 96
  Draws({0.0f});
  FollowSequence(Dir, X, Y, SeqIdx);
  // A try repeats its action while the code stays 112; the second step returns 96 and ends it. One
  // match is enough to link the entry.
  EXPECT_EQ(NutriLvl, 298);  // two steps
  EXPECT_EQ(SeqIdx, 1);
  ExpectEntry(1, 2, 112, ActStay);
  ExpectEntry(2, 0, 0, 0);
  EXPECT_EQ(SeqBits, 2);
  // Linking changes only the table in memory; without growth nothing is written to the file.
  EXPECT_FALSE(MemoryExists());
}

TEST_F(ExploreTest, TryEndsAtTheStepThatMeetsAWall) {
  // Up and left along the left wall toward the station: the odour keeps
  // rising for eight steps, but from the second on zone 1 touches the wall.
  Dir = 7;
  X = 176;
  Y = 130;
  ShowAnimal(Dir, X, Y);
  FreshTable(2);
  PrevOdor = 0;
  Draws({0.2f});  // ActFwd
  FollowSequence(Dir, X, Y, SeqIdx);
  EXPECT_EQ(draws, 1);
  // The code 120 is 112 plus the 8 of Touch1. Touching the wall ends the try like a lost odour
  // would, but the first step had matched, so the entry is still linked.
  EXPECT_EQ(NutriLvl, 298);  // 112, then 120: two steps
  EXPECT_EQ(X, 170);
  EXPECT_EQ(Y, 122);
  EXPECT_EQ(Touch1, -1);
  ExpectEntry(1, 2, 112, ActFwd);
  EXPECT_EQ(SeqIdx, 1);
}

TEST_F(ExploreTest, MatchingTryAtTheLastEntryDoublesTheTableFirst) {
  WriteMemory(RecordBytes(2, 112, 63) + RecordBytes(0, 0, 0) + "abc");
  LoadSequence();
  ASSERT_EQ(SeqBits, 1);
  // The 15 bytes load as two records, so entry 2 is the last one and has no successor until the
  // table grows.
  SeqIdx = 2;
  PrevOdor = 0;
  Draws({0.4f});  // ActBack
  FollowSequence(Dir, X, Y, SeqIdx);
  // Saved as it stood before the link, at the old size.
  EXPECT_EQ(Memory(), RecordBytes(2, 112, 63) + RecordBytes(0, 112, 9) + "abc");
  EXPECT_EQ(SeqBits, 2);
  EXPECT_EQ(SeqTbl.Upper(), 4);
  ExpectEntry(1, 2, 112, 63);
  ExpectEntry(2, 3, 112, 9);
  ExpectEntry(3, 0, 0, 0);
  EXPECT_EQ(SeqRec.NextIdx, 0);
  EXPECT_EQ(SeqRec.ActCode, 9);
  EXPECT_EQ(SeqIdx, 2);
}

TEST_F(ExploreTest, FullTableDoesNotGrowNorLink) {
  FreshTable(14);
  // The table is at its limit of 14 bits. Doubling it would make 32768 entries, one more than an
  // int16_t index can reach.
  SeqIdx = 16384;
  PrevOdor = 0;
  Draws({0.0f});
  FollowSequence(Dir, X, Y, SeqIdx);
  EXPECT_EQ(SeqBits, 14);
  EXPECT_EQ(SeqTbl.Upper(), 16384);
  // The entry still takes the code and the action of the die; only the link is missing.
  ExpectEntry(16384, 0, 112, ActStay);
  EXPECT_EQ(SeqIdx, 16384);
  EXPECT_FALSE(MemoryExists());
}

TEST_F(ExploreTest, SatietyEndsTheExplorationAtIndexZero) {
  FreshTable(1);
  NoRise();
  FeedNext();
  Draws({0.2f, 0.5f});
  FollowSequence(Dir, X, Y, SeqIdx);
  // Index 0 is the mark of an exploration ended by satiety. Entry 1 keeps the second die's action,
  // the one under way when the sated step came.
  EXPECT_EQ(SeqIdx, 0);
  ExpectEntry(1, 0, 112, ActRight);
  ExpectEntry(0, 0, 0, 0);

  // At index 0 a mismatch writes entry 0 and returns without a try.
  const int32_t level = NutriLvl;
  Draws({0.4f});
  FollowSequence(Dir, X, Y, SeqIdx);
  EXPECT_EQ(SeqIdx, 0);
  // The level stands still, so the write to entry 0 was not followed by a step.
  EXPECT_EQ(NutriLvl, level);
  ExpectEntry(0, 0, 112, ActBack);
}

// A link outside the table, as only a foreign memory file holds one.
TEST_F(ExploreTest, LinkOutsideTheTableIsReportedOnceAndItsEntryExploredAgain) {
  const struct {
    int16_t link;
    bool matches;  // the try's first step returns the expected 112
  } cases[] = {{5, true}, {-1, true}, {32767, false}, {-32768, false}};
  // In a table of 4, the links 5 and -1 lie just outside and the other two at the ends of int16_t.
  // The action 300 is none that a die writes, so it would show if it were kept.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.link);
    // The flag outlives a call, so it has to be cleared for each row to get its own report.
    ForeignLinkSeen = 0;
    host.faults.clear();
    FreshTable(2);
    SeqTbl[1] = SeqEntry{c.link, 112, 300};
    SeqIdx = 1;
    NutriLvl = 300;
    draws = 0;
    host.AnswerNextFault(true);
    if (c.matches) {
      PrevOdor = 0;  // 112, then 96 standing again
      Draws({0.0f});
    } else {
      // No try matches; the second one is sated.
      NoRise();
      FeedNext();
      Draws({0.0f, 0.0f});
    }
    FollowSequence(Dir, X, Y, SeqIdx);
    ASSERT_EQ(host.faults.size(), 1u);
    EXPECT_EQ(host.faults[0].number, kSubscriptOutOfRange);
    EXPECT_EQ(host.faults[0].message, "Subscript out of range: entry 1 links to " + std::to_string(c.link));
    EXPECT_EQ(host.faults[0].detail, "File: MEMORY.DAT");
    if (c.matches) {
      EXPECT_EQ(draws, 1);
      // The match replaces the foreign link with one to the next entry, 2.
      ExpectEntry(1, 2, 112, ActStay);
      EXPECT_EQ(SeqIdx, 1);
    } else {
      EXPECT_EQ(draws, 2);
      // Without a match there is no new link, and the foreign one is gone as well: the entry ends
      // with 0.
      ExpectEntry(1, 0, 112, ActStay);
      EXPECT_EQ(SeqIdx, 0);
    }
    // FeedNext has set the minimum to 0; a matching row placed after this one would otherwise feed
    // during its try.
    OdorMin = 1e30;
  }
}

TEST_F(ExploreTest, LinkToTheLastEntryIsFollowedAndAForeignLinkReportedOnlyOnce) {
  FreshTable(2);
  SeqTbl[1] = SeqEntry{4, 112, 63};
  FollowSequence(Dir, X, Y, SeqIdx);
  // The upper bound belongs to the table: a link of 4 in a table of 4 is followed without a fault.
  EXPECT_EQ(SeqIdx, 4);
  EXPECT_TRUE(host.faults.empty());

  // Two foreign links in one run: the second is dropped without a word.
  for (int16_t entry : {2, 3}) {
    SeqTbl[entry] = SeqEntry{99, 112, 63};
    SeqIdx = entry;
    // A step leaves its own odour in PrevOdor, so it is zeroed again to let the next try begin
    // with a rise and code 112.
    PrevOdor = 0;
    Draws({0.0f});
    // Only the first foreign link gets a scripted answer; ForeignLinkSeen, left set by it, keeps
    // the second silent. Both entries are still explored and linked to their neighbours.
    if (entry == 2) host.AnswerNextFault(true);
    FollowSequence(Dir, X, Y, SeqIdx);
    ExpectEntry(entry, static_cast<int16_t>(entry + 1), 112, ActStay);
  }
  EXPECT_EQ(host.faults.size(), 1u);
}

}  // namespace
