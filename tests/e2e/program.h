// The real program as a child process in a folder of its own.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

class Program {
 public:
  Program() = default;
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program() { Kill(); }

  // Starts `path` with the arguments and DISPLAY set (unset without a
  // display); its standard output and error go to files beside it.
  bool Start(const std::string& path, const std::vector<std::string>& args,
             const std::optional<std::string>& display, const std::string& output_folder);

  // The exit code once the program has ended within the timeout; a program
  // killed by a signal gives 128 plus the signal. Empty while it runs.
  std::optional<int> WaitExit(int timeout_ms);
  bool Running();

  // The resident memory in kB, or -1 when it cannot be read.
  long ResidentKb() const;

  void Kill();
  pid_t pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
  std::optional<int> status_;
};
