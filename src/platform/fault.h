// The one door for faults: a modal box with the fault's number and message and
// the question whether to go on. Yes returns to the caller, which then gives
// its operation's neutral result; No ends the program with a non-zero exit code.
#pragma once

#include <string>

enum FaultNumber {
  kIllegalFunctionCall = 5,
  kOverflow = 6,
  kOutOfMemory = 7,
  kSubscriptOutOfRange = 9,
  kDivisionByZero = 11,
  kBadFileNumber = 52,
  kFileNotFound = 53,
  kDiskFull = 61,
  kInputPastEnd = 62,
  kBadRecordNumber = 63,
  kBadFileName = 64,
  kPermissionDenied = 70,
  kPathFileAccess = 75,
  kPathNotFound = 76,
};

// The standard message of a fault number ("File not found" for 53, ...).
std::string FaultMessage(int number);

// The text a fault box shows: "Error 53: File not found".
std::string FaultText(int number, const std::string& message);

// Reports a fault and returns when the operator answers Yes. A fault raised
// while a file is open names that file, as ReportFileFault does.
void ReportFault(int number);
void ReportFault(int number, const std::string& message);

// The same for a fault of a named file: the box names the file on a line of
// its own, so the operator knows which file to mend.
void ReportFileFault(int number, const std::string& message, const std::string& file_name);

// Faults that end the program (memory exhausted, integer division by zero):
// the box offers only OK, then the program ends with a non-zero exit code.
[[noreturn]] void FatalFault(int number);

// A failure of the program's start that no fault number names (no memory-file
// name on the command line): the message goes to standard error and into a box
// with OK only, then the program ends with a non-zero exit code.
[[noreturn]] void FailAndEnd(const std::string& message);
