/*
 * Drives the operator's dialogue step by step and then as a whole: the memory file's name, the
 * placing, the heading, the station and the confirmation. Input is scripted first, then the
 * dialogue function runs, and the tests read what it left in the shared state, on the page and in
 * the prompt rows. The watching host notes those rows when the program looks for input, so a
 * prompt has to be on the page before its answer is read. ScriptDone tells whether the dialogue
 * took as much input as it was given.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "enclosure/scene.h"
#include "platform/host.h"
#include "platform/screen.h"
#include "platform/text.h"
#include "setup/dialogue_support.h"
#include "setup/operator_dialogue.h"
#include "setup/shared_state.h"
#include "support/scripted_host.h"

namespace {

const std::string kPlacing = "Move pointer over enclosure and into position.";
const std::string kPlacingKey = "Touch any key to continue.";
// The trailing blanks are needed: the placing clears row 1 up to column 36 only, and they
// overwrite the end of kPlacing that is left from column 37.
const std::string kHeading = "The default direction is 0.                   ";
const std::string kHeadingPrompt = "Specify a direction [0-7]:? ";
const std::string kStationPrompt = "Specify differently [0-3]:? ";
const std::string kConfirm = "Correct Orientation? (Y/N):? ";

// --- the memory file's name ------------------------------------------------

class SeqFileName : public HostTest {};

TEST_F(SeqFileName, IsEverythingAfterTheFirstSlash) {
  const struct {
    std::vector<std::string> args;
    std::string name;
  } cases[] = {
      {{"/mem.dat"}, "mem.dat"},
      {{"a/b/c"}, "b/c"},
      {{"run", "/my", "mem.dat"}, "my mem.dat"},
      {{"/my mem.dat "}, "my mem.dat "},
      {{"/"}, ""},
  };
  for (const auto& c : cases) {
    SetArgs(c.args);
    // A name from before makes a call that leaves SeqFile untouched fail, above all in the last
    // case, where a bare slash must give an empty name.
    SeqFile = "old";
    GetSeqFileName();
    EXPECT_EQ(SeqFile, c.name) << CommandArgs();
  }
}

TEST_F(SeqFileName, NoSlashEndsTheProgramSayingHowToStartIt) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{}, std::vector<std::string>{"mem.dat"}}) {
    SetArgs(args);
    // Both argument lists share one host, so without this the second would find two faults where
    // one is expected.
    host.faults.clear();
    ::testing::internal::CaptureStderr();
    EXPECT_NE(ExpectProgramEnd([] { GetSeqFileName(); }), 0) << CommandArgs();
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("quorvale /memory.dat"), std::string::npos) << said;
    ASSERT_EQ(host.faults.size(), 1u);
    EXPECT_NE(host.faults[0].message.find("quorvale /memory.dat"), std::string::npos);
    EXPECT_TRUE(SeqFile.empty());
  }
}

// --- placing with the pointer ----------------------------------------------

TEST_F(DialogueTest, PlacingShowsItsPromptsAndClearsFromColumnOne) {
  watch.Key('k');

  PlaceByPointer(Dir, X, Y);

  ASSERT_FALSE(watch.shown.empty());
  // The first entry is what stood on the rows at the first look for input, before the key was
  // taken.
  EXPECT_EQ(watch.shown.front(), Prompts(kPlacing, kPlacingKey));
  // 36 blanks from column 1 leave the end of the long line from column 37.
  EXPECT_EQ(TextAt(1, 1, 80), RowWith({{37, kPlacing.substr(35)}}));
  EXPECT_EQ(TextAt(2, 1, 38), std::string(38, ' '));
}

TEST_F(DialogueTest, AnimalFirstDrawnWhereThePointerLeavesTheStart) {
  const std::vector<uint8_t> before = SceneBelowPrompts();
  watch.Pointer(301, 210);
  watch.Pointer(301, 210);
  watch.Key('k');
  PlaceByPointer(Dir, X, Y);
  // Two pointer events at the starting place leave the page as it was: the animal is drawn only
  // once the pointer gives another place.
  EXPECT_EQ(SceneBelowPrompts(), before);

  watch.Pointer(311, 220);
  watch.Key('k');
  PlaceByPointer(Dir, X, Y);
  EXPECT_NE(SceneBelowPrompts(), before);
  EXPECT_EQ(X, 311);
  EXPECT_EQ(Y, 220);
  EXPECT_EQ(OldX, 311);
  EXPECT_EQ(OldY, 220);
  EXPECT_TRUE(watch.ScriptDone());
}

// A redraw puts the saved background back over the box, and so wipes a mark
// made in the box's corner after the drawing.
TEST_F(DialogueTest, EventAtTheLastDrawnPlaceRedrawsNothing) {
  watch.Pointer(311, 220);
  watch.Key('k');
  PlaceByPointer(Dir, X, Y);
  SetPixel(OldX, OldY, 4);

  watch.Pointer(311, 220);
  watch.Key('k');
  PlaceByPointer(Dir, X, Y);
  EXPECT_EQ(PagePixel(311, 220), 4);

  // One pixel to the right is enough to force a redraw. The new box begins at column 312, so
  // column 311 shows the restored background instead of the mark.
  watch.Pointer(312, 220);
  watch.Key('k');
  PlaceByPointer(Dir, X, Y);
  EXPECT_NE(PagePixel(311, 220), 4);
}

TEST_F(DialogueTest, PushedBackPlaceCountsAsTheLastDrawnPlace) {
  watch.Pointer(160, 120);
  watch.Key('k');
  PlaceByPointer(Dir, X, Y);
  EXPECT_FALSE(X == 160 && Y == 120) << "the wall did not push the animal back";
  EXPECT_EQ(OldX, X);
  EXPECT_EQ(OldY, Y);

  // PlaceByPointer changes X and Y, so the pushed-back place is copied to serve both as the next
  // pointer event and as the pixel to check.
  const int16_t placed_x = X;
  const int16_t placed_y = Y;
  SetPixel(OldX, OldY, 4);
  watch.Pointer(placed_x, placed_y);
  watch.Key('k');
  PlaceByPointer(Dir, X, Y);
  EXPECT_EQ(PagePixel(placed_x, placed_y), 4);
}

TEST_F(DialogueTest, KeyAlreadyWaitingEndsThePlacingAfterOnePass) {
  // These go straight into the input queues, so the key is already waiting when the placing
  // starts. One pass takes the first pointer event and the key, and leaves the event at (321, 230)
  // unread.
  PushPointer(311, 220);
  PushPointer(321, 230);
  PushKey('k');

  PlaceByPointer(Dir, X, Y);

  EXPECT_EQ(X, 311);
  EXPECT_EQ(Y, 220);
  EXPECT_TRUE(PointerWaiting());
  EXPECT_FALSE(KeyWaiting());
}

TEST_F(DialogueTest, PointerIsFollowedUntilAKey) {
  watch.Pointer(311, 220);
  watch.Pointer(321, 230);
  watch.Pointer(331, 240);
  watch.Key('k');

  PlaceByPointer(Dir, X, Y);

  EXPECT_EQ(X, 331);
  EXPECT_EQ(Y, 240);
  EXPECT_FALSE(PointerWaiting());
}

// --- the heading -----------------------------------------------------------

TEST_F(DialogueTest, HeadingAnswers) {
  // Where two answers are typed, the first must be refused and asked again. The range is tested
  // before rounding: 7.4 is refused although it would round to 7, while 6.9999 is accepted and
  // becomes 7. Halves go to the even number, so 6.5 gives 6 and 0.5 gives 0. Text that is no
  // number counts as 0, and 3x keeps its leading 3.
  const struct {
    std::string typed;
    int16_t heading;
  } cases[] = {
      {"\r", 0},        {"x\r", 0},       {"3x\r", 3},       {"6.5\r", 6},
      {"0.5\r", 0},     {"&H7\r", 7},     {"7\r", 7},        {"7.4\r5\r", 5},
      {"8\r5\r", 5},    {"-1\r5\r", 5},   {"1 2\r5\r", 5},   {"6.9999\r", 7},
  };
  for (const auto& c : cases) {
    watch.Type(c.typed);
    EXPECT_EQ(AskDirection(), c.heading) << "typed " << c.typed;
    EXPECT_TRUE(watch.ScriptDone()) << "typed " << c.typed;
  }
}

TEST_F(DialogueTest, HeadingPromptsAndTheirClears) {
  // The prompt fills columns 2 to 29, so the forty nines stand in columns 30 to 69. A clear up to
  // column 37 removes eight of them and leaves 32 from column 38, hence substr(8) below.
  // PromptRows stops at column 38 and so shows just one.
  const std::string long_answer(40, '9');
  watch.Type(long_answer + "\r5\r");

  AskDirection();

  // The second try starts on a row blanked again up to column 37 only.
  const std::string second_try = RowWith({{2, kHeading}}) + "|" +
                                 RowWith({{2, kHeadingPrompt}, {38, "9"}}).substr(0, 38);
  ASSERT_GE(watch.shown.size(), 3u);
  EXPECT_EQ(watch.shown.front(), Prompts(kHeading, kHeadingPrompt));
  // The last look but one comes before the 5 is echoed, the last one after it.
  EXPECT_EQ(watch.shown[watch.shown.size() - 2], second_try);
  EXPECT_EQ(watch.shown.back(), RowWith({{2, kHeading}}) + "|" +
                                    RowWith({{2, kHeadingPrompt + "5"}, {38, "9"}}).substr(0, 38));
  // The clears reach column 37 only: the long answer's tail stays.
  EXPECT_EQ(TextAt(1, 1, 80), std::string(80, ' '));
  EXPECT_EQ(TextAt(2, 1, 80), RowWith({{38, long_answer.substr(8)}}));
}

// --- the station -----------------------------------------------------------

TEST_F(DialogueTest, StationAnswers) {
  // As with the heading, the range is tested before rounding: 3.4 and -0.4 are refused although
  // they would round to 3 and 0. A single blank counts as 0, unlike an empty answer, which keeps
  // the station.
  const struct {
    std::string typed;
    int16_t station;
  } cases[] = {
      {"x\r", 0}, {" \r", 0}, {"2.5\r", 2}, {"3.4\r1\r", 1}, {"-0.4\r1\r", 1}, {"2\r", 2}, {"3\r", 3},
  };
  for (const auto& c : cases) {
    // Each of these answers leaves the four discs dim, so station 2 is chosen and lit again before
    // the next case.
    FeedStn = 2;
    LightStation();
    watch.Type(c.typed);
    EXPECT_EQ(AskFeedStation(), c.station) << "typed " << c.typed;
    // The station lit before is dimmed, the new one is not lit yet.
    EXPECT_EQ(StationDiscs(), std::vector<int>({8, 8, 8, 8})) << "typed " << c.typed;
    EXPECT_TRUE(watch.ScriptDone());
  }
}

TEST_F(DialogueTest, EmptyStationAnswerKeepsTheStationAndRepaintsNothing) {
  // Taken while station 2 is lit. Dimming it on an empty answer would show in this comparison as
  // well as in the discs.
  const std::vector<uint8_t> before = SceneBelowPrompts();
  watch.Type("\r");

  EXPECT_EQ(AskFeedStation(), 2);
  EXPECT_EQ(SceneBelowPrompts(), before);
  EXPECT_EQ(StationDiscs(), std::vector<int>({8, 8, 15, 8}));
}

TEST_F(DialogueTest, StationPromptNamesTheActiveStation) {
  // The station is not lit here, because the test looks at the prompt's text and not at the discs.
  FeedStn = 3;
  watch.Type("\r");

  AskFeedStation();

  ASSERT_FALSE(watch.shown.empty());
  EXPECT_EQ(watch.shown.front(), Prompts("Feed Station by random choice: 3 ", kStationPrompt));
  EXPECT_EQ(TextAt(1, 1, 80), std::string(80, ' '));
  EXPECT_EQ(TextAt(2, 1, 38), std::string(38, ' '));
}

// --- the whole dialogue ----------------------------------------------------

class WholeDialogue : public DialogueTest {
 protected:
  void SetUp() override {
    DialogueTest::SetUp();
    // RunOperatorSetUp also takes the memory file's name from the command line, and without a
    // slash there the program would end.
    SetArgs({"/mem.dat"});
  }
  // One pass of the script: place, heading, station, confirmation.
  void Pass(int x, int y, const std::string& heading, const std::string& station,
            const std::string& confirm) {
    // The key ends the placing, and a return closes each of the three typed answers. An empty
    // string therefore stands for a bare return.
    watch.Pointer(x, y);
    watch.Key('k');
    watch.Type(heading + "\r" + station + "\r" + confirm + "\r");
  }
};

TEST_F(WholeDialogue, ShowsEveryPromptAtItsCellsInOrder) {
  Pass(311, 220, "5", "1", "y");

  RunOperatorSetUp(Dir, X, Y);

  // Rows are recorded only when they differ from the last look, so the placing appears once
  // although it takes a pointer event and a key. Each echoed character adds an entry. The final
  // clear is followed by no further look and is checked on the page below.
  const std::vector<std::string> expected = {
      Prompts(kPlacing, kPlacingKey),
      Prompts(kHeading, kHeadingPrompt),
      Prompts(kHeading, kHeadingPrompt + "5"),
      Prompts("Feed Station by random choice: 2 ", kStationPrompt),
      Prompts("Feed Station by random choice: 2 ", kStationPrompt + "1"),
      Prompts(kConfirm, ""),
      Prompts(kConfirm + "y", ""),
  };
  EXPECT_EQ(watch.shown, expected);
  EXPECT_EQ(TextAt(1, 1, 80), std::string(80, ' '));
  EXPECT_EQ(TextAt(2, 1, 38), std::string(38, ' '));
  EXPECT_EQ(SeqFile, "mem.dat");
  EXPECT_EQ(Dir, 5);
  EXPECT_EQ(FeedStn, 1);
  // AskFeedStation leaves the chosen station dim, so it is the dialogue around it that lights
  // station 1.
  EXPECT_EQ(StationDiscs(), std::vector<int>({8, 15, 8, 8}));
  EXPECT_EQ(OldX, X);
  EXPECT_EQ(OldY, Y);
}

struct Confirmation {
  std::string answer;
  bool ends;
};

// GoogleTest finds this operator through the type's namespace and prints the quoted answer for a
// failing case, which keeps an empty answer and one with a leading blank readable.
std::ostream& operator<<(std::ostream& os, const Confirmation& c) {
  return os << "\"" << c.answer << "\"";
}

class ConfirmationAnswer : public WholeDialogue, public ::testing::WithParamInterface<Confirmation> {};

// Two passes are scripted, with headings 5 and 3. An answer that ends the dialogue leaves Dir at 5
// and the second pass unread. Any other answer repeats the dialogue, which the second pass ends
// with y and heading 3. The answer yes must repeat it, so a first letter y is not enough.
TEST_P(ConfirmationAnswer, OnlyYEndsTheDialogue) {
  Pass(311, 220, "5", "", GetParam().answer);
  Pass(321, 230, "3", "", "y");

  try {
    RunOperatorSetUp(Dir, X, Y);
  } catch (const ScriptExhausted&) {
    FAIL() << "the second confirmation did not end the dialogue";
  }

  EXPECT_EQ(Dir, GetParam().ends ? 5 : 3);
  EXPECT_EQ(watch.ScriptDone(), !GetParam().ends);
}

INSTANTIATE_TEST_SUITE_P(Answers, ConfirmationAnswer,
                         ::testing::Values(Confirmation{"Y", true}, Confirmation{"y", true},
                                           Confirmation{"", false}, Confirmation{" y", false},
                                           Confirmation{"yes", false}, Confirmation{"N", false},
                                           Confirmation{"n", false}));

TEST_F(WholeDialogue, LaterPassStartsWhereTheAnimalStandsAndEmptyHeadingIsZero) {
  // The values differ from the defaults so that the second pass shows what is carried over: place
  // (311, 220) and station 3 stay, while heading 5 falls back to 0.
  Pass(311, 220, "5", "3", "n");
  watch.Key('k');  // placing without moving the pointer
  watch.Type("\r\ry\r");

  RunOperatorSetUp(Dir, X, Y);

  EXPECT_EQ(Dir, 0);
  EXPECT_EQ(X, 311);
  EXPECT_EQ(Y, 220);
  EXPECT_EQ(FeedStn, 3);
  EXPECT_EQ(StationDiscs(), std::vector<int>({8, 8, 8, 15}));
  EXPECT_TRUE(watch.ScriptDone());
}

// The script stops while the second placing waits for its key, just after
// the pointer moved the animal: what is drawn then is the placing's own.
TEST_F(WholeDialogue, LaterPlacingDrawsWithTheLastPassHeading) {
  Pass(311, 220, "3", "", "n");
  watch.Pointer(331, 240);

  // Running out of script is the expected end here. It stops the program inside the second
  // placing, before a new heading could be asked for and drawn.
  EXPECT_THROW(RunOperatorSetUp(Dir, X, Y), ScriptExhausted);

  EXPECT_EQ(PromptRows(), Prompts(kPlacing, kPlacingKey));
  EXPECT_EQ(OldX, 331);
  EXPECT_EQ(OldY, 240);
  EXPECT_EQ(PixelsUnlikePictureOnFloor(3, 331, 240), 0);
}

}  // namespace
