/*
 * Claims the daily gift through its button and checks the payment, the cooldown and the show
 * around it. Tests that cross a restart run the game as a child process with a chosen clock, so
 * hours pass by launching it again with a later time. The others run it inside the test and reach
 * the manager, the window and the profile directly. Those set the cooldown by storing a text under
 * kKey between OnGameDataLoad(true) and OnGameDataLoad(false), the call that makes the manager
 * take it up.
 */
#include <csignal>

#include "framework/runtime/object_tag.h"
#include "game/gameplay/player/character_displays.h"
#include "game/gameplay/player/character_manager.h"
#include "game/gameplay/player/player_add_part.h"
#include "game/gameplay/player/player_body.h"
#include "game/meta/daily/daily_reward_manager.h"
#include "game/meta/daily/daily_reward_task.h"
#include "game/meta/daily/daily_reward_window.h"
#include "game/meta/profile/current_user.h"
#include "game/meta/time/true_time.h"
#include "platform/animation/animator.h"
#include "platform/data/xml.h"
#include "platform/scene/scene.h"
#include "platform/ui/widgets/button.h"
#include "tests/play/game_play_test.h"

namespace {

using testing::Contains;
using testing::Not;
using testing::StartsWith;

constexpr std::int64_t kMorning = 1'800'000'000;
// 420 minutes are 25200 seconds, or seven hours, which is why the timer starts just below
// 07:00:00.
constexpr int kCooldownSeconds = 420 * 60;
constexpr int kDiamond = 200;
constexpr const char* kKey = "DailyRewardtime";

class DailyReward : public test::GamePlayTest {
 protected:
  // Counts from kMorning, not from the previous launch, so successive calls need growing numbers
  // for time to move forward.
  void RelaunchAfter(int seconds) {
    LaunchChild({"--set", "firstScene=Game", "--now", std::to_string(kMorning + seconds)});
    AwaitPage("Menu");
  }
  void Kill() {
    // This signal cannot be caught, so the game gets no chance to save on its way out.
    child->Signal(SIGKILL);
    child->Wait();
    child.reset();
  }

  // A sum over the kinds, so that a test need not know which one the gift paid.
  int Wealth() { return Count(0) + Count(1) + Count(2) + Count(3) + Count(kDiamond); }
  int ShownReward() { return Get("DailyRewardWindow.rItem.rewardCount"); }
  bool IsOffered() { return testing::Value(Pressables(), Contains("ClaimGift")); }
};

TEST_F(DailyReward, PaysOnceCountsDownAcrossARestartAndComesBack) {
  RelaunchAfter(0);
  const int wealth = Wealth();
  EXPECT_THAT(Texts(), Contains("Ready"));
  Tap("#ClaimGift");
  StepSeconds(0.5f);
  // Pressed while the gift is still on its way; it must not cancel the claim, so the window opens
  // all the same.
  PressKey("Escape");
  AwaitPage("DailyRewardWindow");
  const int reward = ShownReward();
  EXPECT_THAT(Texts(), Contains(std::to_string(reward)));
  PressKey("Escape");
  AwaitPage("Menu");
  // Try lets the tap fail, as it may when the button is gone. Either way nothing more may be paid.
  Try("tap #ClaimGift");
  EXPECT_EQ(page(), "Menu");
  EXPECT_EQ(Wealth(), wealth + reward);
  EXPECT_THAT(Texts(), Contains(StartsWith("06:59:5")));

  // Five seconds before the end the gift is still closed, and the eight seconds below carry the
  // clock past it. The stored time is then emptied.
  RelaunchAfter(kCooldownSeconds - 5);
  EXPECT_FALSE(IsOffered());
  EXPECT_THAT(Texts(), Not(Contains("Ready")));
  StepSeconds(8);
  EXPECT_THAT(Texts(), Contains("Ready"));
  EXPECT_EQ(Do("profile")["value"]["myinventory"][kKey], "");
  Tap("#ClaimGift");
  AwaitPage("DailyRewardWindow");
  EXPECT_EQ(Wealth(), wealth + reward + ShownReward());
  Tap("#Back");
  AwaitPage("Menu");
  EXPECT_FALSE(IsOffered());
}

TEST_F(DailyReward, AClaimThatIsCutShortKeepsBothRewardAndCooldown) {
  for (const bool isKilled : {true, false}) {
    SCOPED_TRACE(isKilled ? "killed at the tap" : "quit while the icons fly");
    // The first round claims at 0 and blocks the gift until 25200, so the second starts at 25260,
    // a minute after that.
    const int now = isKilled ? 0 : kCooldownSeconds + 60;
    RelaunchAfter(now);
    const int wealth = Wealth();
    Tap("#ClaimGift");
    if (!isKilled) StepSeconds(1);
    // Read before the kill, while there is still a game to ask.
    const int reward = ShownReward();
    if (isKilled) Kill();

    RelaunchAfter(now + 60);
    // Both have to be stored at the claim itself. Stored apart or later, a cut could lose the
    // reward, or leave it paid and the gift open again.
    EXPECT_EQ(Wealth(), wealth + reward);
    EXPECT_FALSE(IsOffered());
  }
}

TEST_F(DailyReward, ALoadedProfileBringsItsOwnCooldownUnlessThatIsUnreadable) {
  LaunchToMenu();
  const Ref<DailyRewardManager> manager = DailyRewardManager::Instance();
  const auto in = [](double seconds) { return ToText((TrueTime::Now() + TimeSpan::FromSeconds(seconds)).ticks); };
  // Fractions are dropped, so 7509.7 seconds show as 2 h 5 min 9 s, and 0.4 shows 00 and is not
  // yet ready. Hours run past 24, and leading units that are zero are left out. Text that is no
  // whole number, or a number outside the usable range, counts as no cooldown.
  const std::pair<std::string, const char*> cases[] = {
      {in(7509.7), "02:05:09"}, {"soon", "Ready"}, {in(90'000), "25:00:00"}, {"-5", "Ready"},
      {in(3599.9), "59:59"},    {"1.5", "Ready"},  {in(59.9), "59"},         {"9223372036854775807", "Ready"},
      {in(0.4), "00"}};
  for (const auto& [stored, timer] : cases) {
    SCOPED_TRACE(stored);
    manager->OnGameDataLoad(true);
    CurrentUser::set_Instance(std::make_unique<CurrentUser>());
    CurrentUser::Instance()->set_Item(kKey, stored);
    // Between the two calls the gift stays closed, whatever the last case left behind.
    EXPECT_FALSE(manager->rewardGetBtn->enabled());
    manager->OnGameDataLoad(false);
    EXPECT_EQ(manager->GetTimer(), timer);
    EXPECT_EQ(manager->rewardGetBtn->enabled(), timer == DailyRewardTask::kReady);
  }
  // The last case had 0.4 seconds to go, so half a second ends it.
  StepSeconds(0.5f);
  EXPECT_TRUE(IsOffered());
}

TEST_F(DailyReward, LargerRewardsFlyInMoreIconsAndEachFliesToItsCounter) {
  LaunchToMenu();
  const Ref<DailyRewardManager> manager = DailyRewardManager::Instance();
  const struct {
    RewardItem reward;
    int icons;
    const char* counter;
  } cases[] = {{{ItemID::coinB, 100}, 30, "Item.CoinB"},
               {{ItemID::Diamond, 1000}, 100, "Item.diamond"},
               {{ItemID::noads, 1}, 30, "Item.diamond"}};
  for (const auto& [reward, icons, counter] : cases) {
    SCOPED_TRACE(counter);
    manager->OnGameDataLoad(true);
    CurrentUser::Instance()->set_Item(kKey, "");
    manager->OnGameDataLoad(false);
    // One known reward in place of the list, so the number of icons and their counter are certain.
    manager->lRewardItems = {reward};
    Tap("#ClaimGift");
    const Ref<DailyRewardWindow> window = scene::FindComponent<DailyRewardWindow>();
    ASSERT_TRUE(window);

    // Where each icon appeared, and where it was seen last.
    std::vector<std::tuple<Ref<SceneObject>, Vector3, Vector3>> seen;
    // Runs on each frame until the window shows its content, because the icons are gone by then
    // and can be followed only while they fly.
    ASSERT_TRUE(StepUntil([&] {
      for (const Ref<Transform>& child : window->transform().children()) {
        if (child->name() != "CoinA") continue;
        const Ref<SceneObject> icon = &child->object();
        const auto known = std::ranges::find(seen, icon, [](const auto& each) { return std::get<0>(each); });
        if (known == seen.end()) {
          seen.emplace_back(icon, child->position(), child->position());
        } else {
          std::get<2>(*known) = child->position();
        }
      }
      return window->root->activeSelf();
    }));
    EXPECT_EQ(std::ssize(seen), icons);

    const Vector3 destination = Ondrix::Utilities::ObjectTag::Get(counter)->transform().position();
    int moved = 0;
    for (const auto& [icon, start, last] : seen) {
      EXPECT_FALSE(icon) << "an icon stayed";
      // A path this short gives no reliable direction. The count after the loop makes sure that
      // more than half the icons were really checked.
      if (glm::distance(start, last) < 1) continue;
      ++moved;
      // For unit vectors a product of 1 or -1 means that the path lies on the line through the
      // start and the counter; the sign is ignored.
      EXPECT_NEAR(std::abs(glm::dot(Normalized(last - start), Normalized(destination - start))), 1, 1e-3);
    }
    EXPECT_GT(moved, icons / 2);
    AwaitPage("DailyRewardWindow");
    Tap("#Back");
    AwaitPage("Menu");
  }
}

TEST_F(DailyReward, TheHeroDancesForTheGiftInWhatItWearsAndTheTimeIsKnownSoNoNoticeShows) {
  LaunchToMenu();
  const Ref<SceneObject> notice =
      scene::FindComponent<DailyRewardManager>()->transform().Find("ClaimGift/TimeUnknown")->object();
  EXPECT_FALSE(notice->activeSelf());
  // Put on before the claim, so the dancer has to appear with it.
  CharacterManager::Instance()->SetActivePart(CharacterPartType::HeadAccessory, 3);

  Tap("#ClaimGift");
  AwaitPage("DailyRewardWindow");
  // The page is reported before its content is switched on, so the wait for the page is not
  // enough.
  ASSERT_TRUE(StepUntil([&] { return scene::FindComponent<DailyRewardWindow>()->root->activeSelf(); }));
  const Ref<SpwnCurPlayerCharacter> dancer = scene::FindComponent<SpwnCurPlayerCharacter>();
  ASSERT_TRUE(dancer && dancer->pBody);
  StepSeconds(0.2f);
  EXPECT_EQ(dancer->pBody->animator->currentClip(), "hero/" + CharacterManager::Instance()->GetCurDanceAni());
  EXPECT_EQ(dancer->pBody->object().layer, Layer::UI);
  std::vector<CharacterPartType> slots;
  for (const auto& part : dancer->pBody->object().GetComponentsInChildren<PlayerAddPart>())
    slots.push_back(part->partType);
  EXPECT_THAT(slots, Contains(CharacterPartType::HeadAccessory));

  Tap("#Back");
  AwaitPage("Menu");
  EXPECT_FALSE(notice->activeSelf());
}

TEST_F(DailyReward, ConfettiFallsBehindTheGiftsTextsAndButton) {
  LaunchToMenu();
  Tap("#ClaimGift");
  AwaitPage("DailyRewardWindow");
  const Ref<DailyRewardWindow> window = scene::FindComponent<DailyRewardWindow>();
  ASSERT_TRUE(StepUntil([&] { return window->root->activeSelf(); }));
  // Time for the confetti to spread over the window; checked at once, there might be nothing to
  // cover the texts.
  StepSeconds(0.5f);
  EXPECT_THAT(test::DrawnOverByParticles(window->object()), testing::IsEmpty());
  EXPECT_THAT(Pressables(), Contains("Back"));
}

TEST_F(DailyReward, TheCooldownSurvivesItsSerializedForms) {
  LaunchToMenu();
  DailyRewardTask task(CurrentUser::Instance());
  DailyRewardTask fromXml(task.user);
  DailyRewardTask fromJson(task.user);
  // The empty end comes second, so reading it has to clear the time that both readers still hold
  // from the first round.
  for (const auto end : {std::optional(DateTime::FromUnixSeconds(kMorning)), std::optional<DateTime>()}) {
    task.nextReward = end;
    XmlElement xml;
    task.Serialize(xml);
    fromXml.Deserialize(xml);
    fromJson.Deserialize(task.Serialize());
    EXPECT_EQ(fromXml.nextReward, end);
    EXPECT_EQ(fromJson.nextReward, end);
  }
}

}  // namespace
