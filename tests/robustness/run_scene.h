// A whole run in the tests: the real start-up with the shipped pictures and
// zones and settings of the test's own, then RunSimulation ended by a key
// after a given number of passes.
#pragma once

#include <cstdint>
#include <string>

#include "support/scripted_host.h"

// Types a key once the run loop has read keys a given number of times, and
// answers the wait after "Depleted!" at once.
class RunHost : public ScriptedHost {
 public:
  long key_after_reads = 0;  // 0: no key is ever typed
  long key_reads = 0;

  void PollFor(InputKind kind) override;
  void WaitForKey() override;
};

class RunTest : public HostTest {
 protected:
  void SetUp() override;

  // Writes the settings and starts up as the operator would: the memory file
  // "/MEM.DAT" on the command line, the animal left where it stands, heading 0,
  // the station chosen at random kept.
  void StartScene(const std::string& settings);

  // RunSimulation until the key after the given number of passes. True when
  // the run returned, false when the program ended inside it (its code in
  // end_code).
  bool Run(long passes);

  RunHost run_host;
  int16_t Dir = 0, X = 0, Y = 0;
  int end_code = 0;
};

// The settings file's text for the six values.
std::string Settings(int hungry, int sated, int portion, double odour_min, long start, double delay);
