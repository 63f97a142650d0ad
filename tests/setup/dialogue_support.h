// Helpers for driving the start-up and the operator's dialogue.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "enclosure/picture_files.h"
#include "enclosure/pictures.h"
#include "enclosure/scene.h"
#include "enclosure/touch_zones.h"
#include "platform/host.h"
#include "platform/program.h"
#include "support/start_scene.h"
#include "platform/screen.h"
#include "setup/screen_rows.h"
#include "setup/shared_state.h"
#include "support/scripted_host.h"

// The command line's arguments after the program's path.
inline void SetArgs(std::vector<std::string> args) {
  args.insert(args.begin(), "quorvale");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  SetCommandArgs(static_cast<int>(argv.size()), argv.data());
}

// The prompt rows as the operator sees them: row 1 whole, row 2 up to
// column 38 (the north bay's tip stands in row 2 from column 39).
inline std::string PromptRows() { return TextAt(1, 1, 80) + "|" + TextAt(2, 1, 38); }

inline std::string Prompts(const std::string& row1, const std::string& row2) {
  return RowWith({{2, row1}}) + "|" + RowWith({{2, row2}}).substr(0, 38);
}

// Records the prompt rows whenever the program looks at its input and they
// have changed since the last look.
class WatchingHost : public ScriptedHost {
 public:
  std::vector<std::string> shown;

  void PollFor(InputKind kind) override {
    const std::string rows = PromptRows();
    if (shown.empty() || shown.back() != rows) shown.push_back(rows);
    ScriptedHost::PollFor(kind);
  }
};

// The page below the prompt rows, where the scene and the animal are.
inline std::vector<uint8_t> SceneBelowPrompts() {
  std::vector<uint8_t> pixels;
  for (int y = 32; y < kPageHeight; ++y)
    for (int x = 0; x < kPageWidth; ++x) pixels.push_back(static_cast<uint8_t>(PagePixel(x, y)));
  return pixels;
}

// How many pixels of heading d's picture box at (x, y) do not show that
// picture drawn on the floor (colour 7); -1 when the picture was never built.
// Another heading's picture, or the right one a pixel off, leaves many.
inline int PixelsUnlikePictureOnFloor(int16_t d, int x, int y) {
  const Table<int16_t>& picture = Img[d];
  if (picture[0] <= 0 || picture[1] <= 0) return -1;
  int unlike = 0;
  for (int r = 0; r < picture[1]; ++r)
    for (int c = 0; c < picture[0]; ++c)
      if (PagePixel(x + c, y + r) != (7 ^ BoxPixel(picture, c, r))) ++unlike;
  return unlike;
}

// The operator's dialogue against the watching host, on the scene as the
// start-up leaves it just before the dialogue: station 2 lit, the animal not
// drawn yet, Dir 0 at (301, 210).
class DialogueTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    InstallHost(&watch);
    CopyDataFiles();
    DrawStartScene(2);
  }

  WatchingHost watch;
  int16_t Dir = 0;
  int16_t X = 301;
  int16_t Y = 210;
};

// The inner disc's colour of each station: 15 lit, 8 dim.
inline std::vector<int> StationDiscs() {
  const int centres[4][2] = {{225, 105}, {415, 105}, {415, 375}, {225, 375}};
  std::vector<int> colours;
  for (const auto& c : centres) colours.push_back(PagePixel(c[0], c[1]));
  return colours;
}
