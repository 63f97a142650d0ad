#include "enclosure/touch_zones.h"

#include "enclosure/data_numbers.h"
#include "platform/fault.h"
#include "platform/files.h"
#include "setup/shared_state.h"

namespace {

struct ZoneShape {
  int16_t last;  // last position of the list
  int16_t scan;  // positions 0 to scan - 1 are looked at
};

// Headings 4 to 7 have the shapes of headings 0 to 3.
constexpr ZoneShape kZoneShapes[4][4] = {
    {{91, 90}, {37, 36}, {78, 77}, {37, 36}},
    {{77, 76}, {36, 35}, {80, 79}, {37, 36}},
    {{82, 81}, {36, 35}, {88, 87}, {36, 35}},
    {{76, 75}, {37, 36}, {78, 77}, {36, 35}},
};

int16_t* const kTouchFlags[4] = {&Touch1, &Touch2, &Touch3, &Touch4};

// Reads one block: its count, then that many entries. Entries beyond the
// list's end are reported once and read past, so later blocks stay in line.
// False once the file has ended.
bool ReadZoneList(Table<int16_t>& list) {
  int16_t count;
  if (!NextDataNumber(count)) return false;
  bool overflowed = false;
  for (long p = 0; p < count; ++p) {
    int16_t entry;
    if (!NextDataNumber(entry)) return false;
    if (overflowed) continue;
    overflowed = !list.Holds(p);
    list[p] = entry;  // the first entry without a place raises the fault
  }
  return true;
}

void LookUpTouch(int d, int16_t I) {
  for (int k = 0; k < 4; ++k) {
    const Table<int16_t>& list = Zone[d][k];
    for (long p = 0; p < kZoneShapes[d % 4][k].scan; ++p)
      if (list[p] == I) *kTouchFlags[k] = -1;
  }
}

using Lookup = void (*)(int16_t);
constexpr Lookup kLookups[8] = {
    MarkTouchDir0, MarkTouchDir1, MarkTouchDir2, MarkTouchDir3,
    MarkTouchDir4, MarkTouchDir5, MarkTouchDir6, MarkTouchDir7,
};

}  // namespace

void SizeZoneLists() {
  for (int d = 0; d < 8; ++d)
    for (int k = 0; k < 4; ++k) Zone[d][k].Resize(kZoneShapes[d % 4][k].last);
}

void ReadZoneLists(const std::string& FileName) {
  if (!OpenDataFile(FileName)) return;
  for (auto& heading : Zone) {
    for (auto& list : heading) {
      if (!ReadZoneList(list)) {
        CloseFile();
        return;
      }
    }
  }
  CloseFile();
}

void MarkTouch(int16_t Dir, int16_t I) {
  if (Dir >= 0 && Dir <= 7) kLookups[Dir](I);
}

void MarkTouchDir0(int16_t I) { LookUpTouch(0, I); }
void MarkTouchDir1(int16_t I) { LookUpTouch(1, I); }
void MarkTouchDir2(int16_t I) { LookUpTouch(2, I); }
void MarkTouchDir3(int16_t I) { LookUpTouch(3, I); }
void MarkTouchDir4(int16_t I) { LookUpTouch(4, I); }
void MarkTouchDir5(int16_t I) { LookUpTouch(5, I); }
void MarkTouchDir6(int16_t I) { LookUpTouch(6, I); }
void MarkTouchDir7(int16_t I) { LookUpTouch(7, I); }
