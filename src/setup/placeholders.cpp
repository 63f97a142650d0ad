// Temporary bodies until the real ones land; this file is removed then.
#include <cstdlib>
#pragma GCC diagnostic ignored "-Wunused-parameter"
#include "setup/main_program.h"
#include "setup/operator_dialogue.h"
#include "setup/settings.h"
#include "setup/start_up.h"

// Aborts because a [[noreturn]] function must not come back to its caller.
[[noreturn]] void MainProgram() { std::abort(); }
// Leaves all three references as the caller set them.
void RunOperatorSetUp(int16_t& Dir, int16_t& X, int16_t& Y) {}
void GetSeqFileName() {}
void PlaceByPointer(int16_t Dir, int16_t& X, int16_t& Y) {}
void ReadPointer(int16_t& X, int16_t& Y) {}
// Empty braces give 0 here.
int16_t AskDirection() { return {}; }
int16_t AskFeedStation() { return {}; }
void ReadSettings(const std::string& FileName) {}
// Returns an empty string and leaves Item untouched.
std::string ReadSectionName(std::string& Item) { return {}; }
// NotFound keeps the caller's value.
void ApplySection(const std::string& SectionName, int16_t& NotFound) {}
std::string ReadLabelValue(const std::string& Label, int16_t& NotFound) { return {}; }
void StartUp(int16_t& Dir, int16_t& X, int16_t& Y) {}
void ChooseStationAtRandom() {}
void ShowStatus() {}
