/*
 * Checks what a raised fault leaves behind: the number, message, detail and fatal flag recorded in
 * host.faults, and whether control returns or the program ends. Answers are queued before the
 * faulting call, true for Yes and false for No, and ExpectProgramEnd runs a call that must end the
 * program and hands back its exit code. The last test stands apart and covers only how the command
 * line is joined.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/fault.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/program.h"
#include "support/scripted_host.h"

using FaultTest = HostTest;

TEST_F(FaultTest, YesGoesOnNoEndsNonZero) {
  host.AnswerNextFault(true);
  ReportFault(kSubscriptOutOfRange);
  ASSERT_EQ(host.faults.size(), 1u);
  EXPECT_EQ(host.faults[0].number, 9);
  EXPECT_EQ(host.faults[0].message, "Subscript out of range");
  EXPECT_FALSE(host.faults[0].fatal);

  host.AnswerNextFault(false);
  EXPECT_NE(ExpectProgramEnd([] { ReportFault(kFileNotFound); }), 0);
}

TEST_F(FaultTest, OwnMessagesKeepTheirNumber) {
  host.AnswerNextFault(true);
  ReportFault(kPathFileAccess, "Path/File access error (Is a directory)");
  EXPECT_EQ(host.faults.at(0).number, 75);
  EXPECT_EQ(host.faults.at(0).message, "Path/File access error (Is a directory)");
  EXPECT_EQ(FaultText(53, "File not found"), "Error 53: File not found");
}

// A fault raised while a file is open comes from that file's reader, so the
// box names the file; once the file is closed, faults name none.
TEST_F(FaultTest, AFaultNamesTheFileThatIsOpenThen) {
  WriteFile("QUORVALE.INI", "[HUNGRTHR]");
  // The value needs more than 64 bits, so the conversion itself faults and needs no file to do so.
  auto too_large = [] { TextValue("&H1FFFFFFFFFFFFFFFFF"); };
  // The steps share one open-file state and run in order: each starts with whatever the one before
  // left open, so they can't be reordered or run singly.
  const struct {
    const char* what;
    std::function<void()> act;  // raises one fault after any opening
    std::string detail;
  } steps[] = {
      {"nothing opened yet", too_large, ""},
      {"settings open", [&] { ASSERT_TRUE(OpenInput("QUORVALE.INI")); too_large(); }, "File: QUORVALE.INI"},
      {"its reader past the end", [] { ReadItem(); ReadItem(); }, "File: QUORVALE.INI"},
      {"settings closed", [&] { CloseFile(); too_large(); }, ""},
      {"memory file open", [] { ASSERT_TRUE(OpenRecords("mem.dat")); ReportFault(kSubscriptOutOfRange); },
       "File: mem.dat"},
      {"another file failed to open", [] { OpenInput("NONE.DAT"); }, "File: NONE.DAT"},
      {"after that failure", too_large, ""},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    // Cleared so that the count of one below covers this step alone.
    host.faults.clear();
    host.AnswerNextFault(true);
    step.act();
    ASSERT_EQ(host.faults.size(), 1u);
    EXPECT_EQ(host.faults[0].detail, step.detail);
  }
}

TEST_F(FaultTest, FatalFaultsOfferOnlyOkAndEnd) {
  // No answer is queued, because a fatal fault has no Yes that could let it return.
  EXPECT_NE(ExpectProgramEnd([] { FatalFault(kDivisionByZero); }), 0);
  ASSERT_EQ(host.faults.size(), 1u);
  EXPECT_TRUE(host.faults[0].fatal);
  EXPECT_EQ(host.faults[0].message, "Division by zero");
}

TEST_F(FaultTest, FailAndEndAlsoTellsStandardError) {
  testing::internal::CaptureStderr();
  const int code = ExpectProgramEnd([] { FailAndEnd("no memory file named"); });
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(code, 0);
  EXPECT_NE(err.find("no memory file named"), std::string::npos);
  ASSERT_EQ(host.faults.size(), 1u);
  EXPECT_TRUE(host.faults[0].fatal);
  EXPECT_EQ(host.faults[0].message, "no memory file named");
}

TEST_F(FaultTest, EndProgramClosesTheOpenFileWithCodeZero) {
  ASSERT_TRUE(OpenRecords("mem.dat"));
  WriteRecord(1, Record{1, 2, 3, 4, 5, 6});
  EXPECT_EQ(ExpectProgramEnd([] { EndProgram(); }), 0);
  // Record 1 starts at byte 0, and its six one-byte values land in field order.
  EXPECT_EQ(ReadFile("mem.dat"), std::string("\x01\x02\x03\x04\x05\x06", 6));
  // Yes lets the failing length query return, so its result of 0 can be checked too.
  host.AnswerNextFault(true);
  EXPECT_EQ(RecordFileLength(), 0);  // nothing is open any more
  EXPECT_EQ(host.faults.at(0).number, 52);
}

TEST(CommandLine, ArgumentsJoinedByOneBlank) {
  char prog[] = "/opt/q/quorvale", a[] = "run", b[] = "/my", c[] = "mem.dat";
  char* three[] = {prog, a, b, c};
  // The count includes the program's own name, which is left out of the joined text.
  SetCommandArgs(4, three);
  EXPECT_EQ(CommandArgs(), "run /my mem.dat");
  char* none[] = {prog};
  SetCommandArgs(1, none);
  EXPECT_EQ(CommandArgs(), "");
}
