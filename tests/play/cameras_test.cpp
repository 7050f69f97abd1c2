#include <string>

#include "game/gameplay/cameras/camera_rigs.h"
#include "game/gameplay/level/level_manager.h"
#include "platform/render/bitmap.h"
#include "platform/render/camera.h"
#include "platform/render/drawing.h"
#include "platform/scene/scene.h"
#include "tests/play/game_play_test.h"

namespace {

using Cameras = test::GamePlayTest;

Ref<ChaseCam> Rig() { return scene::FindComponent<ChaseCam>(); }

// How far the rig trails the anchor that it chases.
float Lag(const ChaseCam& rig) { return glm::distance(rig.transform().position(), rig.MoveTo->position()); }

// At 540x960, left of the store's window a third of the way down: sky there, and black if nothing stood behind it.
bool IsBrightBesideTheWindow() {
  const Color32 pixel = drawing::Capture().at(5, 660);
  return pixel.r + pixel.g + pixel.b > 300;
}

TEST_F(Cameras, TheFieldIsDrawnOnlyBehindThePagesThroughWhichItShows) {
  LaunchToMenu({"--size", "540x960"});
  const struct {
    std::string button, page;
    bool fieldShows;
  } visits[] = {
      {"#OpenStore", "Store", false},
      {"#OpenShop", "Shop", true},
      {"#OpenStatistics", "Statistics", true},
      {"#OpenOptions", "Options", true},
  };
  for (const auto& visit : visits) {
    SCOPED_TRACE(visit.page);
    Tap(visit.button);
    EXPECT_EQ(Get("GameModeTransitionEffect.effectCam.enabled"), visit.fieldShows);
    // A page that takes the field's place covers it from the first frame of its fade on, so no frame goes dark.
    while (isBusy()) {
      if (!visit.fieldShows) EXPECT_TRUE(IsBrightBesideTheWindow());
      Step();
    }
    EXPECT_EQ(page(), visit.page);

    Tap("#Back");
    EXPECT_EQ(Get("GameModeTransitionEffect.effectCam.enabled"), true);
    AwaitPage("Menu");
  }
}

TEST_F(Cameras, EachRoadStartsWithItsRigOnTheHero) {
  LaunchToMenu();
  int rigs = 0;
  for (int mode = 0; mode < 7; ++mode) {
    SCOPED_TRACE(Get("LevelAssistant.curMode").dump());
    if (const Ref<ChaseCam> rig = Rig()) {
      ++rigs;
      EXPECT_LT(Lag(*rig), 0.01f);
      Step(30);
      EXPECT_LT(Lag(*rig), 0.01f) << "the menu view drifts";
    }
    PressKey("Right");
    AwaitPage("Menu");
  }
  EXPECT_EQ(rigs, 4);
}

TEST_F(Cameras, TheRigChasesTheHeroAndANewLevelBringsANewOneOnTheHero) {
  LaunchToMenu();
  StartRun();
  const Ref<ChaseCam> rig = Rig();
  ASSERT_TRUE(rig);
  const Transform& gameCamera = LevelManager::current->fieldComera->transform();
  // The hero steps up to the next target at the strike after a kill.
  StrikeSafely();
  const float start = gameCamera.position().z;

  Tap(safeSide() == "Right" ? "#Right" : "#Left");
  EXPECT_GT(Lag(*rig), 5) << "the rig jumped with the hero";
  StepSeconds(1);
  EXPECT_LT(Lag(*rig), 0.1f);
  EXPECT_NEAR(gameCamera.position().z - start, 15, 0.1f);

  PlayToLine(6);
  StrikeUntilDead();
  FinishRun();
  EXPECT_FALSE(rig);
  ASSERT_TRUE(Rig());
  EXPECT_LT(Lag(*Rig()), 0.01f);
  EXPECT_EQ(Get("GameModeTransitionEffect.effectCam.enabled"), true);
}

}  // namespace
