// The memory file through the run: LoadSequence, a bounded run of steps in a
// scene built from the shipped data files, then SaveSequence when a key ends
// the run. Afterwards the file must keep the memory file's rules.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "behaviour/run_loop.h"
#include "enclosure/pictures.h"
#include "enclosure/scene.h"
#include "enclosure/touch_zones.h"
#include "fuzz_host.h"
#include "platform/chance.h"
#include "platform/files.h"
#include "platform/host.h"
#include "platform/screen.h"
#include "setup/shared_state.h"

namespace {

constexpr int16_t kSpotX = 301;
constexpr int16_t kSpotY = 210;
// Passes of the run loop before the key that ends it.
constexpr long kPasses = 30;
const char* const kMemoryFile = "MEMORY.DAT";

// The scene as the start-up leaves it, built once.
struct Scene {
  Table<int16_t> page, bg, img[8], mask[8], w, h, zone[8][4];
  int16_t old_x = 0, old_y = 0;
};

Scene BuildScene() {
  for (const char* name : {"MOUSE.PIX", "ZOLKIMAG.DAT"}) {
    const std::string bytes = ShippedDataFile(name);
    WriteInputFile(name, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  }
  CreateSharedState();
  ResetPlatform();
  Scene scene;
  RunUntilEnd([&] {
    SizeSpriteArrays();
    SizeZoneLists();
    ReadZoneLists("ZOLKIMAG.DAT");
    DrawEnclosure();
    InitSprites("MOUSE.PIX", kSpotX, kSpotY);
    FloodFill(kSpotX, kSpotY, 7, 15);
    DrawFeedStations();
    SaveBackground(0, kSpotX, kSpotY, -1);
    FeedStn = 0;
    LightStation();
  });
  scene.page.Resize(2 + 2 * kPageHeight * (kPageWidth / 8));
  CopyBox(0, 0, kPageWidth - 1, kPageHeight - 1, scene.page);
  scene.bg = BgBuf;
  for (int d = 0; d < 8; ++d) {
    scene.img[d] = Img[d];
    scene.mask[d] = Mask[d];
    for (int k = 0; k < 4; ++k) scene.zone[d][k] = Zone[d][k];
  }
  scene.w = SprW;
  scene.h = SprH;
  scene.old_x = OldX;
  scene.old_y = OldY;
  return scene;
}

void EnterScene(const Scene& scene) {
  CreateSharedState();
  ResetPlatform();
  PutBox(0, 0, scene.page, false);
  BgBuf = scene.bg;
  for (int d = 0; d < 8; ++d) {
    Img[d] = scene.img[d];
    Mask[d] = scene.mask[d];
    for (int k = 0; k < 4; ++k) Zone[d][k] = scene.zone[d][k];
  }
  SprW = scene.w;
  SprH = scene.h;
  OldX = scene.old_x;
  OldY = scene.old_y;
  FeedStn = 0;
  StnActive = 1;
  // Hungry after three steps; whether it feeds decides between a key and
  // depletion as the end.
  HngrThr = 58;
  SatdThr = 120;
  Portion = 50;
  OdorMin = 0.00003;
  NutriLvl = 60;
  StepDelay = 0;
}

uint32_t Hash(const uint8_t* data, size_t size) {
  uint32_t h = 2166136261u;
  for (size_t i = 0; i < size; ++i) h = (h ^ data[i]) * 16777619u;
  return h;
}

long Records(long bits) { return 1L << bits; }

// The memory file's rules after the run, against the bytes it started with.
void CheckFile(const std::string& before, bool saved, int16_t bits_at_load) {
  const std::string after = ReadWorkFile(kMemoryFile);
  Require(after.size() >= before.size(), "the memory file is never shortened");
  // What the last save wrote: the whole table at a key, the table before its
  // last doubling at depletion, nothing when it never doubled.
  long written = 0;
  if (saved) {
    written = 6 * Records(SeqBits);
  } else if (SeqBits > bits_at_load) {
    written = 6 * Records(SeqBits - 1);
  }
  const size_t expected = std::max(before.size(), static_cast<size_t>(written));
  Require(after.size() == expected, "a save writes exactly 2^SeqBits records");
  Require(after.compare(written, std::string::npos, before, std::min<size_t>(written, before.size())) == 0,
          "bytes past the last save are kept");
  if (!saved) return;
  for (long i = 1; i <= Records(SeqBits); ++i) {
    const SeqEntry& e = SeqTbl[i];
    const size_t at = static_cast<size_t>(6 * (i - 1));
    auto field = [&](size_t k) {
      return static_cast<int16_t>(static_cast<uint8_t>(after[at + k]) | (static_cast<uint8_t>(after[at + k + 1]) << 8));
    };
    Require(field(0) == e.NextIdx && field(2) == e.ExpCode && field(4) == e.ActCode,
            "the saved records are the table's entries");
  }
}

int16_t BitsForLength(size_t length) {
  const long n = std::lrint(static_cast<double>(length) / 6.0);  // halves to even
  int16_t k = 0;
  while (Records(k) < n) ++k;
  return k;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzHost& host = TheFuzzHost();
  static const Scene scene = BuildScene();
  EnterScene(scene);
  host.Reset(kPasses);
  SeedRandom(Hash(data, size));
  WriteInputFile(kMemoryFile, data, size);
  const std::string before(reinterpret_cast<const char*>(data), size);
  SeqFile = kMemoryFile;
  int16_t Dir = 0, X = kSpotX, Y = kSpotY;
  const bool ended = RunUntilEnd([&] { RunSimulation(Dir, X, Y); });
  CloseFile();
  // A link out of the table is the only fault a readable memory file can
  // cause, and it is reported once.
  Require(host.faults <= 1, "a foreign memory file raises at most one fault a run");
  // Beyond 16384 records the table's limit takes over; its rules differ.
  if (BitsForLength(size) <= 14) CheckFile(before, !ended, BitsForLength(size));
  return 0;
}
