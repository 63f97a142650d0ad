/*
 * Gives a test case a private copy of the program and drives it as a person would, through a
 * window on its own X server. SetUp makes the folder and starts the server, settings and files are
 * then written before Launch, and OpenWindow finds the window that screen grabs and pointer moves
 * depend on. Waiting is done by polling grabs until a check holds, and the shot readers turn a
 * picture into a station, a level or a box of changed pixels.
 */
#include "e2e_test.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

namespace {

const char* const kDataFiles[] = {"QUORVALE.INI", "MOUSE.PIX", "ZOLKIMAG.DAT"};

// Where the pointer waits before the window opens: on the screen, outside
// the 640 x 480 window at the top left.
constexpr int kParkX = 1000;
constexpr int kParkY = 740;

bool OnStationDisc(int x, int y) {
  for (const auto& c : kStations)
    if (std::abs(x - c[0]) <= 3 && std::abs(y - c[1]) <= 3) return true;
  return false;
}

}  // namespace

// Colour 15 at a centre is lit and 8 is dim. A third colour at a centre makes the answer -1, as
// does a second lit disc.
int E2eTest::LitStation(const Shot& shot) {
  int lit = -1;
  for (int s = 0; s < 4; ++s) {
    const int color = shot.At(kStations[s][0], kStations[s][1]);
    if (color == 15) {
      if (lit >= 0) return -1;
      lit = s;
    } else if (color != 8) {
      return -1;
    }
  }
  return lit;
}

void E2eTest::SetUp() {
  char name[] = "/tmp/quorvale-e2e-XXXXXX";
  ASSERT_NE(mkdtemp(name), nullptr);
  folder_ = name;
  const fs::path program(QUORVALE_PROGRAM);
  fs::copy_file(program, PathOf("quorvale"));
  for (const char* file : kDataFiles) fs::copy_file(program.parent_path() / file, PathOf(file));

  std::string error;
  ASSERT_TRUE(x_.Start(&error)) << error;
}

// The picture is taken while program and server still live, and the program is killed before its
// server stops. gtest runs this even after SetUp failed, so folder_ may be empty, and nothing is
// removed then.
void E2eTest::TearDown() {
  const bool keep = HasFailure() && std::getenv("QUORVALE_E2E_KEEP");
  if (keep && window_) Screen().SavePng(PathOf("failure.png"));
  program_.Kill();
  x_.Stop();
  if (keep) {
    std::printf("kept %s\n", folder_.c_str());
    return;
  }
  std::error_code ignored;
  if (!folder_.empty()) fs::remove_all(folder_, ignored);
}

void E2eTest::WriteFile(const std::string& name, const std::string& bytes) {
  std::ofstream(PathOf(name), std::ios::binary) << bytes;
}

std::string E2eTest::ReadFile(const std::string& name) const {
  std::ifstream in(PathOf(name), std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

bool E2eTest::Exists(const std::string& name) const { return fs::exists(PathOf(name)); }

void E2eTest::Remove(const std::string& name) { fs::remove(PathOf(name)); }

void E2eTest::SetSetting(const std::string& label, const std::string& value) {
  std::istringstream in(ReadFile("QUORVALE.INI"));
  std::string out, line;
  bool found = false;
  while (std::getline(in, line)) {
    if (line.rfind(label, 0) == 0) {
      // getline takes off the line feed but leaves a carriage return, which is put back so the
      // line ending survives: "NutriLvl=1500\r" becomes "NutriLvl=5000\r".
      line = label + value + (line.back() == '\r' ? "\r" : "");
      found = true;
    }
    out += line + "\n";
  }
  ASSERT_TRUE(found) << "QUORVALE.INI has no line " << label;
  WriteFile("QUORVALE.INI", out);
}

void E2eTest::Launch(const std::vector<std::string>& args) {
  x_.MovePointer(kParkX, kParkY);
  ASSERT_TRUE(program_.Start(PathOf("quorvale"), args, x_.DisplayName(), folder_));
}

void E2eTest::OpenWindow() {
  window_ = x_.FindWindow("Untitled", 10000);
  ASSERT_NE(window_, 0u) << "no window captioned \"Untitled\" appeared";
  x_.Focus(window_);
}

Shot E2eTest::Screen() { return x_.Grab(window_); }

bool E2eTest::WaitScreen(const std::function<bool(const Shot&)>& check, int timeout_ms,
                         Shot* last) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  Shot shot;
  bool ok = false;
  while (true) {
    shot = Screen();
    ok = !shot.empty() && check(shot);
    // The clock is read after the check, so a timeout of 0 still gives one look, and an empty grab
    // counts as not yet.
    if (ok || std::chrono::steady_clock::now() > deadline) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(15));
  }
  if (last) *last = std::move(shot);
  return ok;
}

bool E2eTest::WaitText(int row, int column, const std::string& text, int timeout_ms) {
  Shot last;
  const bool ok = WaitScreen([&](const Shot& s) { return s.TextAt(row, column, text); },
                             timeout_ms, &last);
  if (!ok) {
    ADD_FAILURE() << "row " << row << ", column " << column << ": wanted \"" << text
                  << "\", shows \"" << last.Text(row, column, static_cast<int>(text.size()))
                  << "\"";
  }
  return ok;
}

void E2eTest::Answer(int row, const std::string& prompt, const std::string& answer) {
  ASSERT_TRUE(WaitText(row, 2, prompt + "? "));
  Type(answer + "\r");
}

void E2eTest::SetUpAndConfirm(int x, int y, const std::string& heading,
                              const std::string& station) {
  ASSERT_TRUE(WaitText(1, 2, "Move pointer over enclosure and into position."));
  PointAt(x, y);
  Type(" ");
  ASSERT_NO_FATAL_FAILURE(Answer(2, "Specify a direction [0-7]:", heading));
  ASSERT_NO_FATAL_FAILURE(Answer(2, "Specify differently [0-3]:", station));
  ASSERT_NO_FATAL_FAILURE(Answer(1, "Correct Orientation? (Y/N):", "Y"));
}

void E2eTest::WaitRunning() {
  ASSERT_TRUE(WaitText(28, 54, "Touch a key to terminate."));
}

std::optional<long> E2eTest::ShownLevel(const Shot& shot) {
  // Levels of five digits and more show behind a "%".
  const std::string field = shot.Text(28, 17, 8);
  // "%12345" skips to the 1 and gives 12345, while "Depleted!" begins with a letter and gives
  // nullopt. strtol stops at the first character after the number that is not a digit.
  const size_t at = field.find_first_not_of(" %");
  if (at == std::string::npos || (!std::isdigit(static_cast<unsigned char>(field[at])) && field[at] != '-'))
    return std::nullopt;
  return std::strtol(field.c_str() + at, nullptr, 10);
}

bool E2eTest::ChangedBox(const Shot& a, const Shot& b, Box* box) {
  *box = {a.width, a.height, -1, -1};
  // Text rows are 16 pixels high, so this covers y from 32 to 431. The box starts inside out, with
  // x2 at -1, so the first differing pixel sets all four sides and x2 stays negative when there is
  // none.
  for (int y = 2 * 16; y < 27 * 16; ++y)
    for (int x = 0; x < a.width; ++x) {
      if (a.At(x, y) == b.At(x, y) || OnStationDisc(x, y)) continue;
      box->x1 = std::min(box->x1, x);
      box->y1 = std::min(box->y1, y);
      box->x2 = std::max(box->x2, x);
      box->y2 = std::max(box->y2, y);
    }
  return box->x2 >= 0;
}
