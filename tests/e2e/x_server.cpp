/*
 * Runs a private Xvfb as a child process and drives a window on it with synthetic input. Start
 * forks the server, learns its display number through a pipe and opens the one connection that the
 * input, search and grab calls share, so these need a Start that returned true. Xlib buffers
 * requests, which is why input calls end in a Sync or a flush. Grab turns screen pixels into
 * palette numbers for Shot, and Stop, also called by the destructor, ends the connection and then
 * the server.
 */
#include "x_server.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

// A window that vanished between a look-up and a request is no reason to
// abort the test process, which Xlib's default handler would do.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

using Clock = std::chrono::steady_clock;

void Pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

bool Reap(pid_t pid, int timeout_ms) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
  while (true) {
    // Zero means the child still runs. Its pid means it has ended and -1 that there is no such
    // child, so both count as gone.
    if (waitpid(pid, nullptr, WNOHANG) != 0) return true;
    if (Clock::now() > deadline) return false;
    Pause(5);
  }
}

// Depth-first search: the window itself, then its children. A window with the right caption that
// is not viewable does not end the search. The name and the child list belong to the caller and
// are freed here.
Window FindNamed(Display* d, Window w, const std::string& caption) {
  char* name = nullptr;
  if (XFetchName(d, w, &name) && name) {
    const bool same = caption == name;
    XFree(name);
    XWindowAttributes a;
    if (same && XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable) return w;
  }
  Window root, parent, *children = nullptr;
  unsigned int n = 0;
  Window found = 0;
  if (XQueryTree(d, w, &root, &parent, &children, &n)) {
    for (unsigned int i = 0; i < n && !found; ++i) found = FindNamed(d, children[i], caption);
    if (children) XFree(children);
  }
  return found;
}

}  // namespace

std::string DisplayWithoutServer() {
  // Far above the numbers the cases' own servers take.
  for (int n = 900;; ++n) {
    const std::string name = ":" + std::to_string(n);
    Display* d = XOpenDisplay(name.c_str());
    if (!d) return name;
    XCloseDisplay(d);
  }
}

XServer::~XServer() { Stop(); }

bool XServer::Start(std::string* error) {
  int fds[2];
  if (pipe(fds) != 0) {
    *error = "pipe failed";
    return false;
  }
  pid_ = fork();
  if (pid_ < 0) {
    *error = "fork failed";
    return false;
  }
  if (pid_ == 0) {
    // The server is killed when its parent dies, so a crashed test leaves no Xvfb behind. The
    // setting survives the exec.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    close(fds[0]);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    // The write end stays open across the exec, so its number can be handed to Xvfb.
    const std::string fd = std::to_string(fds[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-noreset",
           "-nolisten", "tcp", static_cast<char*>(nullptr));
    // Leaves without running the exit handlers and stdio flushes copied from the test process. It
    // also closes the pipe, so the parent sees the end of file at once instead of waiting ten
    // seconds.
    _exit(127);
  }
  // While the parent held its own copy of the write end, read could never report that the child
  // had gone.
  close(fds[1]);
  // Xvfb writes its display number once it accepts connections.
  std::string number;
  pollfd p{fds[0], POLLIN, 0};
  const auto deadline = Clock::now() + std::chrono::seconds(10);
  // The number can arrive in pieces, so the newline marks it complete: "9" and then "9\n" give 99.
  // The short poll lets the deadline be checked about every 100 ms.
  while (number.find('\n') == std::string::npos && Clock::now() < deadline) {
    if (poll(&p, 1, 100) > 0) {
      char buf[16];
      const ssize_t got = read(fds[0], buf, sizeof buf);
      if (got <= 0) break;
      number.append(buf, static_cast<size_t>(got));
    }
  }
  close(fds[0]);
  if (number.find('\n') == std::string::npos) {
    *error = "Xvfb did not start (is it installed?)";
    Stop();
    return false;
  }
  display_number_ = std::atoi(number.c_str());
  XSetErrorHandler(IgnoreXError);
  display_ = XOpenDisplay(DisplayName().c_str());
  if (!display_) {
    *error = "cannot connect to Xvfb on " + DisplayName();
    Stop();
    return false;
  }
  int event_base, error_base, major, minor;
  if (!XTestQueryExtension(display_, &event_base, &error_base, &major, &minor)) {
    *error = "Xvfb has no XTest extension";
    Stop();
    return false;
  }
  return true;
}

void XServer::Stop() {
  // The connection goes first: closing it after the server had died would run into Xlib's fatal
  // I/O error, which ends the process.
  if (display_) {
    XCloseDisplay(display_);
    display_ = nullptr;
  }
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    if (!Reap(pid_, 3000)) {
      kill(pid_, SIGKILL);
      Reap(pid_, 3000);
    }
    // Makes a second Stop, such as the destructor's, do nothing.
    pid_ = -1;
  }
}

// Waits until the server has handled the requests, not until the program under test has reacted.
// False keeps queued events.
void XServer::Sync() { XSync(display_, False); }

unsigned long XServer::FindWindow(const std::string& caption, int timeout_ms) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
  while (true) {
    const Window w = FindNamed(display_, DefaultRootWindow(display_), caption);
    // The deadline is checked after a search, so even a timeout of 0 looks once.
    if (w || Clock::now() > deadline) return w;
    Pause(10);
  }
}

bool XServer::Viewable(unsigned long window) {
  XWindowAttributes a;
  return XGetWindowAttributes(display_, window, &a) && a.map_state == IsViewable;
}

void XServer::Focus(unsigned long window) {
  // XTest keys go to whichever window has the focus, so this comes before typing.
  XSetInputFocus(display_, window, RevertToPointerRoot, CurrentTime);
  Sync();
}

void XServer::MovePointer(int x, int y, bool wait) {
  XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
  if (wait) {
    Sync();
  } else {
    XFlush(display_);
  }
}

void XServer::Origin(unsigned long window, int* x, int* y) {
  Window child;
  XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, x, y, &child);
}

void XServer::MovePointerIn(unsigned long window, int x, int y) {
  // The origin is asked for on each call, so a window that has moved is still hit. With the origin
  // at (100, 50), point (330, 260) becomes (430, 310).
  int ox = 0, oy = 0;
  Origin(window, &ox, &oy);
  MovePointer(ox + x, oy + y);
}

void XServer::Click(int button) {
  XTestFakeButtonEvent(display_, button, True, CurrentTime);
  XTestFakeButtonEvent(display_, button, False, CurrentTime);
  Sync();
}

void XServer::Key(unsigned long keysym, bool shift) {
  const KeyCode code = XKeysymToKeycode(display_, keysym);
  const KeyCode shift_code = XKeysymToKeycode(display_, XK_Shift_L);
  // A character without a key is dropped before Shift goes down, so Shift is never left held.
  if (code == 0) return;
  if (shift) XTestFakeKeyEvent(display_, shift_code, True, CurrentTime);
  XTestFakeKeyEvent(display_, code, True, CurrentTime);
  XTestFakeKeyEvent(display_, code, False, CurrentTime);
  if (shift) XTestFakeKeyEvent(display_, shift_code, False, CurrentTime);
  Sync();
  // A person does not type faster than the program can echo.
  Pause(4);
}

void XServer::Type(const std::string& keys) {
  for (char c : keys) {
    KeySym sym;
    switch (c) {
      case '\r': sym = XK_Return; break;
      case '\b': sym = XK_BackSpace; break;
      case '\x1b': sym = XK_Escape; break;
      default: sym = static_cast<unsigned char>(c); break;  // Latin-1 keysyms are the characters
    }
    const KeyCode code = XKeysymToKeycode(display_, sym);
    // The key's unshifted symbol decides: for 'Y' it is 'y', which differs, so Shift is held.
    const bool shift = code && XkbKeycodeToKeysym(display_, code, 0, 0) != sym;
    Key(sym, shift);
  }
}

void XServer::TapModifiers() {
  for (KeySym sym : {XK_Shift_L, XK_Control_L}) {
    const KeyCode code = XKeysymToKeycode(display_, sym);
    XTestFakeKeyEvent(display_, code, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, False, CurrentTime);
  }
  Sync();
}

void XServer::Close(unsigned long window) {
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = window;
  e.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
  e.xclient.data.l[1] = CurrentTime;
  // With NoEventMask the message goes to the client that created the window, which decides itself
  // whether to close.
  XSendEvent(display_, window, False, NoEventMask, &e);
  Sync();
}

Shot XServer::Grab(unsigned long window) {
  Shot shot;
  XWindowAttributes a;
  // XGetImage fails on a window that is not viewable, so that case returns the empty shot early.
  if (!XGetWindowAttributes(display_, window, &a) || a.map_state != IsViewable) return shot;
  XImage* image = XGetImage(display_, window, 0, 0, static_cast<unsigned>(a.width),
                            static_cast<unsigned>(a.height), AllPlanes, ZPixmap);
  if (!image) return shot;
  shot.width = a.width;
  shot.height = a.height;
  shot.px.resize(static_cast<size_t>(a.width) * a.height);
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) {
      // The mask drops bits above the 24 colour bits, leaving a value comparable with 0xRRGGBB. A
      // colour without a match stays kNotPalette.
      const unsigned long rgb = XGetPixel(image, x, y) & 0xFFFFFF;
      uint8_t color = kNotPalette;
      for (int c = 0; c < 16; ++c)
        if (kPalette[c] == rgb) color = static_cast<uint8_t>(c);
      shot.px[static_cast<size_t>(y) * a.width + x] = color;
    }
  XDestroyImage(image);
  return shot;
}
