/*
 * Plays the operator for the program under test and gives each test its own folder and platform.
 * Input events wait in one timeline and move into the platform's queues when the program polls or
 * waits, while fault answers have a queue of their own. The program's end and an exhausted script
 * both leave the program as exceptions, which ExpectProgramEnd turns into an exit code or a test
 * failure. TextAt goes the other way and reads the page's pixels back as text.
 */
#include "support/scripted_host.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/fault.h"
#include "platform/files.h"
#include "platform/glyphs.h"
#include "platform/screen.h"
#include "setup/shared_state.h"

namespace fs = std::filesystem;

void ScriptedHost::Type(const std::string& keys) {
  // The cast keeps characters above 127 from becoming negative key codes.
  for (char c : keys) Key(static_cast<unsigned char>(c));
}

void ScriptedHost::Key(int key) { timeline_.push_back({true, key, 0, 0}); }

void ScriptedHost::Pointer(int x, int y) { timeline_.push_back({false, 0, x, y}); }

bool ScriptedHost::ScriptDone() const { return timeline_.empty(); }

void ScriptedHost::AnswerNextFault(bool go_on) { answers_.push_back(go_on); }

bool ScriptedHost::AnswerFault(const std::string&, const std::string& text, bool fatal) {
  // The platform's text is "Error <number>: <message>"; others keep number 0.
  FaultSeen seen{0, text, fatal, {}};
  int number = 0, used = 0;
  // %n stores how many characters were read but does not count in the result. So 1 means that the
  // number was read, and used stays 0 unless the colon matched too.
  if (std::sscanf(text.c_str(), "Error %d: %n", &number, &used) == 1 && used > 0) {
    seen.number = number;
    // A named file's fault names it on a line of its own.
    const size_t line = text.find('\n', static_cast<size_t>(used));
    // For "Error 7: Oops\nFile: A", used is 9 and the line break is at 13, so the message is the 4
    // characters "Oops" and the detail "File: A". Without a line break npos takes the whole rest.
    seen.message = text.substr(static_cast<size_t>(used), line == std::string::npos ? line : line - used);
    if (line != std::string::npos) seen.detail = text.substr(line + 1);
  }
  faults.push_back(seen);
  // A fatal fault takes no answer from the queue, so those queued stay for later faults.
  if (fatal) return false;
  if (answers_.empty()) {
    ADD_FAILURE() << "unexpected fault: " << text;
    return true;
  }
  const bool go_on = answers_.front();
  answers_.pop_front();
  return go_on;
}

// Exit must not return, and throwing also unwinds the program's calls back to the test.
void ScriptedHost::Exit(int code) { throw ProgramEnded{code}; }

void ScriptedHost::Sleep(long milliseconds) { sleeps.push_back(milliseconds); }

bool ScriptedHost::Release(InputKind kind) {
  if (timeline_.empty()) return false;
  const Event e = timeline_.front();
  // Only the front event is looked at: a pointer event there holds back the keys behind it until
  // it has been released.
  if (kind == InputKind::kKey && !e.is_key) return false;
  if (kind == InputKind::kPointer && e.is_key) return false;
  // An event stays in the timeline while its queue still holds an earlier one, so the program gets
  // them singly.
  if (e.is_key ? KeyWaiting() : PointerWaiting()) return false;
  timeline_.pop_front();
  if (e.is_key) {
    PushKey(e.key);
  } else {
    PushPointer(e.x, e.y);
  }
  return true;
}

void ScriptedHost::Poll() { Release(InputKind::kAny); }

void ScriptedHost::PollFor(InputKind kind) { Release(kind); }

void ScriptedHost::WaitForInput() {
  if (KeyWaiting() || PointerWaiting()) return;
  // Both queues are empty here, so nothing but an empty timeline can make Release fail.
  if (!Release(InputKind::kAny)) throw ScriptExhausted{};
}

void ScriptedHost::WaitForKey() {
  // Whatever stands before the next key in the timeline comes first, as it
  // would from a person.
  while (!KeyWaiting()) {
    // Unlike Release, this loop pushes pointer events even when one is already waiting; a program
    // waiting for a key would not take them out, and the key behind them would never come.
    if (timeline_.empty()) throw ScriptExhausted{};
    const Event e = timeline_.front();
    timeline_.pop_front();
    if (e.is_key) {
      PushKey(e.key);
    } else {
      PushPointer(e.x, e.y);
    }
  }
}

double ScriptedHost::SecondsSinceMidnight() { return seconds_since_midnight; }

void HostTest::SetUp() {
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/quorvale-test-XXXXXX";
  // mkdtemp writes the final name over the X's in place. If it fails, the assertion leaves SetUp
  // with folder still empty, which TearDown checks for.
  ASSERT_NE(mkdtemp(pattern.data()), nullptr) << "cannot make a working folder";
  folder = pattern;
  previous_folder_ = fs::current_path().string();
  fs::current_path(folder);
  // The host goes in before the state and platform are set up, so a fault raised there already
  // reaches the script.
  InstallHost(&host);
  CreateSharedState();
  ResetPlatform();
  OpenScreen();
}

void HostTest::TearDown() {
  CloseFile();
  InstallHost(nullptr);
  // The working folder is left before it is deleted, and later tests start from the original one.
  if (!previous_folder_.empty()) fs::current_path(previous_folder_);
  if (!folder.empty()) {
    // With an error code remove_all reports trouble without throwing, so a failed cleanup does not
    // fail the test.
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }
}

void HostTest::CopyDataFiles() {
  for (const char* name : {"QUORVALE.INI", "MOUSE.PIX", "ZOLKIMAG.DAT"}) {
    const fs::path source = fs::path(QUORVALE_DATA_DIR) / name;
    std::error_code error;
    fs::copy_file(source, fs::path(folder) / name, fs::copy_options::overwrite_existing, error);
    if (error) ADD_FAILURE() << "cannot copy " << source << ": " << error.message();
  }
}

void HostTest::WriteFile(const std::string& name, const std::string& bytes) {
  // Binary mode keeps line ends and control bytes exactly as the test gives them. A failed open is
  // caught by the check after the write.
  std::ofstream out(fs::path(folder) / name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) ADD_FAILURE() << "cannot write " << name;
}

std::string HostTest::ReadFile(const std::string& name) {
  std::ifstream in(fs::path(folder) / name, std::ios::binary);
  if (!in) {
    ADD_FAILURE() << "cannot read " << name;
    return {};
  }
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

int HostTest::ExpectProgramEnd(const std::function<void()>& fn) {
  try {
    fn();
  } catch (const ProgramEnded& end) {
    return end.code;
  } catch (const ScriptExhausted&) {
    ADD_FAILURE() << "the program waited for input after the script had run out";
    return -1;
  }
  ADD_FAILURE() << "the program did not end";
  return -1;
}

namespace {

// The byte whose glyph fills the cell, or '?'. Printable ASCII is tried
// first, so a blank cell reads as ' '.
char CellText(int row, int column) {
  uint8_t rows[16];
  for (int r = 0; r < 16; ++r) {
    unsigned bits = 0;
    for (int k = 0; k < 8; ++k) {
      // Rows and columns count from 1 and a cell is 8 by 16 pixels: row 28, column 2 starts at x
      // 8, y 432.
      const int c = PagePixel((column - 1) * 8 + k, (row - 1) * 16 + r);
      // Only colour 15 on colour 0 counts as text; one pixel of another colour makes the cell '?'.
      if (c == 15) {
        // The leftmost pixel is the highest bit, the layout the glyph rows are compared in.
        bits |= 0x80u >> k;
      } else if (c != 0) {
        return '?';
      }
    }
    rows[r] = static_cast<uint8_t>(bits);
  }
  auto matches = [&](int c) { return std::equal(rows, rows + 16, kGlyphs[c]); };
  // The first match wins where glyphs look alike. Codes below 32 and from 127 to 159 are not
  // tried, so a glyph found only there reads as '?'.
  for (int c = 32; c < 127; ++c) {
    if (matches(c)) return static_cast<char>(c);
  }
  for (int c = 160; c < 256; ++c) {
    if (matches(c)) return static_cast<char>(c);
  }
  return '?';
}

}  // namespace

std::string TextAt(int row, int column, int length) {
  std::string text;
  // Stops at column 80, so the result can be shorter than length.
  for (int c = column; c < column + length && c <= 80; ++c) text += CellText(row, c);
  return text;
}
