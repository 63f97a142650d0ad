// The operator's set-up dialogue, driven through the window.
#include "e2e_test.h"

namespace {

const char kPlacing[] = "Move pointer over enclosure and into position.";
const char kHeading[] = "Specify a direction [0-7]:";
const char kStation[] = "Specify differently [0-3]:";
const char kConfirm[] = "Correct Orientation? (Y/N):";

// A case compares later screens with scene_, so it can tell where the animal is without knowing
// its picture. A failed ASSERT in a helper returns just from that helper, hence the
// ASSERT_NO_FATAL_FAILURE around the calls.
class Dialogue : public E2eTest {
 protected:
  // Starts the program and waits for the placing prompt; `scene_` is the
  // screen then, before the animal is drawn.
  void StartAtPlacing() {
    Launch();
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    ASSERT_TRUE(WaitText(1, 2, kPlacing));
    scene_ = Screen();
  }

  // Waits until the animal is drawn inside the box (x1, y1) to (x2, y2) and
  // nowhere else; gives the box of its pixels.
  Box WaitAnimalWithin(int x1, int y1, int x2, int y2) {
    Box box{};
    Shot last;
    // Each check rewrites box. With nothing drawn yet ChangedBox returns false and the wait goes
    // on; on a timeout box describes the last shot tested, and it is returned all the same because
    // EXPECT does not stop the helper.
    const bool ok = WaitScreen(
        [&](const Shot& s) {
          return ChangedBox(scene_, s, &box) && box.x1 >= x1 && box.y1 >= y1 && box.x2 <= x2 &&
                 box.y2 <= y2;
        },
        5000, &last);
    EXPECT_TRUE(ok) << "animal wanted within (" << x1 << ", " << y1 << ")-(" << x2 << ", " << y2
                    << "), drawn at (" << box.x1 << ", " << box.y1 << ")-(" << box.x2 << ", "
                    << box.y2 << ")";
    return box;
  }

  Shot scene_;
};

TEST_F(Dialogue, PromptsAtTheirCellsAndTheSceneBeforeTheAnimal) {
  ASSERT_NO_FATAL_FAILURE(StartAtPlacing());
  EXPECT_EQ(scene_.width, 640);
  EXPECT_EQ(scene_.height, 480);
  EXPECT_EQ(scene_.Foreign(), 0) << "pixels outside the 16-colour palette";
  EXPECT_TRUE(scene_.CellsBlank(1, 1, 1));
  EXPECT_TRUE(scene_.TextAt(2, 1, " Touch any key to continue. "));
  // Floor inside, black outside, white walls, exactly one lit station.
  EXPECT_EQ(scene_.At(301, 210), 7);
  EXPECT_EQ(scene_.At(320, 40), 7) << "north bay";
  EXPECT_EQ(scene_.At(120, 240), 7) << "west bay";
  EXPECT_EQ(scene_.At(60, 240), 0);
  EXPECT_EQ(scene_.At(200, 80), 15);
  EXPECT_EQ(scene_.At(470, 350), 15);
  EXPECT_GE(LitStation(scene_), 0);
}

// The space accepts the place, and an empty Enter keeps the offered heading 0 and then the lit
// station. The animal must not show until both questions are answered, so the screen is compared
// with the scene after each prompt.
TEST_F(Dialogue, AnimalFirstDrawnAfterTheStationQuestionWhenThePointerStaysAtTheStart) {
  ASSERT_NO_FATAL_FAILURE(StartAtPlacing());
  const int lit = LitStation(scene_);
  PointAt(301, 210);
  Type(" ");
  ASSERT_TRUE(WaitText(2, 2, std::string(kHeading) + "? "));
  EXPECT_TRUE(Screen().TextAt(1, 2, "The default direction is 0.                   "));
  Box box{};
  EXPECT_FALSE(ChangedBox(scene_, Screen(), &box)) << "the animal is drawn too early";
  Type("\r");
  ASSERT_TRUE(WaitText(2, 2, std::string(kStation) + "? "));
  EXPECT_TRUE(Screen().TextAt(1, 2, "Feed Station by random choice: " + std::to_string(lit) + " "));
  EXPECT_FALSE(ChangedBox(scene_, Screen(), &box)) << "the animal is drawn too early";
  Type("\r");
  ASSERT_TRUE(WaitText(1, 2, std::string(kConfirm) + "? "));
  box = WaitAnimalWithin(301, 210, 301 + 60, 210 + 61);
  EXPECT_GT(box.y2 - box.y1, box.x2 - box.x1) << "heading 0 stands upright";
  EXPECT_EQ(LitStation(Screen()), lit) << "an empty station answer keeps the station";
}

TEST_F(Dialogue, AnimalFollowsThePointerAndTheWallPushesItBack) {
  ASSERT_NO_FATAL_FAILURE(StartAtPlacing());
  PointAt(200, 250);
  WaitAnimalWithin(200, 250, 270, 320);
  PointAt(350, 150);
  WaitAnimalWithin(350, 150, 420, 220);
  // Over the left wall: drawn inside the room, the wall untouched.
  PointAt(150, 100);
  // The pointer at x = 150 lies left of the wall at column 170, so nothing may be drawn further
  // left than 171. The first drawn pixel may lie further in, and 190 bounds how far.
  const Box box = WaitAnimalWithin(171, 81, 260, 200);
  EXPECT_LT(box.x1, 190) << "pushed back only as far as the wall";
  Shot shot = Screen();
  for (int y = 80; y <= 169; ++y) EXPECT_EQ(shot.At(170, y), 15) << "left wall at row " << y;
}

TEST_F(Dialogue, TypedHeadingTurnsThePictureAndAnswersOtherThanYPlaceAgain) {
  ASSERT_NO_FATAL_FAILURE(StartAtPlacing());
  PointAt(280, 200);
  WaitAnimalWithin(280, 200, 340, 270);
  Type(" ");
  ASSERT_NO_FATAL_FAILURE(Answer(2, kHeading, "2"));
  ASSERT_NO_FATAL_FAILURE(Answer(2, kStation, ""));
  ASSERT_TRUE(WaitText(1, 2, std::string(kConfirm) + "? "));
  Box box = WaitAnimalWithin(280, 200, 350, 250);
  EXPECT_GT(box.x2 - box.x1, box.y2 - box.y1) << "heading 2 lies across";

  // Even "yes" is refused, though it begins with y. Each round goes back to the placing prompt
  // with the pointer unmoved, so the animal stays at (280, 200) and takes heading 4.
  for (const char* answer : {"n", "yes", ""}) {
    SCOPED_TRACE(answer);
    Type(std::string(answer) + "\r");
    ASSERT_TRUE(WaitText(1, 2, kPlacing));
    Type(" ");
    ASSERT_NO_FATAL_FAILURE(Answer(2, kHeading, "4"));
    ASSERT_NO_FATAL_FAILURE(Answer(2, kStation, ""));
    ASSERT_TRUE(WaitText(1, 2, std::string(kConfirm) + "? "));
  }
  box = WaitAnimalWithin(280, 200, 340, 270);
  EXPECT_GT(box.y2 - box.y1, box.x2 - box.x1) << "heading 4 stands upright";
  Type("y\r");
  WaitRunning();
}

TEST_F(Dialogue, TypedStationMovesTheLitDiscAndTheStatusShowsIt) {
  ASSERT_NO_FATAL_FAILURE(StartAtPlacing());
  const int first = LitStation(scene_);
  // The next station round, 3 wrapping to 0, is in range and differs from the lit one.
  const int other = (first + 1) % 4;
  PointAt(280, 200);
  Type(" ");
  ASSERT_NO_FATAL_FAILURE(Answer(2, kHeading, ""));
  // Out of range: asked again on a blanked row.
  ASSERT_NO_FATAL_FAILURE(Answer(2, kStation, "7"));
  ASSERT_NO_FATAL_FAILURE(Answer(2, kStation, std::to_string(other)));
  ASSERT_TRUE(WaitText(1, 2, std::string(kConfirm) + "? "));
  EXPECT_EQ(LitStation(Screen()), other);
  Type("Y\r");
  WaitRunning();
  Shot shot = Screen();
  std::string row1 = " Feed Station " + std::to_string(other) + " is Active.";
  // The title starts at column 62: 61 characters of padded text come first, then 14 of title, and
  // blanks fill up to 80. Comparing the whole row also catches leftovers of the dialogue's
  // prompts.
  row1.resize(61, ' ');
  row1 += "Quorvale 3.1.1";
  row1.resize(80, ' ');
  EXPECT_EQ(shot.Text(1, 1, 80), row1);
  EXPECT_TRUE(shot.CellsBlank(2, 1, 37)) << "row 2: " << shot.Text(2, 1, 37);
  EXPECT_TRUE(shot.TextAt(28, 1, " Nutrient Level:"));
  EXPECT_EQ(LitStation(shot), other);
}

TEST_F(Dialogue, ClosingTheWindowAtAPromptEndsAtOnce) {
  // These 7 bytes are no whole number of 6-byte records, so a save in the record format could not
  // reproduce them; finding them unchanged shows that closing here left the file alone.
  WriteFile("mem.dat", "learned");
  ASSERT_NO_FATAL_FAILURE(StartAtPlacing());
  PointAt(280, 200);
  Type(" ");
  ASSERT_TRUE(WaitText(2, 2, std::string(kHeading) + "? "));
  x_.Close(window_);
  const auto code = WaitExit(2000);
  // This tests whether there is an exit code, not its value: an optional holding 0 still counts as
  // ended.
  ASSERT_TRUE(code) << "the program did not end";
  EXPECT_EQ(*code, 0);
  EXPECT_EQ(ReadFile("mem.dat"), "learned");
}

}  // namespace
