/*
 * Keeps the command line as one text and ends the process through the current host.
 */
#include "platform/program.h"

#include <cstdlib>

#include "platform/files.h"
#include "platform/host.h"

namespace {

std::string args;

}  // namespace

std::string CommandArgs() { return args; }

void SetCommandArgs(int argc, char** argv) {
  args.clear();
  for (int i = 1; i < argc; ++i) {
    if (i > 1) args += ' ';
    args += argv[i];
  }
}

void EndProgram(int exit_code) {
  // Must come first, since Exit does not return.
  CloseFile();
  CurrentHost().Exit(exit_code);
  std::abort();  // no host returns from Exit
}
