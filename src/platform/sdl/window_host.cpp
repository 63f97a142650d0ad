/*
 * Passes questions and the exit code between two threads through fields guarded by one mutex.
 * AnswerFault posts a question and blocks; the other thread fetches it with PendingQuestion and
 * wakes the asker with Answer.
 */
#include "platform/sdl/window_host.h"

#include <chrono>
#include <thread>

#include "platform/internal.h"

bool WindowHost::AnswerFault(const std::string& caption, const std::string& text, bool fatal) {
  std::unique_lock<std::mutex> lock(lock_);
  question_ = FaultQuestion{caption, text, fatal};
  question_taken_ = false;
  // Clears any earlier answer, which would end the wait at once.
  answer_.reset();
  answered_.wait(lock, [this] { return answer_.has_value(); });
  question_.reset();
  return *answer_;
}

void WindowHost::Exit(int code) {
  {
    // Scoped so the lock is released before the endless sleep; RequestedExit needs it.
    std::lock_guard<std::mutex> lock(lock_);
    exit_code_ = code;
  }
  // The main thread closes the window and ends the process.
  for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
}

void WindowHost::Sleep(long milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void WindowHost::WaitForInput() { WaitOnQueues(); }

void WindowHost::WaitForKey() { WaitOnKeys(); }

double WindowHost::SecondsSinceMidnight() { return ClockSecondsSinceMidnight(); }

std::optional<FaultQuestion> WindowHost::PendingQuestion() {
  std::lock_guard<std::mutex> lock(lock_);
  // Each question is handed out once, though it stays stored until answered.
  if (!question_ || question_taken_) return std::nullopt;
  question_taken_ = true;
  return question_;
}

void WindowHost::Answer(bool go_on) {
  {
    std::lock_guard<std::mutex> lock(lock_);
    answer_ = go_on;
  }
  answered_.notify_all();
}

std::optional<int> WindowHost::RequestedExit() {
  std::lock_guard<std::mutex> lock(lock_);
  return exit_code_;
}
