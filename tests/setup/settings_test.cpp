/*
 * Runs ReadSettings on small settings files and checks the six shared values and the faults it
 * leaves behind. Each table case goes through one parameterised body, which writes the file,
 * queues the fault answers, reads, then compares. Separate fixtures cover a file that does not
 * exist and the shipped file, which is first walked item by item and then read for its values. The
 * tests lean on HostTest for zeroed shared state and an empty working folder, so a file must be
 * written or copied before the read.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/fault.h"
#include "platform/files.h"
#include "setup/settings.h"
#include "setup/shared_state.h"
#include "support/scripted_host.h"

namespace {

// The zero defaults match the fresh shared state, so a field that a case leaves out asserts that
// the read did not touch that setting or set it to 0. Keep the field order: the "every section"
// case fills the fields by position.
struct Values {
  int16_t hngr = 0;
  int16_t satd = 0;
  int16_t portion = 0;
  double odor = 0;
  int32_t nutri = 0;
  float delay = 0;
};

struct SettingsCase {
  const char* what;
  std::string file;
  Values expected;
  // Fault numbers expected, in order. The test also queues one "go on" answer for each.
  std::vector<int> faults = {};
};

std::ostream& operator<<(std::ostream& os, const SettingsCase& c) { return os << c.what; }

// Wrapping examples: 40000 - 65536 = -25536, and 3000000000 - 4294967296 = -1294967296. 5e9 is
// different: its low 16 bits would give -3584, yet 0 is expected. A header starts a search that
// consumes items until its label turns up, so in "later header taken by the label search" both
// [SATEDTHR] and SatdThr=5 are swallowed and satd stays 0. A search that finds nothing keeps the
// earlier value (40 in "valued header last"), while going on after an overflow replaces 40 with 0.
const SettingsCase kCases[] = {
    {"empty file", "", {}},
    {"byte 26 first", "\x1a[HUNGRTHR]\nHngrThr=40\n", {}},
    {"label on the next line", "[HUNGRTHR]\r\nHngrThr=40\r\n", {.hngr = 40}},
    {"label after a comma", "[HUNGRTHR],HngrThr=40", {.hngr = 40}},
    {"header in any case", "[hungrthr]\nHngrThr=40\n", {.hngr = 40}},
    {"label in the wrong case", "[HUNGRTHR]\nhngrthr=40\n", {}},
    {"header and label joined by a blank", "[HUNGRTHR] HngrThr=40\n", {}},
    {"indented label", "[HUNGRTHR]\n   \tHngrThr=40\n", {.hngr = 40}},
    {"blank before the equals sign", "[HUNGRTHR]\nHngrThr =40\n", {}},
    {"blanks inside the value", "[HUNGRTHR]\nHngrThr= 4 0\n", {.hngr = 40}},
    {"second item on the label line ignored", "[HUNGRTHR]\nHngrThr=40,41\n", {.hngr = 40}},
    {"half down to even", "[HUNGRTHR]\nHngrThr=2.5\n", {.hngr = 2}},
    {"half up to even", "[SATEDTHR]\nSatdThr=3.5\n", {.satd = 4}},
    {"negative half to even", "[FOODSIZE]\nPortion=-2.5\n", {.portion = -2}},
    {"letters give 0", "[HUNGRTHR]\nHngrThr=abc\n", {}},
    {"empty value gives 0", "[HUNGRTHR]\nHngrThr=\n", {}},
    {"digits before letters", "[HUNGRTHR]\nHngrThr=12abc\n", {.hngr = 12}},
    {"hexadecimal", "[HUNGRTHR]\nHngrThr=&H10\n", {.hngr = 16}},
    {"exponent", "[HUNGRTHR]\nHngrThr=1e2\n", {.hngr = 100}},
    {"16-bit wraps", "[SATEDTHR]\nSatdThr=40000\n", {.satd = -25536}},
    {"beyond 32 bits gives 0 in 16", "[SATEDTHR]\nSatdThr=5e9\n", {}},
    {"level rounds half to even", "[STARTNL]\nNutriLvl=2.5\n", {.nutri = 2}},
    {"level wraps at 32 bits", "[STARTNL]\nNutriLvl=3000000000\n", {.nutri = -1294967296}},
    {"delay in single precision", "[VISIDELAY]\nStepDelay=0.05\n", {.delay = 0.05f}},
    {"odour minimum in double", "[ROOTTHR]\nOdorMin=0.00003\n", {.odor = 0.00003}},
    {"every section",
     "; settings\n[HUNGRTHR]\nHngrThr=1000\n[SATEDTHR]\nSatdThr=1600\n[FOODSIZE]\nPortion=800\n"
     "[ROOTTHR]\nOdorMin=0.375\n[STARTNL]\nNutriLvl=70000\n[VISIDELAY]\nStepDelay=0.25\n[ANY_KEY]\n",
     {1000, 1600, 800, 0.375, 70000, 0.25f}},
    {"comment taken by the label search", "[HUNGRTHR]\n; the threshold\nHngrThr=40\n", {.hngr = 40}},
    {"later header taken by the label search", "[HUNGRTHR]\n[SATEDTHR]\nSatdThr=5\n", {}},
    {"label search ends at the end of the file", "[HUNGRTHR]\n;\n\n", {}},
    {"valued header last", "[HUNGRTHR]\nHngrThr=40\n[HUNGRTHR]\n", {}},
    {"last occurrence wins", "[HUNGRTHR]\nHngrThr=40\n[HUNGRTHR]\nHngrThr=50\n", {.hngr = 50}},
    {"ANY_KEY selects nothing", "[ANY_KEY]\nHngrThr=40\n", {}},
    {"item after ANY_KEY is a header", "[ANY_KEY],[HUNGRTHR],HngrThr=40\n", {.hngr = 40}},
    {"empty name selects nothing", "[]\nHngrThr=40\n", {}},
    {"unknown name selects nothing", "[HUNGER]\nHngrThr=40\n", {}},
    {"lone bracket is no header", "[\nHngrThr=40\n", {}},
    {"label without a header", "HngrThr=40\n", {}},
    {"commented header", "; [HUNGRTHR]\nHngrThr=40\n", {}},
    {"quoted label keeps its comma", "[HUNGRTHR]\n\"HngrThr=40,5\"\n[SATEDTHR]\nSatdThr=5\n",
     {.hngr = 40, .satd = 5}},
    {"quote inside an item is a plain character", "[HUNGRTHR]\nHngrThr=\"1,000\"\n", {}},
    {"byte 26 ends the file", "[HUNGRTHR]\nHngrThr=40\x1a\n[SATEDTHR]\nSatdThr=5\n", {.hngr = 40}},
    {"blanks after the last line end", "[HUNGRTHR]\nHngrThr=40\n  \t ", {.hngr = 40}, {kInputPastEnd}},
    {"blanks only during a label search", "[HUNGRTHR]\n   ", {}, {kInputPastEnd}},
    {"hexadecimal overflow", "[HUNGRTHR]\nHngrThr=40\n[HUNGRTHR]\nHngrThr=&H10000000000000000\n", {},
     {kOverflow}},
};

class SettingsFile : public HostTest, public ::testing::WithParamInterface<SettingsCase> {};

TEST_P(SettingsFile, SetsTheValues) {
  const SettingsCase& c = GetParam();
  WriteFile("QUORVALE.INI", c.file);
  // Answers must be queued before the read, since a fault without one fails the test.
  for (size_t i = 0; i < c.faults.size(); ++i) host.AnswerNextFault(true);

  ReadSettings("QUORVALE.INI");

  EXPECT_EQ(HngrThr, c.expected.hngr);
  EXPECT_EQ(SatdThr, c.expected.satd);
  EXPECT_EQ(Portion, c.expected.portion);
  EXPECT_DOUBLE_EQ(OdorMin, c.expected.odor);
  EXPECT_EQ(NutriLvl, c.expected.nutri);
  // Compared exactly, in single precision: 0.05f is not equal to the double 0.05.
  EXPECT_EQ(StepDelay, c.expected.delay);
  std::vector<int> seen;
  for (const FaultSeen& f : host.faults) seen.push_back(f.number);
  // Comparing whole lists catches a missing fault as well as an extra one.
  EXPECT_EQ(seen, c.faults);
}

INSTANTIATE_TEST_SUITE_P(Cases, SettingsFile, ::testing::ValuesIn(kCases));

class MissingSettings : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    // Values other than zero, set after the base SetUp has reset the state, so that a kept value
    // can be told from a cleared one.
    HngrThr = 7;
    NutriLvl = 500;
    StepDelay = 0.5f;
  }
};

TEST_F(MissingSettings, GoingOnKeepsTheValues) {
  host.AnswerNextFault(true);

  ReadSettings("QUORVALE.INI");

  ASSERT_EQ(host.faults.size(), 1u);
  EXPECT_EQ(host.faults[0].number, kFileNotFound);
  EXPECT_EQ(host.faults[0].message, "File not found");
  EXPECT_EQ(HngrThr, 7);
  EXPECT_EQ(NutriLvl, 500);
  EXPECT_EQ(StepDelay, 0.5f);
}

TEST_F(MissingSettings, StoppingEndsTheProgram) {
  host.AnswerNextFault(false);

  // The scripted host's Exit throws ProgramEnded, which is how the exit code gets back here.
  EXPECT_NE(ExpectProgramEnd([] { ReadSettings("QUORVALE.INI"); }), 0);
  ASSERT_EQ(host.faults.size(), 1u);
  EXPECT_EQ(host.faults[0].number, kFileNotFound);
}

class ShippedSettings : public HostTest {};

// The shipped file holds headers, their labels right below them, and
// comments: no stray item that a comma or a later edit could turn into a
// label search's victim.
TEST_F(ShippedSettings, EveryItemIsAHeaderItsLabelOrAComment) {
  CopyDataFiles();
  const std::vector<std::pair<std::string, std::string>> labels = {
      {"[HUNGRTHR]", "HngrThr="}, {"[SATEDTHR]", "SatdThr="},   {"[FOODSIZE]", "Portion="},
      {"[ROOTTHR]", "OdorMin="},  {"[STARTNL]", "NutriLvl="}, {"[VISIDELAY]", "StepDelay="}};
  ASSERT_TRUE(OpenInput("QUORVALE.INI"));
  std::string pending;  // the label the last header asks for
  int headers = 0;
  while (!AtEndOfFile()) {
    const std::string item = ReadItem();
    // While a label is pending, whatever comes next must start with it, even a comment or another
    // header, so this check comes before the comment skip below.
    if (!pending.empty()) {
      EXPECT_EQ(item.compare(0, pending.size(), pending), 0) << "\"" << item << "\" stands where " << pending << " belongs";
      pending.clear();
      continue;
    }
    if (item == "[ANY_KEY]" || (!item.empty() && item[0] == ';')) continue;
    bool header = false;
    for (const auto& [name, label] : labels) {
      // Exact match, stricter than ReadSettings, which takes headers in any case.
      if (item == name) {
        pending = label;
        header = true;
        ++headers;
      }
    }
    EXPECT_TRUE(header) << "stray item \"" << item << "\"";
  }
  // The reading calls take no file handle, so this walk ends before ReadSettings opens the same
  // file.
  CloseFile();
  EXPECT_EQ(headers, 6);
  // Still set if the file ended right after a header, without its label.
  EXPECT_TRUE(pending.empty());

  ReadSettings("QUORVALE.INI");
  EXPECT_EQ(HngrThr, 1000);
  EXPECT_EQ(SatdThr, 1600);
  EXPECT_EQ(Portion, 800);
  EXPECT_DOUBLE_EQ(OdorMin, 0.00003);
  EXPECT_EQ(NutriLvl, 1500);
  EXPECT_EQ(StepDelay, 0.04f);
  // Also shows that no blanks trail the last line, as those would raise kInputPastEnd.
  EXPECT_TRUE(host.faults.empty());
}

}  // namespace
