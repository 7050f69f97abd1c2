#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/faults.h"
#include "tests/play/game_play_test.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
// Frames between checks of the log, the balances and the way back to the menu.
constexpr int kStretch = 2000;
constexpr std::string_view kWaysOut[] = {"Back", "GiveUp", "Take"};
constexpr const char* kKeys[] = {"Escape", "Return", "Left", "Right", "Space", "Up", "Down"};

// A number from the environment, for the long form: ZUMBREL_MONKEY_FRAMES=1000000 ZUMBREL_MONKEY_SEED=7.
int Setting(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value ? std::atoi(value) : fallback;
}

// Presses, drags and keys at random on whatever is in front, with the plug-ins failing now and then.
class Monkey : public test::GamePlayTest {
 protected:
  int Below(int bound) { return std::uniform_int_distribution(0, bound - 1)(random_); }
  std::string Point() { return std::to_string(Below(kWidth)) + " " + std::to_string(Below(kHeight)); }

  // Names repeat across panels, so an element is pressed at the centre of its rectangle.
  std::vector<test::Json> PressableItems() {
    std::vector<test::Json> items;
    const test::Json all = Do("ui")["items"];
    for (const test::Json& item : all) {
      if (item["pressable"] == true) items.push_back(item);
    }
    return items;
  }
  void Press(const test::Json& item) {
    const test::Json& rect = item["rect"];
    Do("click " + std::to_string(rect[0].get<int>() + rect[2].get<int>() / 2) + " " +
       std::to_string(rect[1].get<int>() + rect[3].get<int>() / 2));
  }

  // Mostly what a tap would press now, so that every page is reached; the rest anywhere.
  void Act() {
    const int roll = Below(100);
    if (roll < 55) {
      const std::vector<test::Json> items = PressableItems();
      if (!items.empty()) {
        Press(items[Below(static_cast<int>(items.size()))]);
        return;
      }
    }
    if (roll < 75) {
      Do("click " + Point());
    } else if (roll < 85) {
      Do("drag " + Point() + " " + Point());
    } else if (roll < 95) {
      PressKey(kKeys[Below(static_cast<int>(std::size(kKeys)))]);
    } else {
      const auto operation = platform::faults::kOperations[Below(std::size(platform::faults::kOperations))];
      Do("fail " + std::string(operation));
    }
    Step(Below(20));
    pages_.insert(page());
  }

  void ExpectBalancesNotNegative() {
    const test::Json profile = Do("profile")["value"];
    for (const auto& [item, count] : profile["inventory"].items()) EXPECT_GE(count, 0) << "item " << item;
    EXPECT_GE(profile["score"], 0);
  }

  // Back presses, or Escape where there is no back button, until the menu. A run is ended by a wrong strike, and the
  // windows after it are left the only ways they offer.
  void ExpectMenuReachable() {
    for (int tries = 0; tries < 300; ++tries) {
      if (page() == "Menu" && !isBusy()) return;
      if (isPlaying()) {
        StrikeFrom(safeSide() != "Right");
        continue;
      }
      const std::vector<test::Json> items = PressableItems();
      const auto way = std::ranges::find_first_of(
          items, kWaysOut, {}, [](const test::Json& item) { return item["name"].get<std::string>(); });
      // Escape stands for a back button as often as not.
      if (way != items.end() && (way->at("name") != "Back" || Below(2) == 0)) {
        Press(*way);
      } else {
        PressKey("Escape");
      }
      Step(30);
    }
    ADD_FAILURE() << "no way back to the menu from the page " << page() << " at frame " << frame() << ": "
                  << Do("ui")["items"].dump();
  }

  std::set<std::string> pages_;
  std::mt19937 random_{static_cast<std::mt19937::result_type>(Setting("ZUMBREL_MONKEY_SEED", 1))};
};

TEST_F(Monkey, LeavesNoErrorNoDebtAndTheMenuReachable) {
  const int frames = Setting("ZUMBREL_MONKEY_FRAMES", 12000);
  LaunchToMenu();
  const int end = frame() + frames;
  while (frame() < end) {
    const int next = frame() + kStretch;
    while (frame() < next) Act();
    ASSERT_EQ(Do("step 0")["errors"], 0) << "by frame " << frame();
    ExpectBalancesNotNegative();
    ExpectMenuReachable();
    if (HasFailure()) return;
  }
  EXPECT_THAT(pages_,
              testing::IsSupersetOf({"Statistics", "Store", "Options", "Shop", "Inhouse", "Field", "ResultWindow"}));
  std::printf("%d frames on the pages %s\n", frames, testing::PrintToString(pages_).c_str());
}

}  // namespace
