// The settings file through ReadSettings, then the run's pause with the
// StepDelay it read.
#include <cstddef>
#include <cstdint>

#include "fuzz_host.h"
#include "platform/chance.h"
#include "setup/settings.h"
#include "setup/shared_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  RunWithInputFile("QUORVALE.INI", data, size, [] {
    ReadSettings("QUORVALE.INI");
    Require(!InputLeftOpen(), "the settings reader closes its file");
    Pause(StepDelay);
  });
  return 0;
}
