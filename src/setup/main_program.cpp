/*
 * Creates the shared state first, then lets start-up change three zeroed values before the run
 * receives them.
 */
#include "setup/main_program.h"

#include <cstdint>

#include "behaviour/run_loop.h"
#include "platform/program.h"
#include "setup/shared_state.h"
#include "setup/start_up.h"

[[noreturn]] void MainProgram() {
  int16_t Dir = 0;
  int16_t X = 0;
  int16_t Y = 0;
  CreateSharedState();
  StartUp(Dir, X, Y);
  RunSimulation(Dir, X, Y);
  EndProgram();
}
