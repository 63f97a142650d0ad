// One DoStep on the shipped pictures, against the floor of a step: one pass
// over the picture's mask and the three box transfers of the drawing cycle.
// Both are timed in the same run; the counter "ratio" is step / floor.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "behaviour/step_motion.h"
#include "enclosure/pictures.h"
#include "platform/host.h"
#include "platform/screen.h"
#include "setup/shared_state.h"
#include "support/start_scene.h"

namespace {

// The start-up's scene without the dialogue, station 0 lit.
void BuildEnclosure() {
  std::filesystem::current_path(QUORVALE_DATA_DIR);
  CreateSharedState();
  ResetPlatform();
  OpenScreen();
  DrawStartScene(0);
  // A long run with no feeding and no depletion.
  HngrThr = 0;
  SatdThr = 32767;
  OdorMin = 1e30;
}

// What a step cannot do without: read every mask pixel once, put the old
// background back, save the new one, put the picture with XOR.
int64_t FloorOnce(int16_t dir, int16_t x, int16_t y) {
  int64_t set = 0;
  const int pixels = SprW[dir] * SprH[dir];
  for (int i = 0; i < pixels; ++i) set += Mask[dir][i] != 0;
  PutBox(x, y, BgBuf, false);
  CopyBox(x, y, x + SprW[dir], y + SprH[dir], BgBuf);
  PutBox(x, y, Img[dir], true);
  return set;
}

template <typename Fn>
double NanosPerCall(Fn&& fn, int64_t calls) {
  const auto start = std::chrono::steady_clock::now();
  for (int64_t i = 0; i < calls; ++i) fn();
  const auto end = std::chrono::steady_clock::now();
  return std::chrono::duration<double, std::nano>(end - start).count() / static_cast<double>(calls);
}

// Steps with `act` from (dir, x, y); the walls keep a step into them in place.
void StepBench(benchmark::State& state, int16_t dir, int16_t x, int16_t y, int16_t act, bool at_wall) {
  BuildEnclosure();
  int16_t Dir = dir, X = x, Y = y;
  ShowAnimal(Dir, X, Y);
  auto step = [&] {
    NutriLvl = 1000000;
    benchmark::DoNotOptimize(DoStep(Dir, X, Y, act));
  };
  // The first steps measure the odour and bring the animal to rest at the wall.
  for (int i = 0; i < 4; ++i) step();
  const int16_t settled_x = X, settled_y = Y;
  for (auto _ : state) step();
  const bool touching = (Touch1 | Touch2 | Touch3 | Touch4) != 0;
  if (X != settled_x || Y != settled_y || Dir != dir || touching != at_wall) {
    state.SkipWithError("the animal did not stay in place, or not as placed against the walls");
    return;
  }
  const int64_t calls = 20000;
  const double step_ns = NanosPerCall(step, calls);
  const double floor_ns = NanosPerCall([&] { benchmark::DoNotOptimize(FloorOnce(Dir, X, Y)); }, calls);
  state.counters["step_ns"] = step_ns;
  state.counters["floor_ns"] = floor_ns;
  state.counters["ratio"] = step_ns / floor_ns;
}

void BM_StepInTheOpen(benchmark::State& state) { StepBench(state, 0, 301, 210, ActStay, false); }
// Facing the left wall beside station 0, pushing into it at every step.
void BM_StepAgainstAWall(benchmark::State& state) { StepBench(state, 6, 172, 95, ActFwd, true); }

BENCHMARK(BM_StepInTheOpen);
BENCHMARK(BM_StepAgainstAWall);

}  // namespace

BENCHMARK_MAIN();
