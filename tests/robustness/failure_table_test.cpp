// Every fault the readers and the run can meet, driven through the fault
// report: the fault's number and the file it names, the end of the program
// after No, and after Yes the operation going on to a sound state, without a
// crash or a file left open.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "behaviour/sequence_table.h"
#include "enclosure/pictures.h"
#include "enclosure/touch_zones.h"
#include "platform/fault.h"
#include "platform/files.h"
#include "platform/screen.h"
#include "setup/settings.h"
#include "setup/shared_state.h"
#include "support/scripted_host.h"

namespace {

std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// Picture files: a first record as given, then seven one-pixel pictures.
std::string Pictures(const std::string& first) { return first + Repeat("1 1 0\n", 7); }
// Image data files: a first block as given, then 31 blocks of one entry 7.
std::string Zones(const std::string& first) { return first + Repeat("1\n7\n", 31); }

void ReadTheSettings() { ReadSettings("QUORVALE.INI"); }
void BuildThePictures() {
  SizeSpriteArrays();
  InitSprites("MOUSE.PIX", 301, 210);
}
void ReadTheZones() {
  SizeZoneLists();
  ReadZoneLists("ZOLKIMAG.DAT");
}

void LoadAndSave(const std::string& name) {
  SeqFile = name;
  LoadSequence();
  SaveSequence();
}

// A memory file that could not be read leaves an empty table to run with.
void ExpectEmptyTable() {
  EXPECT_EQ(SeqBits, 0);
  ASSERT_EQ(SeqTbl.Upper(), 1);
  EXPECT_EQ(SeqTbl[1].NextIdx, 0);
  EXPECT_EQ(SeqTbl[1].ActCode, 0);
}

bool PageBlack() {
  for (int y = 0; y < kPageHeight; ++y)
    for (int x = 0; x < kPageWidth; ++x)
      if (PagePixel(x, y) != 0) return false;
  return true;
}

bool SettingsAllZero() {
  return HngrThr == 0 && SatdThr == 0 && Portion == 0 && OdorMin == 0 && NutriLvl == 0 && StepDelay == 0;
}

bool ZonesAllZero() {
  for (auto& heading : Zone)
    for (auto& list : heading)
      for (long p = 0; p <= list.Upper(); ++p)
        if (list[p] != 0) return false;
  return true;
}

// The working folder may not be written meanwhile. Running as root,
// permissions stop no one: act as nobody then.
class WithoutPermission {
 public:
  WithoutPermission() {
    if (geteuid() == 0) {
      root_ = true;
      EXPECT_EQ(seteuid(65534), 0);
    } else {
      EXPECT_EQ(chmod(".", 0500), 0);
    }
  }
  ~WithoutPermission() {
    if (root_) {
      EXPECT_EQ(seteuid(0), 0);
    } else {
      EXPECT_EQ(chmod(".", 0700), 0);
    }
  }

 private:
  bool root_ = false;
};

struct FailureCase {
  const char* name;
  const char* file;  // the file the box names, "" for none
  std::vector<std::pair<std::string, std::string>> files;  // made in the working folder
  std::vector<std::string> folders;                        // made in the working folder
  std::function<void()> act;
  int number;            // the fault reported first
  size_t faults_on_yes;  // all faults when every answer is Yes
  std::function<void()> after_yes;
};

const std::vector<FailureCase>& Cases() {
  static const std::vector<FailureCase> cases = {
      {"SettingsMissing", "QUORVALE.INI", {}, {}, ReadTheSettings, kFileNotFound, 1,
       [] { EXPECT_TRUE(SettingsAllZero()); }},
      {"SettingsFolderInItsPlace", "QUORVALE.INI", {}, {"QUORVALE.INI"}, ReadTheSettings, kPathFileAccess, 1,
       [] { EXPECT_TRUE(SettingsAllZero()); }},
      {"SettingsBlanksAfterTheLastLine", "QUORVALE.INI",
       {{"QUORVALE.INI", "[HUNGRTHR]\r\nHngrThr=40\r\n \t "}}, {},
       ReadTheSettings, kInputPastEnd, 1, [] { EXPECT_EQ(HngrThr, 40); }},
      {"SettingsHexTooLarge", "QUORVALE.INI",
       {{"QUORVALE.INI", "[HUNGRTHR]\r\nHngrThr=&H1FFFFFFFFFFFFFFFF\r\n[FOODSIZE]\r\nPortion=7\r\n"}}, {},
       ReadTheSettings, kOverflow, 1,
       [] {
         EXPECT_EQ(HngrThr, 0);
         EXPECT_EQ(Portion, 7);
       }},

      {"PicturesMissing", "MOUSE.PIX", {}, {}, BuildThePictures, kFileNotFound, 1,
       [] {
         for (int d = 0; d < 8; ++d) EXPECT_EQ(SprW[d], 0);
         EXPECT_TRUE(PageBlack());
       }},
      {"PicturesEmpty", "MOUSE.PIX", {{"MOUSE.PIX", ""}}, {}, BuildThePictures, kInputPastEnd, 1,
       [] {
         EXPECT_EQ(SprH[0], 0);
         EXPECT_TRUE(PageBlack());
       }},
      {"PicturesCutShort", "MOUSE.PIX", {{"MOUSE.PIX", "2 2\n1 2\n2 1\n3 3\n1 1\n"}}, {},
       BuildThePictures, kInputPastEnd, 1,
       [] {
         EXPECT_EQ(Mask[0][3], 1);
         EXPECT_EQ(SprH[1], 3);
         EXPECT_EQ(Mask[1][1], 1);
         EXPECT_EQ(Mask[1][2], 0);
         EXPECT_EQ(SprH[2], 0);
         EXPECT_TRUE(PageBlack());
       }},
      {"PicturesNumberTooLarge", "MOUSE.PIX", {{"MOUSE.PIX", Pictures("2 2\n1 32768\n1 1\n")}}, {},
       BuildThePictures, kOverflow, 1,
       [] {
         EXPECT_EQ(Mask[0][1], 0);
         EXPECT_EQ(Mask[0][2], 1);
         EXPECT_EQ(SprH[7], 1);
       }},
      {"PicturesByte26Early", "MOUSE.PIX", {{"MOUSE.PIX", Pictures("2 2\n1 1\x1a\n1 1\n")}}, {},
       BuildThePictures, kInputPastEnd, 1,
       [] {
         EXPECT_EQ(Mask[0][1], 1);
         EXPECT_EQ(Mask[0][2], 0);
         EXPECT_EQ(SprH[1], 0);
       }},
      {"PicturesMoreThan2319Pixels", "MOUSE.PIX",
       {{"MOUSE.PIX", Pictures("50 47\n" + Repeat("2 ", 2350) + "\n")}}, {},
       BuildThePictures, kSubscriptOutOfRange, 1,
       [] {
         EXPECT_EQ(Mask[0][2318], 2);
         EXPECT_EQ(SprH[1], 1);  // the next picture still lines up
       }},
      {"PictureBoxOffThePage", "MOUSE.PIX",
       {{"MOUSE.PIX", Pictures("5 400\n" + Repeat("0 ", 2000) + "\n")}}, {},
       BuildThePictures, kIllegalFunctionCall, 2,  // the box under it, and its capture
       [] {
         EXPECT_EQ(Img[0][0], 0);
         EXPECT_TRUE(PageBlack());
       }},

      {"ZonesMissing", "ZOLKIMAG.DAT", {}, {},
       ReadTheZones, kFileNotFound, 1, [] { EXPECT_TRUE(ZonesAllZero()); }},
      {"ZonesEmpty", "ZOLKIMAG.DAT", {{"ZOLKIMAG.DAT", ""}}, {}, ReadTheZones, kInputPastEnd, 1,
       [] { EXPECT_TRUE(ZonesAllZero()); }},
      {"ZonesCutShortAfter31Blocks", "ZOLKIMAG.DAT", {{"ZOLKIMAG.DAT", Repeat("1\n5\n", 31)}}, {},
       ReadTheZones, kInputPastEnd, 1,
       [] {
         EXPECT_EQ(Zone[7][2][0], 5);
         EXPECT_EQ(Zone[7][3][0], 0);
       }},
      {"ZonesNumberTooLarge", "ZOLKIMAG.DAT", {{"ZOLKIMAG.DAT", Zones("1\n40000\n")}}, {},
       ReadTheZones, kOverflow, 1,
       [] {
         EXPECT_EQ(Zone[0][0][0], 0);
         EXPECT_EQ(Zone[0][1][0], 7);
       }},
      {"ZonesByte26Early", "ZOLKIMAG.DAT", {{"ZOLKIMAG.DAT", Zones("1\n5\n\x1a")}}, {},
       ReadTheZones, kInputPastEnd, 1,
       [] {
         EXPECT_EQ(Zone[0][0][0], 5);
         EXPECT_EQ(Zone[0][1][0], 0);
       }},
      {"ZoneCountTooLarge", "ZOLKIMAG.DAT", {{"ZOLKIMAG.DAT", Zones("93\n" + Repeat("3 ", 93) + "\n")}}, {},
       ReadTheZones, kSubscriptOutOfRange, 1,
       [] {
         EXPECT_EQ(Zone[0][0].Upper(), 91);
         EXPECT_EQ(Zone[0][0][91], 3);
         EXPECT_EQ(Zone[0][1][0], 7);  // the next block still lines up
         EXPECT_EQ(Zone[7][3][0], 7);
       }},

      // The memory file: the load and the save each report it.
      {"MemoryFileFolderInItsPlace", "MEM.DAT", {}, {"MEM.DAT"},
       [] { LoadAndSave("MEM.DAT"); }, kPathFileAccess, 2, ExpectEmptyTable},
      {"MemoryFileWithoutPermission", "MEM.DAT", {}, {},
       [] {
         WithoutPermission nobody;
         LoadAndSave("MEM.DAT");
       },
       kPermissionDenied, 2, ExpectEmptyTable},
      {"MemoryFileEmptyName", "", {}, {}, [] { LoadAndSave(""); }, kBadFileName, 2, ExpectEmptyTable},
      {"MemoryFileInAMissingFolder", "NOFOLDER/MEM.DAT", {}, {},
       [] { LoadAndSave("NOFOLDER/MEM.DAT"); }, kPathNotFound, 2,
       ExpectEmptyTable},
      {"MemoryFileOnAFullDisk", "/dev/full", {}, {},
       [] { LoadAndSave("/dev/full"); }, kDiskFull, 1, ExpectEmptyTable},
  };
  return cases;
}

class FailureTable : public HostTest, public ::testing::WithParamInterface<size_t> {
 protected:
  const FailureCase& Case() const { return Cases()[GetParam()]; }

  void Arrange() {
    for (const auto& [name, bytes] : Case().files) WriteFile(name, bytes);
    for (const std::string& name : Case().folders) ASSERT_EQ(mkdir(name.c_str(), 0755), 0);
  }

  // The second line of the box: the file whose bytes or opening failed, so
  // the operator knows which one to mend.
  void ExpectFileNamed(const FaultSeen& fault) const {
    const std::string file = Case().file;
    EXPECT_EQ(fault.detail, file.empty() ? "" : "File: " + file) << fault.message;
  }

  // The one open file is closed again: the end-of-file test then reports that
  // no file is open.
  void ExpectNoFileOpen() {
    const size_t before = host.faults.size();
    host.AnswerNextFault(true);
    AtEndOfFile();
    ASSERT_EQ(host.faults.size(), before + 1) << "a file was left open";
    EXPECT_EQ(host.faults.back().number, kBadFileNumber);
    host.faults.pop_back();
  }
};

TEST_P(FailureTable, NoEndsTheProgramAtTheFault) {
  Arrange();
  host.AnswerNextFault(false);
  EXPECT_NE(ExpectProgramEnd(Case().act), 0);
  ASSERT_EQ(host.faults.size(), 1u);
  EXPECT_EQ(host.faults[0].number, Case().number);
  // The file system's own failures may add their reason behind the message.
  EXPECT_EQ(host.faults[0].message.rfind(FaultMessage(Case().number), 0), 0u) << host.faults[0].message;
  EXPECT_FALSE(host.faults[0].fatal);
  ExpectFileNamed(host.faults[0]);
}

TEST_P(FailureTable, YesGoesOnToASoundState) {
  Arrange();
  for (size_t i = 0; i < Case().faults_on_yes; ++i) host.AnswerNextFault(true);
  try {
    Case().act();
  } catch (const ProgramEnded& end) {
    FAIL() << "the program ended with code " << end.code;
  }
  ASSERT_EQ(host.faults.size(), Case().faults_on_yes);
  for (const FaultSeen& fault : host.faults) {
    EXPECT_EQ(fault.number, Case().number) << fault.message;
    ExpectFileNamed(fault);
  }
  ExpectNoFileOpen();
  Case().after_yes();
}

INSTANTIATE_TEST_SUITE_P(Faults, FailureTable, ::testing::Range<size_t>(0, Cases().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                           return Cases()[info.param].name;
                         });

}  // namespace
