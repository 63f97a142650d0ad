// The picture file through InitSprites at the build spot, inside the drawn
// walls, then each heading drawn once and its odour taken at the nose.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "enclosure/odour.h"
#include "enclosure/pictures.h"
#include "enclosure/scene.h"
#include "enclosure/touch_zones.h"
#include "fuzz_host.h"
#include "setup/shared_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  RunWithInputFile("MOUSE.PIX", data, size, [] {
    SizeSpriteArrays();
    SizeZoneLists();
    DrawEnclosure();
    InitSprites("MOUSE.PIX", 301, 210);
    Require(!InputLeftOpen(), "the picture reader closes its file");
    FeedStn = 0;
    StnActive = 1;
    for (int16_t d = 0; d < 8; ++d) {
      int16_t X = 301, Y = 210;
      ShowAnimal(d, X, Y);
      const double odour = OdorAtNose(d, X, Y);
      Require(odour > 0 && std::isfinite(odour), "the odour is finite and above 0");
    }
  });
  return 0;
}
