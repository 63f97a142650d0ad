// What the behaviour tests share: scripted random numbers, the enclosure as
// the start-up leaves it, and a way to end a run after a number of passes.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <initializer_list>
#include <string>

#include "support/memory_records.h"
#include "support/scripted_host.h"

// Thrown when the code draws a random number the test did not script.
struct RandomExhausted {};

// The scripted host with two hooks: a key typed at a given key read, and a
// look at the screen during every pause.
class HookedHost : public ScriptedHost {
 public:
  void PollFor(InputKind kind) override;
  void Sleep(long milliseconds) override;

  int key_reads = 0;
  int key_at_read = 0;  // 0: none
  std::function<void()> on_sleep;
};

class BehaviourTest : public HostTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The next random numbers, in order.
  void Draws(std::initializer_list<float> values);
  int draws = 0;  // random numbers taken so far

  // The scene, pictures, floor and stations of the start-up, station
  // `station` lit and active, and the animal drawn at Dir, X, Y.
  void BuildEnclosure(int16_t station = 0);

  // A key typed just before the run's key test of pass `passes`, so the run
  // makes that many passes.
  void EndRunAfterPasses(int passes) { host.key_at_read = passes; }
  void OnSleep(std::function<void()> fn) { host.on_sleep = std::move(fn); }

  // Installed in place of the fixture's plain scripted host.
  HookedHost host;

  // The memory file's bytes, and writing it.
  static constexpr const char* kMemory = "MEMORY.DAT";
  void WriteMemory(const std::string& bytes) { WriteFile(kMemory, bytes); }
  std::string Memory() { return ReadFile(kMemory); }
  bool MemoryExists() const;

  int16_t Dir = 0;
  int16_t X = 301;
  int16_t Y = 210;

 private:
  float NextRandom();
  std::deque<float> randoms_;
};
