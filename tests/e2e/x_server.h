// An Xvfb server of our own and a connection to it that drives a window as a
// person would: real key and pointer events through XTest, pixels read back.
#pragma once

#include <sys/types.h>

#include <string>

#include "shot.h"

struct _XDisplay;

// A display name where no X server answers.
std::string DisplayWithoutServer();

class XServer {
 public:
  XServer() = default;
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;
  ~XServer();

  // Starts Xvfb on a free display (1024 x 768, 24 bits, no reset) and
  // connects; false with a reason when it could not.
  bool Start(std::string* error);
  void Stop();
  std::string DisplayName() const { return ":" + std::to_string(display_number_); }

  // The viewable window with this caption, searched until the deadline; 0 if
  // none came.
  unsigned long FindWindow(const std::string& caption, int timeout_ms);
  // Whether the window still exists and is viewable.
  bool Viewable(unsigned long window);
  void Focus(unsigned long window);

  // The pointer to a point of the screen, or of a window's drawing area.
  // Without `wait` the move is only sent, not waited for.
  void MovePointer(int x, int y, bool wait = true);
  void MovePointerIn(unsigned long window, int x, int y);
  // Where the window's drawing area starts on the screen.
  void Origin(unsigned long window, int* x, int* y);
  void Click(int button);

  // Types each character (shifted where the keyboard needs it); '\r' is
  // Enter, '\b' Backspace, '\x1b' Escape.
  void Type(const std::string& keys);

  // Presses and releases Shift and Control alone: key events that are no key.
  void TapModifiers();

  // What a window manager does on the close button: asks the window to close.
  void Close(unsigned long window);

  // The window's pixels (its size), or an empty shot when it cannot be read.
  Shot Grab(unsigned long window);

 private:
  void Key(unsigned long keysym, bool shift);
  void Sync();

  pid_t pid_ = -1;
  int display_number_ = -1;
  _XDisplay* display_ = nullptr;
};
