// Temporary bodies until the real ones land; this file is removed then.
#include <cstdlib>
#pragma GCC diagnostic ignored "-Wunused-parameter"
#include "platform/chance.h"
#include "platform/fault.h"
#include "platform/files.h"
#include "platform/host.h"
#include "platform/input.h"
#include "platform/numbers.h"
#include "platform/program.h"
#include "platform/screen.h"
#include "platform/text.h"

// Empty braces give the zero value of the return type: 0.0 here, false for a bool, an empty text
// for a std::string.
double SecondsSinceMidnight() { return {}; }
void SeedRandom(uint32_t seed) {}
float Random() { return {}; }
void Pause(double seconds) {}
std::string FaultMessage(int number) { return {}; }
void ReportFault(int number) {}
void ReportFault(int number, const std::string& message) {}
// A [[noreturn]] function must not come back to its caller, so abort stands where the others have
// an empty body. It ends the process without running destructors.
[[noreturn]] void FatalFault(int number) { std::abort(); }
[[noreturn]] void FailAndEnd(const std::string& message) { std::abort(); }
bool OpenInput(const std::string& name) { return {}; }
bool OpenRecords(const std::string& name) { return {}; }
void CloseFile() {}
bool AtEndOfFile() { return {}; }
std::string ReadItem() { return {}; }
int16_t ReadNumber() { return {}; }
long RecordFileLength() { return {}; }
// Record is an array, and the braces set all six of its bytes to 0.
Record ReadRecord(long r) { return {}; }
void WriteRecord(long r, const Record& rec) {}
void InstallHost(Host* host) {}
void PushKey(int key) {}
void PushPointer(int x, int y) {}
bool KeyWaiting() { return {}; }
bool PointerWaiting() { return {}; }
void WaitOnQueues() {}
// fn is not called, so whatever the caller expects it to fill in stays as it was.
void WithPage(const std::function<void(const uint8_t* page)>& fn) {}
void SetRandomSource(std::function<float()> source) {}
void ResetPlatform() {}
int ReadKey() { return {}; }
// Returns at once with 0, which is the value of kKeyNone.
int WaitKey() { return {}; }
// x and y are left untouched; only the false result tells the caller that they hold no event.
bool NextPointerEvent(int& x, int& y) { return {}; }
void WaitForInput() {}
long double TextValue(const std::string& text) { return {}; }
int16_t ToInt16(long double value) { return {}; }
int32_t ToInt32(long double value) { return {}; }
int16_t Wrap16(long long value) { return {}; }
std::string NumText(long long value) { return {}; }
std::string NumItem(long long value) { return {}; }
std::string FourDigitField(long long value) { return {}; }
std::string CommandArgs() { return {}; }
void SetCommandArgs(int argc, char** argv) {}
// Neither CloseFile nor the host's Exit is called on this path.
[[noreturn]] void EndProgram(int exit_code) { std::abort(); }
void OpenScreen() {}
int PagePixel(int x, int y) { return {}; }
void SetPixel(int x, int y, int color) {}
void DrawLine(int x1, int y1, int x2, int y2) {}
void DrawCircle(int cx, int cy, int radius, int color) {}
void FloodFill(int x, int y, int fill_color, int border_color) {}
// The false result comes without a fault report, and buf keeps its size and contents.
bool CopyBox(int x1, int y1, int x2, int y2, Table<int16_t>& buf) { return {}; }
bool PutBox(int x, int y, const Table<int16_t>& buf, bool xor_mode) { return {}; }
void Locate(int row, int column) {}
void PrintText(const std::string& text) {}
void PrintAt(int row, int column, const std::string& text) {}
std::string InputText(const std::string& prompt) { return {}; }
