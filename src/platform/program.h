// Command line and program end.
#pragma once

#include <string>

// The arguments after the program's own path, joined by one blank each;
// empty when there are none.
std::string CommandArgs();
void SetCommandArgs(int argc, char** argv);

// Ends the program at once: flushes and closes the open file, closes the
// window, exit code 0 unless given. Does not return.
[[noreturn]] void EndProgram(int exit_code = 0);
