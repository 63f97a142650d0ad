// The tests' host: scripted keys, pointer events and fault answers, a clock
// that does not sleep, and the program's end recorded as an exception.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/host.h"

// Thrown where the program would end; code is the exit code.
struct ProgramEnded {
  int code;
};

// Thrown when the program waits for input and the script has nothing left.
struct ScriptExhausted {};

struct FaultSeen {
  int number;
  std::string message;
  bool fatal;
  std::string detail;  // the second line, "File: <name>" for a named file's fault
};

class ScriptedHost : public Host {
 public:
  // The input timeline. Events are released one at a time, in order, each
  // when the program reads (or waits on) its kind of queue and that queue is
  // empty, so pointer events and keys reach the program as a person would
  // give them. PushKey / PushPointer of platform/host.h put an event straight
  // into the queues instead ("already waiting").
  void Type(const std::string& keys);  // one key per character; '\r' is Enter, '\b' Backspace
  void Key(int key);
  void Pointer(int x, int y);
  bool ScriptDone() const;

  // Answers for the coming fault boxes, in order (true: go on). A fault with
  // no answer queued fails the test and is answered with go on.
  void AnswerNextFault(bool go_on);

  std::vector<FaultSeen> faults;  // every fault shown, in order
  std::vector<long> sleeps;       // every pause, in milliseconds
  double seconds_since_midnight = 0;

  // Host
  bool AnswerFault(const std::string& caption, const std::string& text, bool fatal) override;
  [[noreturn]] void Exit(int code) override;
  void Sleep(long milliseconds) override;
  void Poll() override;
  void PollFor(InputKind kind) override;
  void WaitForInput() override;
  void WaitForKey() override;
  double SecondsSinceMidnight() override;

 private:
  struct Event {
    bool is_key;
    int key, x, y;
  };
  // Releases the next event when the program looks at its queue and that
  // queue is empty; true when one was released.
  bool Release(InputKind kind);
  std::deque<Event> timeline_;
  std::deque<bool> answers_;
};

// Base of every test that runs system code: fresh shared state, fresh
// platform with the page opened, the scripted host installed, and the test
// inside a fresh empty working folder of its own (removed afterwards).
class HostTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Copies the shipped data files (QUORVALE.INI, MOUSE.PIX, ZOLKIMAG.DAT)
  // into the working folder.
  void CopyDataFiles();
  // Writes a file into the working folder.
  void WriteFile(const std::string& name, const std::string& bytes);
  std::string ReadFile(const std::string& name);

  // Runs fn and returns the exit code it ended the program with; fails the
  // test when fn returns instead.
  int ExpectProgramEnd(const std::function<void()>& fn);

  ScriptedHost host;
  std::string folder;

 private:
  std::string previous_folder_;
};

// The text shown in a row of the text grid from a column on, read back from
// the page glyph by glyph ('?' for a cell that matches no glyph).
std::string TextAt(int row, int column, int length);
