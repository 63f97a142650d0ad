// The fixture of every end-to-end case: a fresh folder with the built program
// and its data files, an Xvfb of its own, and helpers to drive the window.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "program.h"
#include "shot.h"
#include "x_server.h"

// The centres of the four feed stations.
constexpr int kStations[4][2] = {{225, 105}, {415, 105}, {415, 375}, {225, 375}};

class E2eTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Files in the program's folder.
  std::string PathOf(const std::string& name) const { return folder_ + "/" + name; }
  void WriteFile(const std::string& name, const std::string& bytes);
  std::string ReadFile(const std::string& name) const;
  bool Exists(const std::string& name) const;
  void Remove(const std::string& name);
  // Sets a value of QUORVALE.INI: the line that starts with the label
  // ("NutriLvl=") gets the new value.
  void SetSetting(const std::string& label, const std::string& value);

  // Starts the program with these arguments; the pointer is parked outside
  // where its window will open.
  void Launch(const std::vector<std::string>& args = {"/mem.dat"});
  // Finds the window captioned "Untitled" and gives it the keyboard.
  void OpenWindow();

  Shot Screen();
  // Grabs the window until the check holds or the time is up; the last shot
  // is left in `last` either way.
  bool WaitScreen(const std::function<bool(const Shot&)>& check, int timeout_ms,
                  Shot* last = nullptr);
  bool WaitText(int row, int column, const std::string& text, int timeout_ms = 5000);
  std::optional<int> WaitExit(int timeout_ms = 5000) { return program_.WaitExit(timeout_ms); }

  // Input as a person gives it.
  void PointAt(int x, int y) { x_.MovePointerIn(window_, x, y); }
  void Type(const std::string& keys) { x_.Type(keys); }
  // Waits for a prompt at row and column 2, then types the answer and Enter.
  void Answer(int row, const std::string& prompt, const std::string& answer);

  // The set-up dialogue from the placing prompt to the confirmation: the
  // animal placed at (x, y), the heading and station answers, then "Y".
  void SetUpAndConfirm(int x, int y, const std::string& heading, const std::string& station);
  // Waits until the run shows its status line.
  void WaitRunning();

  // What every saved memory file is: a power of two of 6-byte records.
  static bool SizeIsPowerOfTwoTimesSix(size_t size) {
    const size_t records = size / 6;
    return size % 6 == 0 && records > 0 && (records & (records - 1)) == 0;
  }

  // The nutrient level shown on row 28 from column 18, or nullopt when the
  // field holds no number. The four-place field is not cleared, so a level
  // that fell below 10000 shows digits of its longer prints behind it.
  static std::optional<long> ShownLevel(const Shot& shot);
  // The one lit station, or -1 when not exactly one is lit.
  static int LitStation(const Shot& shot);

  // The smallest box holding every pixel between text rows 3 and 27 that
  // differs between two shots, the stations' inner discs left out (they are
  // lit and dimmed); false when none differs.
  struct Box {
    int x1, y1, x2, y2;
  };
  static bool ChangedBox(const Shot& a, const Shot& b, Box* box);

  XServer x_;
  Program program_;
  unsigned long window_ = 0;
  std::string folder_;
};
