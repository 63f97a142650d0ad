/*
 * Turns fault numbers and messages into a modal question put to the current host, and ends the
 * program when the operator declines. The recoverable reports all run through Ask, so they return
 * only after a yes, and their callers must then carry on with a fallback result. FatalFault and
 * FailAndEnd make the same host call with its fatal flag set, ignore the answer and end the
 * program.
 */
#include "platform/fault.h"

#include <cstdio>

#include "platform/host.h"
#include "platform/internal.h"
#include "platform/program.h"

namespace {

constexpr int kFaultExitCode = 1;
const char* const kCaption = "Quorvale";

// Shows the question; No ends the program.
void Ask(const std::string& text) {
  // EndProgram does not return, so getting past this line means the operator chose to go on.
  if (!CurrentHost().AnswerFault(kCaption, text, false)) EndProgram(kFaultExitCode);
}

}  // namespace

std::string FaultText(int number, const std::string& message) {
  return "Error " + std::to_string(number) + ": " + message;
}

std::string FaultMessage(int number) {
  switch (number) {
    case kIllegalFunctionCall: return "Illegal function call";
    case kOverflow: return "Overflow";
    case kOutOfMemory: return "Out of memory";
    case kSubscriptOutOfRange: return "Subscript out of range";
    case kDivisionByZero: return "Division by zero";
    case kBadFileNumber: return "Bad file name or number";
    case kFileNotFound: return "File not found";
    case kDiskFull: return "Disk full";
    case kInputPastEnd: return "Input past end of file";
    case kBadRecordNumber: return "Bad record number";
    case kBadFileName: return "Bad file name";
    case kPermissionDenied: return "Permission denied";
    case kPathFileAccess: return "Path/File access error";
    case kPathNotFound: return "Path not found";
    default: return "Unprintable error";
  }
}

void ReportFault(int number) { ReportFault(number, FaultMessage(number)); }

// While a file is open its reader is at work, so the fault comes from the
// file's bytes: the operator is told which file to mend.
void ReportFault(int number, const std::string& message) {
  // Faults such as kOverflow arrive without a file name, so it is fetched here.
  const std::string& open_file = OpenFileName();
  if (open_file.empty()) {
    Ask(FaultText(number, message));
  } else {
    ReportFileFault(number, message, open_file);
  }
}

void ReportFileFault(int number, const std::string& message, const std::string& file_name) {
  Ask(FaultText(number, message) + "\nFile: " + file_name);
}

void FatalFault(int number) {
  CurrentHost().AnswerFault(kCaption, FaultText(number, FaultMessage(number)), true);
  EndProgram(kFaultExitCode);
}

void FailAndEnd(const std::string& message) {
  // Written and flushed before the host is called, so the message is out before the box waits for
  // its answer.
  std::fprintf(stderr, "quorvale: %s\n", message.c_str());
  std::fflush(stderr);
  CurrentHost().AnswerFault(kCaption, message, true);
  EndProgram(kFaultExitCode);
}
