/*
 * Starts the program with scripted answers and then runs the simulation until a counted key poll
 * types q. StartScene must come before Run, since it writes the data and settings files and fills
 * Dir, X and Y, which Run passes on.
 */
#include "robustness/run_scene.h"

#include <cstdio>

#include "behaviour/run_loop.h"
#include "platform/input.h"
#include "platform/program.h"
#include "setup/start_up.h"

void RunHost::PollFor(InputKind kind) {
  // The counter moves only while key_after_reads is above 0, so polls during the start-up type
  // nothing. Testing for equality types q once: after Run(50), at the 50th poll that is not for
  // the pointer.
  if (kind != InputKind::kPointer && key_after_reads > 0 && ++key_reads == key_after_reads) PushKey('q');
  ScriptedHost::PollFor(kind);
}

void RunHost::WaitForKey() {
  if (!KeyWaiting()) PushKey(' ');
}

void RunTest::SetUp() {
  HostTest::SetUp();
  InstallHost(&run_host);
}

void RunTest::StartScene(const std::string& settings) {
  CopyDataFiles();
  WriteFile("QUORVALE.INI", settings);
  static char program[] = "quorvale";
  static char memory[] = "/MEM.DAT";
  static char* argv[] = {program, memory, nullptr};
  SetCommandArgs(2, argv);
  // The first q ends the placing, the two bare returns answer heading and station, and y confirms.
  run_host.Type("q\r\ry\r");
  StartUp(Dir, X, Y);
  ASSERT_TRUE(run_host.ScriptDone());
}

bool RunTest::Run(long passes) {
  run_host.key_reads = 0;
  run_host.key_after_reads = passes;
  try {
    RunSimulation(Dir, X, Y);
  } catch (const ProgramEnded& end) {
    end_code = end.code;
    return false;
  }
  return true;
}

std::string Settings(int hungry, int sated, int portion, double odour_min, long start, double delay) {
  char text[512];
  std::snprintf(text, sizeof text,
                "[HUNGRTHR]\nHngrThr=%d\n[SATEDTHR]\nSatdThr=%d\n[FOODSIZE]\nPortion=%d\n"
                "[ROOTTHR]\nOdorMin=%.9g\n[STARTNL]\nNutriLvl=%ld\n[VISIDELAY]\nStepDelay=%.9g\n",
                hungry, sated, portion, odour_min, start, delay);
  return text;
}
