/*
 * Plays the game through its own buttons, in steps that tests put together: launch to the menu,
 * start a run, strike, die, and collect the way back to the menu. Steps that depend on a change of
 * state wait for it through Require, which gives up with an exception naming the page, so a stuck
 * game cannot hang a test. The order counts: StartRun needs the menu, to which LaunchToMenu and
 * FinishRun lead.
 */
#include "tests/play/game_play_test.h"

#include <stdexcept>

#include "game/gameplay/modes/level_type.h"
#include "platform/base/enums.h"
#include "platform/effects/particle_system.h"
#include "platform/text/text.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/pressable.h"

namespace test {

// A canvas draws in the order of its hierarchy: a particle system is drawn over whatever comes before it.
std::vector<std::string> DrawnOverByParticles(platform::SceneObject& root) {
  // Objects are visited in drawing order, so at a particle system everything in shown so far lies
  // beneath it, and the last system decides. Text A, particles, text B makes covered 1 and returns
  // A alone; without particles the result is empty.
  std::vector<std::string> shown;
  std::size_t covered = 0;
  root.Visit(platform::Inactive::Skip, [&](platform::SceneObject& object) {
    const auto particles = object.GetComponent<platform::ParticleSystem>();
    if (particles && particles->isActiveAndEnabled()) covered = shown.size();
    const auto text = object.GetComponent<platform::Text>();
    const bool isShown = (text && !text->text().empty()) || object.GetComponent<platform::Pressable>();
    if (isShown && platform::ui::IsVisible(object)) shown.push_back(object.name);
  });
  shown.resize(covered);
  return shown;
}

void GamePlayTest::Require(platform::FunctionRef<bool()> condition, const std::string& what) {
  if (!StepUntil(condition, 1800)) throw std::runtime_error("waited in vain for " + what + " on the page " + page());
}

void GamePlayTest::LaunchToMenu(std::vector<std::string> options) {
  options.insert(options.end(), {"--set", "firstScene=Game"});
  Launch(options);
  AwaitPage("Menu");
}

void GamePlayTest::AwaitPage(const std::string& name) {
  Require([&] { return page() == name && !isBusy(); }, name);
}

void GamePlayTest::StartRun() {
  Tap("LevelAssistant.startBtn");
  Require([&] { return isPlaying(); }, "the run");
}

void GamePlayTest::StrikeFrom(bool isRight) {
  // In mode B the buttons are relative to the present side: on the right and striking from the
  // right is Straight, striking from the left is Change.
  if (IsModeB(*platform::ParseEnum<LevelType>(Get("LevelAssistant.curMode").get<std::string>()))) {
    Tap(Get("LevelManager.isCurrentRight") == isRight ? "#Straight" : "#Change");
  } else {
    Tap(isRight ? "#Right" : "#Left");
  }
  Step(13);
}

void GamePlayTest::StrikeSafely() { StrikeFrom(safeSide() == "Right"); }

void GamePlayTest::StrikeUntilDead() {
  Require(
      [&] {
        // The condition itself plays: each poll strikes from the side that is not safe until the
        // run is over.
        if (isPlaying()) StrikeFrom(safeSide() != "Right");
        return !isPlaying();
      },
      "a death");
}

void GamePlayTest::PlayToLine(int target) {
  while (line() < target) {
    if (!isPlaying()) throw std::runtime_error("the run ended on line " + std::to_string(line()));
    StrikeSafely();
  }
}

void GamePlayTest::RunOutOfTime() {
  Require([&] { return (page() == "Resurrection" || page() == "ResultWindow") && !isBusy(); }, "the run's end");
}

void GamePlayTest::FinishRun() {
  RunOutOfTime();
  if (page() == "Resurrection") Tap("ResurrectionWindow.cancelBtn");
  AwaitPage("ResultWindow");
  StepSeconds(0.5f);
  // The reward is not always on offer, and it has to be taken first because collecting the coins
  // leaves the page.
  if (Get("ResultWindow.missionRewardBtn.interactable")) Tap("ResultWindow.missionRewardBtn");
  Require([&] { return Get("ResultWindow.coinCollectBtn.interactable").get<bool>(); }, "the collect button");
  Tap("ResultWindow.coinCollectBtn");
  AwaitPage("Menu");
}

int GamePlayTest::line() {
  return Get("LevelManager.spawnObjectIndex").get<int>() - Get("LevelManager.preMakeEnemy").get<int>();
}

int GamePlayTest::Count(int item) { return Do("profile")["value"]["inventory"].value(std::to_string(item), 0); }

}  // namespace test
