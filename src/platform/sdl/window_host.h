// The program's host: the simulation thread asks, the main thread (which owns
// SDL) answers. Fault questions and the program's end travel as requests that
// the main thread's loop takes up.
#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>

#include "platform/host.h"

struct FaultQuestion {
  std::string caption;
  std::string text;
  bool fatal;
};

class WindowHost : public Host {
 public:
  // Simulation thread.
  bool AnswerFault(const std::string& caption, const std::string& text, bool fatal) override;
  [[noreturn]] void Exit(int code) override;
  void Sleep(long milliseconds) override;
  void WaitForInput() override;
  void WaitForKey() override;
  double SecondsSinceMidnight() override;

  // Main thread: the question waiting for the box, if any, and its answer.
  std::optional<FaultQuestion> PendingQuestion();
  void Answer(bool go_on);
  // The exit code the simulation asked for, if it did.
  std::optional<int> RequestedExit();

 private:
  std::mutex lock_;
  std::condition_variable answered_;
  std::optional<FaultQuestion> question_;
  bool question_taken_ = false;
  std::optional<bool> answer_;
  std::optional<int> exit_code_;
};
