/*
 * Runs a program as a child process and collects its exit code. WaitExit is the one place that
 * reaps the child; it keeps the result in status_, so Running and Kill can call it again after the
 * end, and Start clears it for the next child.
 */
#include "program.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

bool Program::Start(const std::string& path, const std::vector<std::string>& args,
                    const std::optional<std::string>& display, const std::string& output_folder) {
  Kill();
  status_.reset();
  pid_ = fork();
  if (pid_ < 0) return false;
  if (pid_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const int out = open((output_folder + "/stdout.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = open((output_folder + "/stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int in = open("/dev/null", O_RDONLY);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    if (display) {
      setenv("DISPLAY", display->c_str(), 1);
    } else {
      unsetenv("DISPLAY");
    }
    // Start somewhere else: the program must find its files by its own folder.
    if (chdir("/") != 0) _exit(126);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(path.c_str()));
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(path.c_str(), argv.data());
    // The child must not return into the test's own code. A failed execv shows up as exit code 127
    // from WaitExit, while Start itself still returns true.
    _exit(127);
  }
  return true;
}

std::optional<int> Program::WaitExit(int timeout_ms) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  while (!status_ && pid_ > 0) {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      // A program ended by SIGKILL, signal 9, gives 128 + 9 = 137.
      status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      break;
    }
    if (std::chrono::steady_clock::now() > deadline) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return status_;
}

bool Program::Running() { return pid_ > 0 && !WaitExit(0); }

long Program::ResidentKb() const {
  std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  return -1;
}

void Program::Kill() {
  // Running reaps a child that has already ended, so no signal is sent for it; the wait afterwards
  // collects the killed one.
  if (Running()) {
    kill(pid_, SIGKILL);
    WaitExit(5000);
  }
}
