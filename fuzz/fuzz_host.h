// What every fuzz target shares: a host that answers every fault with Yes and
// turns the program's end into an exception, and a private working folder.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/host.h"

// Thrown where the program would end.
struct FuzzProgramEnded {
  int code;
};

class FuzzHost : public Host {
 public:
  // After this many key reads a key is typed (0: never), so a run loop that
  // ends only on a key ends after a bounded number of passes.
  long key_after_reads = 0;
  long faults = 0;
  // Keys given one at a time as the program reads them; then Enter.
  std::string typing;

  void Reset(long key_reads);

  bool AnswerFault(const std::string& caption, const std::string& text, bool fatal) override;
  [[noreturn]] void Exit(int code) override;
  void Sleep(long milliseconds) override;
  void PollFor(InputKind kind) override;
  void WaitForInput() override;
  void WaitForKey() override;
  double SecondsSinceMidnight() override;

 private:
  long key_reads_ = 0;
};

// Installed once per process, with the working folder made and entered.
FuzzHost& TheFuzzHost();

// Writes bytes to a file of the working folder.
void WriteInputFile(const std::string& name, const uint8_t* data, size_t size);
std::string ReadWorkFile(const std::string& name);

// Runs fn; an end of the program inside it returns here. True when fn ended
// the program.
bool RunUntilEnd(const std::function<void()>& fn);

// The shipped data file's bytes ("" when it is missing).
std::string ShippedDataFile(const std::string& name);

// A broken rule of the system: says which and stops the fuzzer with a crash.
void Require(bool ok, const char* rule);

// True when a reader left its sequential file open (the end-of-file test
// then answers without a fault).
bool InputLeftOpen();

// One input of a file reader's target: fresh shared state and platform, the
// bytes written as the named file, then fn until it returns or ends the program.
void RunWithInputFile(const std::string& name, const uint8_t* data, size_t size,
                      const std::function<void()>& fn);
