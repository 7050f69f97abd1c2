/*
 * Plays the Dungeon mode for at least 30 lines and checks after each strike that nothing in view
 * jumps when the ground is moved. Depths are measured from the camera, because positions in the
 * world may shift as long as the camera shifts with them.
 */
#include "game/gameplay/level/level_manager.h"
#include "game/gameplay/targets/chest_object.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "tests/play/game_play_test.h"
#include "tests/support/engine_test.h"

namespace {

using MovingGround = test::GamePlayTest;

TEST_F(MovingGround, NothingJumpsOnTheScreenWhenTheGroundMoves) {
  LaunchToMenu();
  for (const char* command : {"give 0 9999", "give 1 9999", "give 2 9999"}) Do(command);
  while (Get("LevelAssistant.curMode") != "Dungeon") PressKey("Right");
  Tap("LevelAssistant.buyModeBtn");
  AwaitPage("Menu");
  StartRun();

  const Ref<LevelManager> level = LevelManager::current;
  const auto depthOf = [&](const Transform& thing) {
    return thing.position().z - level->fieldComera->transform().position().z;
  };
  int chests = 0;
  int pieces = 0;
  Ref<FieldObject> struck;
  while (line() < 30 || chests == 0) {
    std::vector<std::pair<Ref<Transform>, float>> watched;
    const auto watch = [&](Transform& thing) { watched.emplace_back(thing, depthOf(thing)); };
    watch(*level->curtarget->bodyTrans);
    // At this point struck is still the target of the round before, now on its way out.
    if (struck.As<ChestObject>()) {
      watch(*struck->bodyTrans);
      ++chests;
    }
    for (const Ref<RigidBody>& piece : scene::FindComponents<RigidBody>()) {
      if (!piece->isSimulated()) continue;
      watch(piece->transform());
      ++pieces;
    }

    struck = level->curtarget;
    level->OnButtonClicked(level->SafeButton().value_or(ButtonController::ButtonType::Left));
    Step(1);
    for (const auto& [thing, depth] : watched) {
      // A thing that was hidden during the frame may stand anywhere, so it is not compared.
      if (thing->object().activeInHierarchy()) ASSERT_NEAR(depthOf(*thing), depth, 5) << thing->name();
    }
    Step(14);
    ASSERT_TRUE(isPlaying());
  }
  EXPECT_GT(pieces, 0);
}

}  // namespace
