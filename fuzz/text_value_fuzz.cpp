// The numeric value of a text, stored as the settings and answers store it,
// and the same bytes typed as the answer to the heading question.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_host.h"
#include "platform/host.h"
#include "platform/numbers.h"
#include "setup/operator_dialogue.h"
#include "setup/shared_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzHost& host = TheFuzzHost();
  host.Reset(0);
  CreateSharedState();
  ResetPlatform();
  const std::string text(reinterpret_cast<const char*>(data), size);
  RunUntilEnd([&] {
    const long double value = TextValue(text);
    ToInt16(value);
    ToInt32(value);
    static_cast<void>(static_cast<double>(value));
    static_cast<void>(static_cast<float>(value));
    host.typing = text;
    const int16_t heading = AskDirection();
    Require(heading >= 0 && heading <= 7, "the heading answer is 0 to 7");
  });
  return 0;
}
