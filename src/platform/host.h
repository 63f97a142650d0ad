// The seam between the platform and what runs it: the SDL window in the
// program, a scripted host in the tests.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// Which queue the program reads or waits on.
enum class InputKind { kKey, kPointer, kAny };

class Host {
 public:
  virtual ~Host() = default;

  // Asks the fault question; true means go on. With fatal set only OK is
  // offered and the answer does not matter.
  virtual bool AnswerFault(const std::string& caption, const std::string& text,
                           bool fatal) = 0;

  // Ends the process (the tests' host records the end instead).
  [[noreturn]] virtual void Exit(int code) = 0;

  // Sleeps for a pause.
  virtual void Sleep(long milliseconds) = 0;

  // Called on every key read, pointer read and wait, before the queues are
  // looked at; the tests' host releases scripted events here.
  virtual void Poll() {}
  // The same, told which queue the program is about to look at.
  virtual void PollFor(InputKind) { Poll(); }

  // Blocks until a key or pointer event is queued. The program's host waits
  // on the queues; the tests' host fails when its script has run out.
  virtual void WaitForInput() = 0;
  // Blocks until a key is queued (pointer events alone do not end the wait).
  virtual void WaitForKey() { WaitForInput(); }

  virtual double SecondsSinceMidnight() = 0;
};

void InstallHost(Host* host);
Host& CurrentHost();

// Delivery into the platform's queues (thread-safe).
void PushKey(int key);
void PushPointer(int x, int y);
bool KeyWaiting();
bool PointerWaiting();

// Blocks until either queue holds an event (used by the program's host).
void WaitOnQueues();
// Blocks until a key is queued.
void WaitOnKeys();

// Calls fn with the page (640 x 480 colour numbers, row by row) while no
// drawing can change it.
void WithPage(const std::function<void(const uint8_t* page)>& fn);

// Replaces the random generator (tests script exact values); nullptr restores it.
void SetRandomSource(std::function<float()> source);

// Puts the platform back into its start state: page black, text position
// 1,1, queues empty, no open file, generator reseeded with 0.
void ResetPlatform();
