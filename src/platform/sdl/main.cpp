// The program: the window on the main thread, the system on its own thread.
#include <SDL.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <new>
#include <optional>
#include <string>
#include <thread>

#include "platform/fault.h"
#include "platform/host.h"
#include "platform/input.h"
#include "platform/program.h"
#include "platform/screen.h"
#include "platform/sdl/fault_box.h"
#include "platform/sdl/window_host.h"
#include "setup/main_program.h"

namespace {

constexpr Uint32 kFrameMs = 16;
constexpr int kOtherKeyBase = 256;

const SDL_Color kPalette[16] = {
    {0x00, 0x00, 0x00, 0}, {0x00, 0x00, 0xAA, 0}, {0x00, 0xAA, 0x00, 0}, {0x00, 0xAA, 0xAA, 0},
    {0xAA, 0x00, 0x00, 0}, {0xAA, 0x00, 0xAA, 0}, {0xAA, 0x55, 0x00, 0}, {0xAA, 0xAA, 0xAA, 0},
    {0x55, 0x55, 0x55, 0}, {0x55, 0x55, 0xFF, 0}, {0x55, 0xFF, 0x55, 0}, {0x55, 0xFF, 0xFF, 0},
    {0xFF, 0x55, 0x55, 0}, {0xFF, 0x55, 0xFF, 0}, {0xFF, 0xFF, 0x55, 0}, {0xFF, 0xFF, 0xFF, 0},
};

// The data files and a bare memory-file name are looked up beside the program.
void EnterProgramFolder(const char* argv0) {
  char path[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  std::string exe = n > 0 ? std::string(path, static_cast<size_t>(n)) : std::string(argv0 ? argv0 : "");
  const size_t slash = exe.find_last_of('/');
  if (slash == std::string::npos) return;
  const std::string folder = slash == 0 ? "/" : exe.substr(0, slash);
  if (chdir(folder.c_str()) != 0) {
    std::fprintf(stderr, "quorvale: cannot enter %s: %s\n", folder.c_str(), std::strerror(errno));
  }
}

bool IsModifier(SDLKey sym) { return sym >= SDLK_NUMLOCK && sym <= SDLK_COMPOSE; }

// The key code the platform gives for a key press, or kKeyNone.
int KeyCode(const SDL_keysym& key) {
  if (IsModifier(key.sym)) return kKeyNone;
  if (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) return kKeyEnter;
  if (key.sym == SDLK_BACKSPACE) return kKeyBackspace;
  if (key.sym == SDLK_ESCAPE) return kKeyEscape;
  if (key.unicode >= 32 && key.unicode <= 255 && key.unicode != 127) return key.unicode;
  return kOtherKeyBase + key.sym;
}

// The open file keeps no buffer of its own: what was written is with the
// system already, which closes the file with the process. (Closing it here
// could race the simulation thread.)
[[noreturn]] void EndProcess(int code) {
  SDL_Quit();
  std::fflush(nullptr);
  _exit(code);
}

class Window {
 public:
  explicit Window(SDL_Surface* surface) : surface_(surface) {}

  // Shows the page when it changed since the last frame (or always).
  void Show(bool always) {
    bool changed = always;
    WithPage([&](const uint8_t* page) {
      if (always || std::memcmp(page, shown_, sizeof shown_) != 0) {
        std::memcpy(shown_, page, sizeof shown_);
        changed = true;
      }
    });
    if (!changed) return;
    if (SDL_MUSTLOCK(surface_)) SDL_LockSurface(surface_);
    auto* pixels = static_cast<Uint8*>(surface_->pixels);
    for (int y = 0; y < kPageHeight; ++y) {
      std::memcpy(pixels + y * surface_->pitch, shown_ + y * kPageWidth, kPageWidth);
    }
    if (box_) box_->Draw(surface_);
    if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
    SDL_UpdateRect(surface_, 0, 0, 0, 0);
  }

  // One pass of the main loop; returns the exit code once the program ends.
  std::optional<int> Serve(WindowHost& host) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      switch (event.type) {
        case SDL_QUIT:
          return 0;
        case SDL_KEYDOWN:
          if (box_) {
            Decide(host, box_->KeyAnswer(event.key.keysym));
          } else {
            PushKey(KeyCode(event.key.keysym));
          }
          break;
        case SDL_MOUSEMOTION:
          if (!box_) PushPointer(event.motion.x, event.motion.y);
          break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
          if (box_) {
            if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT) {
              Decide(host, box_->ClickAnswer(event.button.x, event.button.y));
            }
          } else {
            PushPointer(event.button.x, event.button.y);
          }
          break;
        case SDL_VIDEOEXPOSE:
          repaint_ = true;
          break;
        default:
          break;
      }
    }
    if (auto code = host.RequestedExit()) return code;
    if (!box_) {
      if (auto question = host.PendingQuestion()) {
        box_.emplace(*question);
        repaint_ = true;
      }
    }
    Show(repaint_);
    repaint_ = false;
    return std::nullopt;
  }

 private:
  void Decide(WindowHost& host, std::optional<bool> answer) {
    if (!answer) return;
    box_.reset();
    repaint_ = true;
    host.Answer(*answer);
  }

  SDL_Surface* surface_;
  uint8_t shown_[kPageWidth * kPageHeight] = {};
  std::optional<FaultBox> box_;
  bool repaint_ = true;
};

}  // namespace

int main(int argc, char** argv) {
  EnterProgramFolder(argc > 0 ? argv[0] : nullptr);
  SetCommandArgs(argc, argv);

  // A window or nothing: no falling back to drawing on the terminal.
  setenv("SDL_VIDEODRIVER", "x11", 0);
  SDL_Surface* surface = nullptr;
  if (SDL_Init(SDL_INIT_VIDEO) == 0) {
    SDL_WM_SetCaption("Untitled", "Untitled");
    surface = SDL_SetVideoMode(kPageWidth, kPageHeight, 8, SDL_SWSURFACE);
  }
  if (!surface) {
    std::fprintf(stderr, "quorvale: cannot open the %d x %d window: %s\n", kPageWidth, kPageHeight,
                 SDL_GetError());
    SDL_Quit();
    return 1;
  }
  SDL_SetColors(surface, const_cast<SDL_Color*>(kPalette), 0, 16);
  SDL_EnableUNICODE(1);

  static WindowHost host;
  static Window window(surface);
  InstallHost(&host);
  std::thread([] {
    // Exhausted memory ends the program after its box, like any fatal fault.
    try {
      MainProgram();
    } catch (const std::bad_alloc&) {
      FatalFault(kOutOfMemory);
    }
  }).detach();

  for (;;) {
    const Uint32 start = SDL_GetTicks();
    if (auto code = window.Serve(host)) EndProcess(*code);
    const Uint32 spent = SDL_GetTicks() - start;
    if (spent < kFrameMs) SDL_Delay(kFrameMs - spent);
  }
}
