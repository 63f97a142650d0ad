// The program's start: no display, a data file missing or at fault, a command
// line naming no memory file.
#include <fstream>
#include <functional>
#include <optional>
#include <ostream>
#include <sstream>

#include "e2e_test.h"

namespace {

// Without an X server there is no window: the program says so on standard
// error and fails at once, instead of running unseen or waiting.
class NoDisplay : public E2eTest {};

TEST_F(NoDisplay, SaysSoAndFailsAtOnce) {
  const struct {
    const char* what;
    std::optional<std::string> display;
  } cases[] = {
      {"DISPLAY names no server", DisplayWithoutServer()},
      {"DISPLAY unset", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(program_.Start(PathOf("quorvale"), {"/mem.dat"}, c.display, folder_));
    const auto code = WaitExit(5000);
    ASSERT_TRUE(code) << "the program did not end";
    EXPECT_EQ(*code, 1);
    const std::string said = ReadFile("stderr.txt");
    EXPECT_NE(said.find("quorvale: cannot open the 640 x 480 window"), std::string::npos)
        << "standard error: " << said;
  }
}

// A data file that is missing or whose bytes are at fault: the box gives the
// fault and names the file on its own line, and N ends the program.
struct BrokenFile {
  const char* test_name;
  const char* file;
  std::function<std::string(const std::string&)> break_it;  // nullptr: remove the file
  const char* fault;
};

void PrintTo(const BrokenFile& c, std::ostream* out) { *out << c.test_name; }

class BrokenDataFile : public E2eTest, public ::testing::WithParamInterface<BrokenFile> {};

TEST_P(BrokenDataFile, BoxNamesTheFileAndNoEndsTheProgram) {
  const BrokenFile& c = GetParam();
  if (c.break_it) {
    WriteFile(c.file, c.break_it(ReadFile(c.file)));
  } else {
    Remove(c.file);
  }
  Launch();
  ASSERT_NO_FATAL_FAILURE(OpenWindow());
  const std::string file_line = std::string("File: ") + c.file;
  Shot shot;
  EXPECT_TRUE(WaitScreen(
      [&](const Shot& s) { return s.Contains(c.fault) && s.Contains(file_line); }, 5000, &shot))
      << "no fault box with \"" << c.fault << "\" and \"" << file_line << "\"";
  EXPECT_TRUE(program_.Running()) << "the fault box must wait for the answer";
  Type("n");
  const auto code = WaitExit();
  ASSERT_TRUE(code) << "the program did not end after N";
  EXPECT_NE(*code, 0);
}

// The first pixel value of the first picture, behind its height and width.
std::string FirstPixel(const std::string& pictures, const std::string& value) {
  const size_t at = pictures.find('\n', pictures.find('\n') + 1) + 1;
  return pictures.substr(0, at) + value + pictures.substr(pictures.find(',', at));
}

INSTANTIATE_TEST_SUITE_P(
    EachFile, BrokenDataFile,
    ::testing::Values(
        BrokenFile{"SettingsMissing", "QUORVALE.INI", nullptr, "Error 53: File not found"},
        BrokenFile{"PicturesMissing", "MOUSE.PIX", nullptr, "Error 53: File not found"},
        BrokenFile{"ZonesMissing", "ZOLKIMAG.DAT", nullptr, "Error 53: File not found"},
        BrokenFile{"SettingsHexTooLarge", "QUORVALE.INI",
                   [](const std::string& s) { return s + "[HUNGRTHR]\nHngrThr=&H1FFFFFFFFFFFFFFFFF\n"; },
                   "Error 6: Overflow"},
        BrokenFile{"PicturesNumberTooLarge", "MOUSE.PIX",
                   [](const std::string& s) { return FirstPixel(s, "99999"); }, "Error 6: Overflow"},
        BrokenFile{"ZonesCutShort", "ZOLKIMAG.DAT",
                   [](const std::string& s) { return s.substr(0, 100); },
                   "Error 62: Input past end of file"}),
    [](const auto& info) { return std::string(info.param.test_name); });

// A command line without "/" names no memory file: the program says how to
// start it, in the window and on standard error, and ends with a failure.
class NoMemoryFileNamed
    : public E2eTest,
      public ::testing::WithParamInterface<std::vector<std::string>> {};

TEST_P(NoMemoryFileNamed, SaysHowToStartAndFails) {
  Launch(GetParam());
  ASSERT_NO_FATAL_FAILURE(OpenWindow());
  EXPECT_TRUE(WaitScreen([](const Shot& s) { return s.Contains("quorvale /memory.dat"); }, 5000))
      << "the window does not say how to start the program";
  Type("\r");
  const auto code = WaitExit();
  ASSERT_TRUE(code) << "the program did not end";
  EXPECT_NE(*code, 0);
  EXPECT_NE(ReadFile("stderr.txt").find("quorvale /memory.dat"), std::string::npos)
      << "standard error: " << ReadFile("stderr.txt");
}

INSTANTIATE_TEST_SUITE_P(CommandLines, NoMemoryFileNamed,
                         ::testing::Values(std::vector<std::string>{},
                                           std::vector<std::string>{"mem.dat"}),
                         [](const auto& info) {
                           return info.param.empty() ? std::string("NoArguments")
                                                     : std::string("NameWithoutSlash");
                         });

}  // namespace
