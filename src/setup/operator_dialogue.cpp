#include "setup/operator_dialogue.h"

#include <string>

#include "enclosure/pictures.h"
#include "enclosure/scene.h"
#include "platform/fault.h"
#include "platform/input.h"
#include "platform/numbers.h"
#include "platform/program.h"
#include "platform/text.h"
#include "setup/shared_state.h"

namespace {

const std::string kClear(36, ' ');

// Asks at row 2, column 2 until the answer's value lies in 0 to top; the row
// is blanked before every try. Gives the answer and its value.
std::string AskInRange(const std::string& prompt, long double top, long double& value) {
  std::string answer;
  do {
    PrintAt(2, 2, kClear);
    Locate(2, 2);
    answer = InputText(prompt);
    value = TextValue(answer);
  } while (value < 0 || value > top);
  return answer;
}

void ClearPromptRows() {
  PrintAt(1, 2, kClear);
  PrintAt(2, 2, kClear);
}

}  // namespace

void RunOperatorSetUp(int16_t& Dir, int16_t& X, int16_t& Y) {
  GetSeqFileName();
  for (;;) {
    PlaceByPointer(Dir, X, Y);
    Dir = AskDirection();
    FeedStn = AskFeedStation();
    LightStation();
    ShowAnimal(Dir, X, Y);
    Locate(1, 2);
    const std::string answer = InputText("Correct Orientation? (Y/N):");
    PrintAt(1, 2, kClear);
    if (answer == "Y" || answer == "y") return;
  }
}

void GetSeqFileName() {
  const std::string args = CommandArgs();
  const std::string::size_type slash = args.find('/');
  // Without a name there is nothing to learn into; waiting would hang.
  if (slash == std::string::npos)
    FailAndEnd("No memory file named. Start the program as: quorvale /memory.dat");
  SeqFile = args.substr(slash + 1);
}

void PlaceByPointer(int16_t Dir, int16_t& X, int16_t& Y) {
  PrintAt(1, 2, "Move pointer over enclosure and into position.");
  PrintAt(2, 2, "Touch any key to continue.");
  for (;;) {
    ReadPointer(X, Y);
    if (X != OldX || Y != OldY) ShowAnimal(Dir, X, Y);
    if (ReadKey() != kKeyNone) break;
    // A pass with nothing waiting would change nothing: sleep until input.
    WaitForInput();
  }
  PrintAt(1, 1, kClear);
  PrintAt(2, 1, kClear);
}

void ReadPointer(int16_t& X, int16_t& Y) {
  int x = 0;
  int y = 0;
  if (NextPointerEvent(x, y)) {
    X = static_cast<int16_t>(x);
    Y = static_cast<int16_t>(y);
  }
}

int16_t AskDirection() {
  PrintAt(1, 2, "The default direction is 0.                   ");
  long double value = 0;
  AskInRange("Specify a direction [0-7]:", 7, value);
  ClearPromptRows();
  return ToInt16(value);
}

int16_t AskFeedStation() {
  PrintAt(1, 2, "Feed Station by random choice:" + NumItem(FeedStn));
  long double value = 0;
  const std::string answer = AskInRange("Specify differently [0-3]:", 3, value);
  ClearPromptRows();
  // An empty answer keeps the lit station as it is.
  if (answer.empty()) return FeedStn;
  DimStation();
  return ToInt16(value);
}
