// The modal fault box, drawn over the window (never into the page) with the
// text grid's glyphs and the standard palette.
#pragma once

#include <SDL.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/sdl/window_host.h"

class FaultBox {
 public:
  explicit FaultBox(const FaultQuestion& question);

  void Draw(SDL_Surface* surface) const;

  // The answer a key or a click gives, if it gives one (true: go on).
  std::optional<bool> KeyAnswer(const SDL_keysym& key) const;
  std::optional<bool> ClickAnswer(int x, int y) const;

 private:
  struct Button {
    SDL_Rect rect;
    std::string label;
    bool go_on;
  };
  std::string caption_;
  std::vector<std::string> lines_;
  bool fatal_;
  SDL_Rect frame_{};
  std::vector<Button> buttons_;
};
