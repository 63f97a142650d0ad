// The window as the README shows it: the scene at the operator's prompts and
// a run. With QUORVALE_SCREENSHOTS set to a folder, the two pictures are
// written there as scene.png and run.png.
#include <cstdlib>

#include "e2e_test.h"

namespace {

class Screenshots : public E2eTest {
 protected:
  void Keep(const Shot& shot, const std::string& name) {
    const char* folder = std::getenv("QUORVALE_SCREENSHOTS");
    if (folder) {
      EXPECT_TRUE(shot.SavePng(std::string(folder) + "/" + name)) << name;
    }
  }
};

TEST_F(Screenshots, SceneAtThePromptsAndARun) {
  SetSetting("NutriLvl=", "1500");
  SetSetting("StepDelay=", "0.02");
  SetSetting("OdorMin=", "1E30");  // no feeding pause before the picture
  Launch();
  ASSERT_NO_FATAL_FAILURE(OpenWindow());
  ASSERT_TRUE(WaitText(1, 2, "Move pointer over enclosure and into position."));
  PointAt(330, 260);
  Type(" ");
  ASSERT_NO_FATAL_FAILURE(Answer(2, "Specify a direction [0-7]:", "7"));
  ASSERT_NO_FATAL_FAILURE(Answer(2, "Specify differently [0-3]:", "1"));
  ASSERT_TRUE(WaitText(1, 2, "Correct Orientation? (Y/N):? "));
  Shot scene;
  ASSERT_TRUE(WaitScreen([](const Shot& s) { return E2eTest::LitStation(s) == 1; }, 5000, &scene));
  EXPECT_EQ(scene.width, 640);
  EXPECT_EQ(scene.height, 480);
  EXPECT_EQ(scene.Foreign(), 0) << "the window shows colours outside the palette";
  Keep(scene, "scene.png");

  Type("y\r");
  ASSERT_NO_FATAL_FAILURE(WaitRunning());
  Shot run;
  ASSERT_TRUE(WaitScreen(
      [](const Shot& s) {
        const auto level = ShownLevel(s);
        return level && *level <= 1500 - 40;
      },
      10000, &run));
  EXPECT_TRUE(run.TextAt(1, 2, "Feed Station 1 is Active."));
  EXPECT_EQ(run.Foreign(), 0);
  Keep(run, "run.png");
  Type("q");
  const auto code = WaitExit(10000);
  ASSERT_TRUE(code);
  EXPECT_EQ(*code, 0);
}

}  // namespace
