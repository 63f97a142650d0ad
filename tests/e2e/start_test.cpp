// The program's start: no display, a missing data file, a command line naming
// no memory file.
#include <fstream>
#include <optional>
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

class MissingDataFile : public E2eTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(MissingDataFile, ShowsFileNotFoundAndNoEndsTheProgram) {
  Remove(GetParam());
  Launch();
  ASSERT_NO_FATAL_FAILURE(OpenWindow());
  Shot shot;
  EXPECT_TRUE(WaitScreen(
      [](const Shot& s) { return s.Contains("53") && s.Contains("File not found"); }, 5000, &shot))
      << "no fault box with 53 and \"File not found\"";
  EXPECT_TRUE(program_.Running()) << "the fault box must wait for the answer";
  Type("n");
  const auto code = WaitExit();
  ASSERT_TRUE(code) << "the program did not end after N";
  EXPECT_NE(*code, 0);
}

INSTANTIATE_TEST_SUITE_P(EachFile, MissingDataFile,
                         ::testing::Values("QUORVALE.INI", "MOUSE.PIX", "ZOLKIMAG.DAT"),
                         [](const auto& info) {
                           std::string name = info.param;
                           return name.substr(0, name.find('.'));
                         });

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
