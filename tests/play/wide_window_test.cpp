#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/scene/scene.h"
#include "platform/text/text.h"
#include "platform/text/text_layout.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/ui_rect.h"
#include "tests/play/game_play_test.h"

namespace test {
namespace {

using namespace platform;

constexpr float kSmallestLetters = 12;

Rect RectOf(const Json& item) { return {item["rect"][0], item["rect"][1], item["rect"][2], item["rect"][3]}; }

bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool Contains(const Rect& outer, const Rect& inner) {
  return outer.x <= inner.x && outer.y <= inner.y && inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

// The size of the smallest letters of each text on the screen, in pixels, as best fit and every scale leave them.
std::vector<std::pair<std::string, float>> LetterSizes() {
  std::vector<std::pair<std::string, float>> sizes;
  for (const Ref<Text>& text : scene::FindComponents<Text>()) {
    SceneObject& object = text->object();
    const Rect box = UiRect::Of(object).rect();
    if (!text->isActiveAndEnabled() || text->text().empty() || !ui::IsVisible(object) || box.height <= 0) continue;
    TextLayout layout;
    layout.Set(text->text(), text->style());
    float smallest = text->style().fontSize;
    for (const PlacedGlyph& glyph : layout.Arrange(box)) smallest = std::min(smallest, glyph.style.size);
    sizes.emplace_back(text->text(), smallest * ui::ScreenRect(object).height / box.height);
  }
  return sizes;
}

// Where the steering button that the player sees on that side is drawn.
Json PlaceOf(const std::string& side) {
  for (const Ref<Transform>& transform : scene::FindComponents<Transform>()) {
    const Ref<Transform> parent = transform->parent();
    if (transform->name() == "Place" && parent && parent->name() == side && transform->object().activeInHierarchy()) {
      const Rect rect = ui::ScreenRect(transform->object());
      return {std::lround(rect.x), std::lround(rect.y), std::lround(rect.width), std::lround(rect.height)};
    }
  }
  return nullptr;
}

// The rectangle of the element of that name that the `ui` command lists.
Json ListedRect(const Json& items, const std::string& name) {
  for (const Json& item : items) {
    if (item["name"] == name) return item["rect"];
  }
  return nullptr;
}

class WideLayout : public GamePlayTest, public testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override { LaunchToMenu({"--size", "1280x720", "--language", GetParam()}); }

  // Every text is inside the window and large enough to read; no element that a tap presses lies partly over
  // another (the run's whole surface holds its buttons).
  void ExpectReadable(const std::string& where) {
    SCOPED_TRACE(where);
    const Rect window{0, 0, 1280, 720};
    std::vector<Json> pressables;
    const Json items = Do("ui")["items"];
    for (const Json& item : items) {
      if (item["text"] != "") EXPECT_TRUE(Contains(window, RectOf(item))) << item.dump();
      if (item["pressable"]) pressables.push_back(item);
    }
    for (std::size_t a = 0; a < pressables.size(); ++a) {
      for (std::size_t b = a + 1; b < pressables.size(); ++b) {
        const Rect first = RectOf(pressables[a]), second = RectOf(pressables[b]);
        EXPECT_TRUE(!Overlap(first, second) || Contains(first, second) || Contains(second, first))
            << pressables[a].dump() << " and " << pressables[b].dump();
      }
    }
    for (const auto& [text, size] : LetterSizes()) EXPECT_GE(size, kSmallestLetters) << text;
  }
};

TEST_P(WideLayout, ShowsTheMenuARunAndTheResultLargeAndApart) {
  ExpectReadable("menu");
  // The start beside the stage, not under it (it pulses).
  const Json start = ListedRect(Do("ui")["items"], "StartRun");
  EXPECT_GT(start[0].get<int>(), 900);
  EXPECT_GT(start[1].get<int>(), 300);

  StartRun();
  ExpectReadable("run");
  // In the lower corners, clear of the line in the middle.
  EXPECT_EQ(PlaceOf("Left"), Json({20, 56, 236, 124}));
  EXPECT_EQ(PlaceOf("Right"), Json({1024, 56, 236, 124}));
  StrikeSafely();
  Set("FieldStatusManager.timeBar.value", 0);
  RunOutOfTime();
  if (page() == "Resurrection") {
    ExpectReadable("resurrection");
    // The offer's ribbon stands clear of the run's counters, which stay up behind it.
    const Json items = Do("ui")["items"];
    const auto rectOf = [&](const std::string& name) { return RectOf({{"rect", ListedRect(items, name)}}); };
    for (const char* counter : {"FieldMission", "Count"})
      EXPECT_FALSE(Overlap(rectOf("Title"), rectOf(counter))) << counter;
    Tap("ResurrectionWindow.cancelBtn");
  }
  AwaitPage("ResultWindow");
  StepSeconds(0.5f);
  ExpectReadable("result");
}

INSTANTIATE_TEST_SUITE_P(, WideLayout, testing::Values("English", "German", "Japanese", "Russian"));

// A portrait window keeps the layout that it always had.
class TallWindow : public GamePlayTest {};

TEST_F(TallWindow, KeepsTheMenuTheRunAndTheMissionsWhereTheyWere) {
  LaunchToMenu({"--size", "540x960"});
  const Json menu = Do("ui")["items"];
  EXPECT_EQ(ListedRect(menu, "ClaimGift"), Json({5, 784, 92, 104}));
  EXPECT_EQ(ListedRect(menu, "PreviousMode"), Json({10, 494, 64, 92}));
  EXPECT_EQ(ListedRect(menu, "NextMode"), Json({466, 494, 64, 92}));
  EXPECT_EQ(ListedRect(menu, "OpenStore"), Json({32, 58, 84, 84}));

  Tap("#OpenStatistics");
  AwaitPage("Statistics");
  StepSeconds(1);
  EXPECT_EQ(ListedRect(Do("ui")["items"], "Back"), Json({458, 806, 72, 72}));
  Tap("#Back");
  AwaitPage("Menu");

  StartRun();
  EXPECT_EQ(PlaceOf("Left"), Json({20, 56, 236, 124}));
  EXPECT_EQ(PlaceOf("Right"), Json({284, 56, 236, 124}));
}

}  // namespace
}  // namespace test
