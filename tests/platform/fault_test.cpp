/*
 * Raises faults and ends the program under a scripted host, which records each fault and gives the
 * queued yes or no. ExpectProgramEnd runs a callable that must end the program and hands back the
 * exit code, so the test can go on. A yes must be queued before a call that faults and is expected
 * to return.
 */
#include <gtest/gtest.h>

#include "platform/fault.h"
#include "platform/files.h"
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

  // The first fault stays recorded, but only the exit code matters from here on.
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

TEST_F(FaultTest, FatalFaultsOfferOnlyOkAndEnd) {
  // No answer is queued, because a fatal fault ends the program without a choice.
  EXPECT_NE(ExpectProgramEnd([] { FatalFault(kDivisionByZero); }), 0);
  ASSERT_EQ(host.faults.size(), 1u);
  EXPECT_TRUE(host.faults[0].fatal);
  EXPECT_EQ(host.faults[0].message, "Division by zero");
}

TEST_F(FaultTest, FailAndEndAlsoTellsStandardError) {
  // Capture has to start before the call and be collected after it, or the message would miss err.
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
  // The six bytes can be read back only if ending the program wrote them out to the file.
  EXPECT_EQ(ReadFile("mem.dat"), std::string("\x01\x02\x03\x04\x05\x06", 6));
  host.AnswerNextFault(true);
  EXPECT_EQ(RecordFileLength(), 0);  // nothing is open any more
  EXPECT_EQ(host.faults.at(0).number, 52);
}

TEST(CommandLine, ArgumentsJoinedByOneBlank) {
  char prog[] = "/opt/q/quorvale", a[] = "run", b[] = "/my", c[] = "mem.dat";
  char* three[] = {prog, a, b, c};
  // The first argument, the program's path, is left out of the joined text; with nothing after it
  // the result is empty.
  SetCommandArgs(4, three);
  EXPECT_EQ(CommandArgs(), "run /my mem.dat");
  char* none[] = {prog};
  SetCommandArgs(1, none);
  EXPECT_EQ(CommandArgs(), "");
}
