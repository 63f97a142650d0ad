// The image data file through ReadZoneLists, then lookups of every heading,
// in range and out of it.
#include <cstddef>
#include <cstdint>

#include "enclosure/touch_zones.h"
#include "fuzz_host.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  RunWithInputFile("ZOLKIMAG.DAT", data, size, [] {
    SizeZoneLists();
    ReadZoneLists("ZOLKIMAG.DAT");
    Require(!InputLeftOpen(), "the image data reader closes its file");
    for (int16_t d = -1; d <= 8; ++d) {
      for (int16_t i : {0, 1, 91, 2318, -1, 32767}) MarkTouch(d, i);
    }
  });
  return 0;
}
