#include "behaviour/sequence_table.h"

#include <cmath>
#include <string>
#include <vector>

#include "behaviour/step_motion.h"
#include "platform/chance.h"
#include "platform/fault.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "setup/shared_state.h"

namespace {

// 16-bit indices and counters hold at most 2^14 stored entries.
constexpr int16_t kMaxSeqBits = 14;

constexpr int16_t kExpRising = 112;
constexpr int16_t kExpSteady = 96;

int32_t StoredEntries() { return int32_t{1} << SeqBits; }

// Little-endian signed 16-bit fields: NextIdx, ExpCode, ActCode.
SeqEntry FromRecord(const Record& rec) {
  auto field = [&rec](int at) {
    return static_cast<int16_t>(static_cast<uint16_t>(rec[at] | (rec[at + 1] << 8)));
  };
  return SeqEntry{field(0), field(2), field(4)};
}

Record ToRecord(const SeqEntry& entry) {
  Record rec{};
  const int16_t fields[3] = {entry.NextIdx, entry.ExpCode, entry.ActCode};
  for (int f = 0; f < 3; ++f) {
    const auto v = static_cast<uint16_t>(fields[f]);
    rec[2 * f] = static_cast<uint8_t>(v & 0xFF);
    rec[2 * f + 1] = static_cast<uint8_t>(v >> 8);
  }
  return rec;
}

// Records 1 to count of the open file into the table, through SeqRec.
void ReadRecords(int32_t count) {
  for (int32_t i = 1; i <= count; ++i) {
    SeqRec = FromRecord(ReadRecord(i));
    SeqTbl[i] = SeqRec;
  }
}

void SetEntry(int32_t i, int16_t next, int16_t exp, int16_t act) {
  SeqTbl[i].NextIdx = next;
  SeqTbl[i].ExpCode = exp;
  SeqTbl[i].ActCode = act;
}

// A link outside the table comes only from a file this system did not write.
// Followed, every read of the missing entry would be a fault of its own and
// the exploration there would never end; so it is reported once a run and the
// entry counts as having no successor, to be explored and linked again.
void DropForeignLink(int16_t EntIdx) {
  if (ForeignLinkSeen == 0) {
    ForeignLinkSeen = 1;
    ReportFileFault(kSubscriptOutOfRange,
                    FaultMessage(kSubscriptOutOfRange) + ": entry " + std::to_string(EntIdx) +
                        " links to " + std::to_string(SeqTbl[EntIdx].NextIdx),
                    SeqFile);
  }
  SeqTbl[EntIdx].NextIdx = 0;
}

}  // namespace

int16_t CeilLog2(int32_t N) {
  int16_t k = -1;
  do {
    ++k;
  } while ((int64_t{1} << k) < N);
  return k;
}

void LoadSequence() {
  int32_t n = 0;
  const bool open = OpenRecords(SeqFile);
  if (open) n = ToInt32(static_cast<long double>(RecordFileLength()) / 6);
  // A larger file keeps its records past the limit on disk, untouched.
  SeqBits = CeilLog2(n);
  if (SeqBits > kMaxSeqBits) SeqBits = kMaxSeqBits;
  SeqTbl.Resize(StoredEntries());
  if (open) {
    ReadRecords(StoredEntries());
    CloseFile();
  } else {
    SeqRec = SeqEntry{};
  }
}

void SaveSequence() {
  if (!OpenRecords(SeqFile)) return;
  for (int32_t i = 1; i <= StoredEntries(); ++i) {
    SeqRec = SeqTbl[i];
    // A file that cannot take a record will not take the next: one fault box
    // for the save, not one per record.
    if (!WriteRecord(i, ToRecord(SeqRec))) break;
  }
  CloseFile();
}

void ReloadLowerHalf() {
  if (!OpenRecords(SeqFile)) return;
  ReadRecords(StoredEntries() / 2);
  CloseFile();
}

void GrowSequence() {
  SaveSequence();
  // Kept aside so a memory file that failed to write or read back loses nothing.
  std::vector<SeqEntry> kept;
  for (int32_t i = 1; i <= StoredEntries(); ++i) kept.push_back(SeqTbl[i]);
  ++SeqBits;
  SeqTbl.Resize(StoredEntries());
  ReloadLowerHalf();
  for (int32_t i = 1; i <= static_cast<int32_t>(kept.size()); ++i) SeqTbl[i] = kept[i - 1];
}

void WriteSeqEntry(int16_t Die, int16_t& EntIdx) {
  SeqTbl[EntIdx].ExpCode = kExpRising;
  static constexpr int16_t kDieActions[6] = {ActStay, ActFwd, ActBack, ActRight, ActLeft, 0};
  if (Die >= 1 && Die <= 5) {
    SeqTbl[EntIdx].ActCode = kDieActions[Die - 1];
  } else if (Die == 6 && int32_t{EntIdx} + 3 <= StoredEntries()) {
    // The turn template: left, right, left, linked in index order.
    SetEntry(EntIdx, Wrap16(EntIdx + 1), kExpRising, ActLeft);
    SetEntry(EntIdx + 1, Wrap16(EntIdx + 2), kExpRising, ActRight);
    SetEntry(EntIdx + 2, Wrap16(EntIdx + 3), kExpSteady, ActLeft);
    EntIdx = 0;
  }
}

void FollowSequence(int16_t& Dir, int16_t& X, int16_t& Y, int16_t& SeqIdx) {
  int16_t EntIdx = SeqIdx;
  const int16_t next = SeqTbl[EntIdx].NextIdx;
  if (next != 0) {
    if (SeqTbl.Holds(next)) {
      SeqIdx = next;
      return;
    }
    DropForeignLink(EntIdx);
  }
  do {
    const auto Die = static_cast<int16_t>(std::floor(double{Random()} * 6) + 1);
    WriteSeqEntry(Die, EntIdx);
    if (EntIdx == 0) return;

    int16_t Matched = 0;
    int16_t code;
    do {
      code = DoStep(Dir, X, Y, SeqTbl[EntIdx].ActCode);
      if (code == SeqTbl[EntIdx].ExpCode) Matched = 1;
    } while (code == SeqTbl[EntIdx].ExpCode);

    if (Matched == 1) {
      if (EntIdx == StoredEntries()) {
        // A full table keeps this entry last; it is explored again later.
        if (SeqBits >= kMaxSeqBits) return;
        GrowSequence();
      }
      SeqTbl[EntIdx].NextIdx = Wrap16(EntIdx + 1);
      return;
    }
  } while (SeqTbl[EntIdx].NextIdx == 0 && Sated == 0);
  SeqIdx = SeqTbl[EntIdx].NextIdx;
}
