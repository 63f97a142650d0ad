// The memory file under long runs: many hungry spells, the table doubling
// again and again, and runs that end without a save.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/chance.h"
#include "robustness/run_scene.h"
#include "setup/shared_state.h"
#include "support/memory_records.h"

namespace {

struct Entry {
  int16_t next, exp, act;
};

Entry EntryAt(const std::string& bytes, long i) {
  const size_t at = static_cast<size_t>(6 * (i - 1));
  return {FieldAt(bytes, at), FieldAt(bytes, at + 2), FieldAt(bytes, at + 4)};
}

bool IsSystemAction(int16_t act) {
  for (int16_t a : {0, 18, 63, 9, 25, 11})
    if (act == a) return true;
  return false;
}

// The memory file's rules after a save of a table of 2^bits entries, for a
// file that held `before` when the run began.
void ExpectFileRules(const std::string& file, const std::string& before, int16_t bits) {
  const size_t saved = size_t{6} << bits;
  ASSERT_EQ(file.size(), std::max(before.size(), saved)) << "a save writes 2^SeqBits whole records";
  EXPECT_EQ(file.substr(saved), before.substr(std::min(saved, before.size()))) << "bytes past the table are kept";
  // The chain runs 1, 2, 3, ... to its first entry without a successor; every
  // entry past that one is 0.
  const long entries = 1L << bits;
  long end = 1;
  while (end <= entries && EntryAt(file, end).next == end + 1) {
    const Entry e = EntryAt(file, end);
    ASSERT_TRUE(e.exp == 112 || e.exp == 96) << "entry " << end;
    ASSERT_TRUE(IsSystemAction(e.act)) << "entry " << end;
    ++end;
  }
  ASSERT_LE(end, entries) << "the last entry links past the table";
  ASSERT_EQ(EntryAt(file, end).next, 0) << "entry " << end << " links elsewhere than to the next index";
  for (long i = end + 1; i <= entries; ++i) {
    const Entry e = EntryAt(file, i);
    ASSERT_TRUE(e.next == 0 && e.exp == 0 && e.act == 0) << "entry " << i << " lies past the chain";
  }
}

// A key-ended run wrote the table as it stood.
void ExpectFileIsTheTable(const std::string& file) {
  for (long i = 1; i <= (1L << SeqBits); ++i) {
    const Entry e = EntryAt(file, i);
    ASSERT_TRUE(e.next == SeqTbl[i].NextIdx && e.exp == SeqTbl[i].ExpCode && e.act == SeqTbl[i].ActCode)
        << "record " << i;
  }
}

class MemoryStress : public RunTest {
 protected:
  // Hunger comes back often: the level swings between the two thresholds.
  const std::string kSpells = Settings(1000, 1100, 150, 0.00003, 1002, 0);

  // Counts the hungry spells, and keeps the memory file as it stood after
  // every pass in which the table doubled (a doubling saves it).
  void Watch() {
    run_host.on_key_read = [this] {
      if (Hungry && !was_hungry_) ++spells;
      was_hungry_ = Hungry;
      if (SeqBits != bits_seen_) {
        bits_seen_ = SeqBits;
        ++doublings;
        last_save = ReadFile("MEM.DAT");
      }
    };
  }
  void StartWatching(int16_t bits_at_load, const std::string& file) {
    bits_seen_ = bits_at_load;
    last_save = file;
    Watch();
  }

  long spells = 0, doublings = 0;
  std::string last_save;

 private:
  int16_t was_hungry_ = 0, bits_seen_ = 0;
};

TEST_F(MemoryStress, LongRunDoublesTheTableAndKeepsTheFileRules) {
  StartScene(kSpells);
  SeedRandom(3);
  StartWatching(0, "");
  ASSERT_TRUE(Run(10000));
  EXPECT_GE(spells, 5);
  EXPECT_GE(SeqBits, 4) << "the table should have doubled several times";
  const std::string file = ReadFile("MEM.DAT");
  ExpectFileRules(file, "", SeqBits);
  ExpectFileIsTheTable(file);
}

TEST_F(MemoryStress, OddTailOfTheFileIsKept) {
  // 64 records (a chain of three) and 3 bytes more: 64.5 records round to 64.
  std::string before = RecordBytes(2, 112, 63) + RecordBytes(3, 112, 25) + RecordBytes(0, 112, 11);
  before += std::string(6 * 61, '\0') + "\xA5\x5A\x77";
  WriteFile("MEM.DAT", before);
  StartScene(kSpells);
  SeedRandom(5);
  ASSERT_TRUE(Run(400));
  ASSERT_EQ(SeqBits, 6) << "the run should not have doubled the table";
  const std::string file = ReadFile("MEM.DAT");
  ExpectFileRules(file, before, SeqBits);
  ExpectFileIsTheTable(file);
  EXPECT_EQ(file.substr(6 * 64), "\xA5\x5A\x77");
  EXPECT_GT(EntryAt(file, 3).next, 0) << "the run should have learned past the chain it found";
}

// Depletion and a closed window end the run without a save: the file stays
// as the last doubling wrote it.
TEST_F(MemoryStress, DepletionLeavesTheFileAsTheLastDoublingWroteIt) {
  StartScene(Settings(1000, 1100, 0, 0.00003, 1002, 0));  // no food at all
  SeedRandom(3);
  StartWatching(0, "");
  EXPECT_FALSE(Run(0));
  EXPECT_EQ(end_code, 0);
  EXPECT_EQ(NutriLvl, 0);
  ASSERT_GE(doublings, 2);
  EXPECT_EQ(ReadFile("MEM.DAT"), last_save);
  ExpectFileRules(last_save, "", SeqBits - 1);
}

TEST_F(MemoryStress, ClosedWindowLeavesTheFileAsTheLastDoublingWroteIt) {
  StartScene(kSpells);
  SeedRandom(3);
  StartWatching(0, "");
  long passes = 0;
  const auto watch = run_host.on_key_read;
  run_host.on_key_read = [&] {
    watch();
    if (++passes == 3000) throw ProgramEnded{0};  // what closing the window does
  };
  EXPECT_FALSE(Run(0));
  ASSERT_GE(doublings, 2);
  EXPECT_EQ(ReadFile("MEM.DAT"), last_save);
  ExpectFileRules(last_save, "", SeqBits - 1);
}

}  // namespace
