#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "platform/chance.h"
#include "platform/host.h"
#include "platform/text.h"
#include "setup/screen_rows.h"
#include "setup/shared_state.h"
#include "setup/start_up.h"
#include "support/scripted_host.h"

namespace {

class ChooseStation : public HostTest {
 protected:
  void TearDown() override {
    SetRandomSource(nullptr);
    HostTest::TearDown();
  }
};

TEST_F(ChooseStation, TakesTheIntegerPartOfFourTimesTheRandomNumber) {
  const struct {
    float random;
    int16_t station;
  } cases[] = {
      {0.0f, 0}, {0.2499999f, 0}, {0.25f, 1}, {0.5f, 2}, {0.7499999f, 2}, {0.75f, 3},
      {1.0f - 1.0f / 16777216.0f, 3},
  };
  for (const auto& c : cases) {
    SetRandomSource([&] { return c.random; });
    FeedStn = -1;
    StnActive = 0;
    ChooseStationAtRandom();
    EXPECT_EQ(FeedStn, c.station) << "random " << c.random;
    EXPECT_EQ(StnActive, 1);
  }
}

TEST_F(ChooseStation, GivesEveryStationAndNoOther) {
  SeedRandom(12345);
  std::set<int16_t> seen;
  for (int i = 0; i < 400; ++i) {
    ChooseStationAtRandom();
    ASSERT_GE(FeedStn, 0);
    ASSERT_LE(FeedStn, 3);
    seen.insert(FeedStn);
  }
  EXPECT_EQ(seen.size(), 4u);
}

struct StatusCase {
  int16_t station;
  int32_t level;
  std::string station_text;
  std::string level_text;
};

std::ostream& operator<<(std::ostream& os, const StatusCase& c) {
  return os << "station " << c.station << ", level " << c.level;
}

class Status : public HostTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(Status, PrintsTheFourTextsAtTheirCells) {
  const StatusCase& c = GetParam();
  // Marks on both rows show which cells the status paints and which it leaves.
  PrintAt(1, 1, std::string(79, 'x'));
  PrintAt(28, 1, std::string(79, 'x'));
  FeedStn = c.station;
  NutriLvl = c.level;

  ShowStatus();

  EXPECT_EQ(TextAt(1, 1, 80), RowWith({{1, std::string(79, 'x')}, {2, c.station_text},
                                       {62, "Quorvale 3.1.1"}}));
  EXPECT_EQ(TextAt(28, 1, 80), RowWith({{1, std::string(79, 'x')}, {2, c.level_text},
                                        {54, "Touch a key to terminate."}}));
  EXPECT_EQ(TextAt(2, 1, 80), std::string(80, ' '));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Status,
    ::testing::Values(StatusCase{0, 500, "Feed Station 0 is Active.", "Nutrient Level: 500 "},
                      StatusCase{3, 0, "Feed Station 3 is Active.", "Nutrient Level: 0 "},
                      StatusCase{2, -5, "Feed Station 2 is Active.", "Nutrient Level:-5 "},
                      StatusCase{1, 12345, "Feed Station 1 is Active.", "Nutrient Level: 12345 "}));

}  // namespace
