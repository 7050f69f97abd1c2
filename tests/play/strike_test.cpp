/*
 * Plays runs through simulated presses and checks what one strike does: how the hero moves, what
 * ends the run, and how a shield, a power-up, a resurrection or the undeath switch changes that.
 * The fixture launches to the menu, puts the road's boosts out of reach and starts the run, so a
 * test begins in play. PlayUntil then strikes on the safe side until the state that the test needs
 * comes up, and the test makes its special move from there. Game fields are read and written by
 * path while the game runs.
 */
#include <algorithm>
#include <stdexcept>

#include "game/gameplay/player/my_player.h"
#include "platform/input/input.h"
#include "platform/scene/time.h"
#include "tests/play/game_play_test.h"

namespace {

using testing::Contains;

class StrikePlayTest : public test::GamePlayTest {
 protected:
  // The level has no boosts, but for those that a test lays out.
  void SetUp() override {
    LaunchToMenu(options);
    Set(kPowerUps + "firstSpawnLineIndex", 100000);
    Set(kShields + "firstSpawnLineIndex", 100000);
    StartRun();
  }

  // The condition is tested before each strike, so nothing is struck if it already holds. An
  // exception ends the whole test, where a fatal assertion would only leave this helper and let
  // the caller go on.
  void PlayUntil(platform::FunctionRef<bool()> condition) {
    while (!condition()) {
      if (!isPlaying() || line() > 400) throw std::runtime_error("gave up on line " + std::to_string(line()));
      StrikeSafely();
    }
  }
  // Takes the place of SetUp's 100000 for one kind of boost. The argument is a path that ends in a
  // dot, such as kShields.
  void LayOnEveryOtherLine(const std::string& boosts) {
    Set("LevelManager.coinInfo.coinProb", 0);
    Set(boosts + "firstSpawnLineIndex", 0);
    Set(boosts + "probeCurve", 1);
  }

  test::Json target(const std::string& field) { return Get("LevelManager.curtarget." + field); }
  // Means something only during play: once the run is over, safeSide() is empty and this would
  // give "#Left".
  std::string wrongButton() const { return safeSide() == "Left" ? "#Right" : "#Left"; }
  bool isGameOver() { return Get("SessionAssistant.isGameOver"); }

  // SetUp passes these to the launch after the constructors have run, so a derived fixture can
  // still add to them in its constructor.
  std::vector<std::string> options{"--seed", "3"};
  const std::string kPowerUps = "LevelManager.lboostItems.0.";
  const std::string kShields = "LevelManager.lboostItems.1.";
};

// With the developer panel, whose buttons take the game's taps only while it is unlocked.
class DeveloperStrikeTest : public StrikePlayTest {
 protected:
  DeveloperStrikeTest() { options.push_back("--dev"); }

  // A toggle: the second call switches undeath off again. The panel has to be locked at the end,
  // or the strikes that follow would not reach the game.
  void PressUndeath() {
    Tap("#DebugUnlock");
    if (std::ranges::count(Pressables(), "isTestUndeath") == 0) Tap("#Delegates");
    Tap("#isTestUndeath");
    Tap("#DebugLock");
  }
};

TEST_F(StrikePlayTest, TheHeroMovesAndSoundsInTheFrameOfThePress) {
  // Takes away the events so far, so that the sound found below belongs to the press.
  Events();
  platform::input::PressKey(platform::Key::Left);
  Step();

  EXPECT_EQ(Get("MyPlayer.pBody.bodyTrans.position")[0], -15);
  EXPECT_THAT(Events(), Contains("sound:Swing"));
  EXPECT_EQ(line(), 1);
}

TEST_F(StrikePlayTest, StrikingAMonsterFromTheFrontEndsTheRun) {
  PlayUntil([&] { return target("isDirectionType").get<bool>(); });
  const int lastLine = line();
  EXPECT_GE(lastLine, 10);

  Tap(wrongButton());
  EXPECT_TRUE(isGameOver());
  EXPECT_EQ(safeSide(), "");
  Try("tap #Left");
  Try("tap #Right");
  EXPECT_EQ(line(), lastLine);

  // The cameras are compared only after the transition, when the effect camera has arrived at its
  // final field of view.
  ASSERT_TRUE(StepUntil([&] { return Get("LevelManager.isGameModeTransition") == false; }));
  EXPECT_EQ(Get("GameCamera.cam.enabled"), false);
  EXPECT_EQ(Get("GameModeTransitionEffect.effectCam.fieldOfView"), Get("GameModeTransitionEffect.endCamFOV"));
}

TEST_F(StrikePlayTest, AResurrectionFellsTheKillerAndGrantsBothBoosts) {
  // With ads skipped, the offer's button leads back into play with no ad to close.
  Set("Project.isSkipAds", true);
  PlayUntil([&] { return line() > 50 && target("isDirectionType").get<bool>(); });
  const int lastLine = line();
  Tap(wrongButton());
  AwaitPage("Resurrection");
  Tap("ResurrectionWindow.okBtn");
  ASSERT_TRUE(StepUntil([&] { return isPlaying(); }));

  // The test strikes nothing after the fatal tap, so the step of one line comes from the killer's
  // fall.
  EXPECT_EQ(line(), lastLine + 1);
  EXPECT_EQ(Get("MyPlayer.isPowerUp"), true);
  EXPECT_EQ(Get("MyPlayer.isShield"), true);
  EXPECT_EQ(Get("GameCamera.cam.enabled"), true);
  EXPECT_EQ(Get("GameModeTransitionEffect.effectCam.enabled"), false);
  EXPECT_EQ(platform::time::scale(), 1);
}

TEST_F(StrikePlayTest, LingeringBesideTheTurningObstacleEndsTheRun) {
  PlayUntil([&] { return target("oType") == "Dummy_3"; });
  StrikeSafely();
  // The obstacle outlives the first strike, which leaves the hero standing beside its arm.
  ASSERT_FALSE(isGameOver());

  ASSERT_TRUE(StepUntil([&] { return isGameOver(); }));
  // Time left in the bar shows that the arm ended the run, not the drain.
  EXPECT_GT(Get("FieldStatusManager.timeBar.value"), 0);
  EXPECT_EQ(target("damageCol.enabled"), false);
}

TEST_F(StrikePlayTest, AShieldAbsorbsTheTurningObstacleWhoseArmThenPassesHarmlessly) {
  PlayUntil([&] { return target("oType") == "Dummy_3"; });
  // Raised before the boost is given, so that the shield is still up when the arm comes down.
  Set("Project.shieldTime", 60);
  MyPlayer::Instance()->SetBoost(FieldBoosItem::BoostType::Shield);
  StrikeSafely();
  // The bar outlasts a whole swing.
  Set("FieldStatusManager.multiply", 0);

  ASSERT_TRUE(StepUntil([&] { return target("damageCol.enabled") == false; }));
  EXPECT_TRUE(isPlaying());
  // The next pass of the arm would kill, had its collider not been switched off.
  Set("MyPlayer.isShield", false);
  StepSeconds(3.5f);
  EXPECT_TRUE(isPlaying());
}

TEST_F(StrikePlayTest, AShieldFromTheRoadAbsorbsAWrongStrike) {
  LayOnEveryOtherLine(kShields);
  // More than 1 must be left on the shield, so that it does not lapse between this check and the
  // strike.
  PlayUntil([&] { return Get("MyPlayer.shieldTime") > 1 && target("isDirectionType").get<bool>(); });
  const int lastLine = line();
  const int armour = target("HP");

  Tap(wrongButton());
  EXPECT_TRUE(isPlaying());
  EXPECT_EQ(line(), lastLine);
  EXPECT_EQ(target("HP"), armour);
  PlayToLine(lastLine + 1);
}

TEST_F(StrikePlayTest, APowerUpFromTheRoadKillsThroughArmour) {
  LayOnEveryOtherLine(kPowerUps);
  // A target with HP left would outlive an ordinary strike, so a single strike that moves the line
  // shows the power-up at work.
  PlayUntil([&] { return Get("MyPlayer.powerUpTime") > 1 && target("HP") > 0; });
  const int lastLine = line();

  StrikeSafely();
  EXPECT_EQ(line(), lastLine + 1);
}

// The limit of 2000 keeps the loop finite if the bar never runs out, and the second check then
// fails.
TEST_F(StrikePlayTest, FourSafeTapsASecondGetFarButTheBarWins) {
  while (isPlaying() && line() < 2000) StrikeSafely();

  EXPECT_GT(line(), 300);
  EXPECT_LT(line(), 2000);
  EXPECT_EQ(Get("FieldStatusManager.timeBar.value"), 0);
}

TEST_F(DeveloperStrikeTest, WhileTheUndeathButtonIsOnNothingEndsTheRun) {
  PressUndeath();
  EXPECT_EQ(Get("Project.isTestUndeath"), true);

  PlayUntil([&] { return target("isDirectionType").get<bool>(); });
  const int monsterLine = line();
  while (isPlaying() && line() == monsterLine) Tap(wrongButton());
  EXPECT_TRUE(isPlaying());

  PlayUntil([&] { return target("oType") == "Dummy_3"; });
  StrikeSafely();
  ASSERT_TRUE(StepUntil([&] { return target("damageCol.enabled") == false; })) << "the arm has come down";
  // Both the arm's blow and the empty bar have to pass without effect, and 30 more frames give a
  // late end the chance to show.
  ASSERT_TRUE(StepUntil([&] { return Get("FieldStatusManager.timeBar.value") == 0; }));
  Step(30);
  EXPECT_TRUE(isPlaying());

  // Undeath only holds the end back: the bar is still at 0, so the run ends once the switch is
  // off.
  PressUndeath();
  EXPECT_EQ(Get("Project.isTestUndeath"), false);
  EXPECT_TRUE(isGameOver());
}

}  // namespace
