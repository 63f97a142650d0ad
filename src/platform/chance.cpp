/*
 * Supplies time, random numbers and pauses. Clock and sleep come from the current host, chance
 * from one shared generator unless a scripted source is set.
 */
#include "platform/chance.h"

#include <functional>
#include <random>
#include <utility>

#include "platform/fault.h"
#include "platform/host.h"

namespace {

std::mt19937 generator;
std::function<float()> scripted;

}  // namespace

double SecondsSinceMidnight() { return CurrentHost().SecondsSinceMidnight(); }

void SeedRandom(uint32_t seed) { generator.seed(seed); }

float Random() {
  if (scripted) return scripted();
  // 24 random bits: every value a float holds exactly, 1 never reached.
  return static_cast<float>(generator() >> 8) * (1.0f / 16777216.0f);
}

// An empty function hands Random back to the generator, which continues from its last state.
void SetRandomSource(std::function<float()> source) { scripted = std::move(source); }

// The upper limit is 2147483647 milliseconds, and NaN fails both comparisons.
bool PauseAccepts(double seconds) { return seconds >= 0 && seconds <= 2147483.647; }

void Pause(double seconds) {
  if (!PauseAccepts(seconds)) {
    ReportFault(kIllegalFunctionCall);
    return;
  }
  CurrentHost().Sleep(static_cast<long>(seconds * 1000));
}
