/*
 * Routes sleeping, waiting, fault questions and process exit through one current host, which is a
 * built-in one from the start, so CurrentHost has an object to return before anything is
 * installed. The page is lent out under its lock, and a reset puts the shared platform state back
 * but keeps the installed host.
 */
#include "platform/host.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <thread>

#include "platform/chance.h"
#include "platform/files.h"
#include "platform/internal.h"

namespace {

// Serves until a real host is installed: faults go to standard error and end
// the program.
class PlainHost : public Host {
 public:
  bool AnswerFault(const std::string& caption, const std::string& text, bool) override {
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    return false;
  }
  [[noreturn]] void Exit(int code) override {
    // _Exit runs no exit handlers or static destructors and need not flush streams, so buffered
    // output is written out first.
    std::fflush(nullptr);
    std::_Exit(code);
  }
  void Sleep(long milliseconds) override {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
  }
  void WaitForInput() override { WaitOnQueues(); }
  void WaitForKey() override { WaitOnKeys(); }
  double SecondsSinceMidnight() override { return ClockSecondsSinceMidnight(); }
};

PlainHost plain_host;
Host* current = &plain_host;

}  // namespace

double ClockSecondsSinceMidnight() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::tm local{};
  localtime_r(&now.tv_sec, &local);
  // For 13:30:15.25 this gives 46800 + 1800 + 15 + 0.25 = 48615.25.
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + now.tv_nsec / 1e9;
}

// Only the pointer is kept: the host must live as long as it is installed.
void InstallHost(Host* host) { current = host ? host : &plain_host; }

Host& CurrentHost() { return *current; }

void WithPage(const std::function<void(const uint8_t* page)>& fn) {
  // The lock is not recursive, so fn must not call a drawing function that takes it.
  std::lock_guard<std::mutex> guard(PageLock());
  fn(g_page);
}

void ResetPlatform() {
  CloseFile();
  OpenScreen();
  ClearQueues();
  SeedRandom(0);
  SetRandomSource(nullptr);
}
