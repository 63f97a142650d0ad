/*
 * Stands in for a person, a clock and a real exit, so that one process can run many inputs.
 * TheFuzzHost must be called before files are written by name, because its first call enters the
 * temporary folder where relative names resolve. Exit throws, RunUntilEnd catches that, and
 * Require aborts on a broken rule.
 */
#include "fuzz_host.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/files.h"
#include "platform/input.h"
#include "setup/shared_state.h"

namespace fs = std::filesystem;

namespace {

std::string work_folder;

// Runs as an exit handler, which std::abort skips, so the folder stays behind after a broken rule.
// The error_code overload keeps a failed removal from throwing.
void RemoveWorkFolder() {
  std::error_code ignored;
  if (!work_folder.empty()) fs::remove_all(work_folder, ignored);
}

void EnterWorkFolder() {
  const char* tmp = std::getenv("TMPDIR");
  // mkdtemp overwrites the six X's in place, so the pattern needs its own writable string.
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/quorvale-fuzz-XXXXXX";
  if (!mkdtemp(pattern.data()) || chdir(pattern.c_str()) != 0) {
    std::perror("quorvale fuzz: working folder");
    std::abort();
  }
  work_folder = pattern;
  std::atexit(RemoveWorkFolder);
}

// A file that cannot be opened yields an empty string, not an error.
std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace

void FuzzHost::Reset(long key_reads) {
  key_after_reads = key_reads;
  key_reads_ = 0;
  faults = 0;
  typing.clear();
}

bool FuzzHost::AnswerFault(const std::string&, const std::string&, bool) {
  ++faults;
  return true;
}

void FuzzHost::Exit(int code) { throw FuzzProgramEnded{code}; }

void FuzzHost::Sleep(long) {}

void FuzzHost::PollFor(InputKind kind) {
  if (kind == InputKind::kPointer) return;
  if (!typing.empty() && !KeyWaiting()) {
    PushKey(static_cast<unsigned char>(typing.front()));
    typing.erase(0, 1);
  }
  // With key_after_reads at 30, key polls 1 to 29 push nothing here, and poll 30 and each later
  // one push q.
  if (key_after_reads > 0 && ++key_reads_ >= key_after_reads) PushKey('q');
}

// A wait with nothing typed is answered with Enter at once: it ends a text
// input and any wait for a key, so nothing here ever blocks.
void FuzzHost::WaitForInput() {
  if (!KeyWaiting() && !PointerWaiting()) PushKey(kKeyEnter);
}

void FuzzHost::WaitForKey() {
  if (KeyWaiting()) return;
  if (typing.empty()) {
    PushKey(kKeyEnter);
  } else {
    PollFor(InputKind::kKey);
  }
}

double FuzzHost::SecondsSinceMidnight() { return 0; }

FuzzHost& TheFuzzHost() {
  static FuzzHost* host = [] {
    EnterWorkFolder();
    auto* h = new FuzzHost;
    InstallHost(h);
    return h;
  }();
  return *host;
}

void WriteInputFile(const std::string& name, const uint8_t* data, size_t size) {
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  if (!out) {
    std::fprintf(stderr, "quorvale fuzz: cannot write %s\n", name.c_str());
    std::abort();
  }
}

std::string ReadWorkFile(const std::string& name) { return Slurp(name); }

bool RunUntilEnd(const std::function<void()>& fn) {
  try {
    fn();
  } catch (const FuzzProgramEnded&) {
    return true;
  }
  return false;
}

std::string ShippedDataFile(const std::string& name) {
  return Slurp(fs::path(QUORVALE_DATA_DIR) / name);
}

void Require(bool ok, const char* rule) {
  if (ok) return;
  std::fprintf(stderr, "quorvale fuzz: broken rule: %s\n", rule);
  std::abort();
}

bool InputLeftOpen() {
  FuzzHost& host = TheFuzzHost();
  // Compared with the count before, as earlier code may already have raised faults. The probe
  // itself adds one when no file is open.
  const long before = host.faults;
  AtEndOfFile();
  return host.faults == before;
}

void RunWithInputFile(const std::string& name, const uint8_t* data, size_t size,
                      const std::function<void()>& fn) {
  // The host outlives each input, so without this its old keys and counts would carry over into
  // this one.
  TheFuzzHost().Reset(0);
  CreateSharedState();
  ResetPlatform();
  WriteInputFile(name, data, size);
  RunUntilEnd(fn);
}
