/*
 * Plays the game in windows of several shapes and measures what its cameras show: when the field
 * stays drawn behind a menu page, how closely the rig follows its anchor, and how big the hero and
 * the targets look. Sizes come from projecting renderer boxes through a chosen camera, so two
 * cameras or two window shapes can be compared in pixels; just the fade test reads the picture
 * itself. The helpers look up the rig and the target at each call, because a run replaces both.
 */
#include <string>

#include "game/gameplay/cameras/camera_rigs.h"
#include "game/gameplay/cameras/game_mode_transition_effect.h"
#include "game/gameplay/level/level_manager.h"
#include "game/gameplay/modes/level_assistant.h"
#include "game/gameplay/player/my_player.h"
#include "game/gameplay/player/player_body.h"
#include "game/gameplay/targets/field_object.h"
#include "platform/base/enums.h"
#include "platform/data/format.h"
#include "platform/render/bitmap.h"
#include "platform/render/camera.h"
#include "platform/render/drawing.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/scene/scene.h"
#include "tests/play/game_play_test.h"

namespace {

using Cameras = test::GamePlayTest;

// Empty where the current level has no such rig, so callers test it before they use it.
Ref<ChaseCam> Rig() { return scene::FindComponent<ChaseCam>(); }

// How far the rig trails the anchor that it chases.
float Lag(const ChaseCam& rig) { return glm::distance(rig.transform().position(), rig.MoveTo->position()); }

// At 540x960, left of the store's window a third of the way down: sky there, and black if nothing stood behind it.
bool IsBrightBesideTheWindow() {
  // Summing the channels accepts a bright colour of whatever hue, while black gives 0.
  const Color32 pixel = drawing::Capture().at(5, 660);
  return pixel.r + pixel.g + pixel.b > 300;
}

// The pixels that an object's boxes cover on the screen, through that camera.
Rect OnScreen(const Camera& camera, SceneObject& object) {
  // The limits start inside out, so the first projected corner replaces both of them.
  Vector2 low(1e9f), high(-1e9f);
  for (const Ref<Renderer>& renderer : object.GetComponentsInChildren<Renderer>()) {
    const std::optional<Bounds> box = renderer->bounds();
    if (!box) continue;
    // The three bits of the number choose the far or near side on each axis: corner 5, binary 101,
    // takes max x, min y and max z. All eight are needed, since a turned camera can put a
    // different corner at each edge of the picture.
    for (int corner = 0; corner < 8; ++corner) {
      const Vector3 point(corner & 1 ? box->max.x : box->min.x, corner & 2 ? box->max.y : box->min.y,
                          corner & 4 ? box->max.z : box->min.z);
      const Vector2 pixel(camera.WorldToScreenPoint(point));
      low = glm::min(low, pixel);
      high = glm::max(high, pixel);
    }
  }
  return Rect::FromCorners(low, high);
}

bool IsOnScreen(const Rect& seen) {
  return seen.x >= 0 && seen.y >= 0 && seen.max().x <= screen::width() && seen.max().y <= screen::height();
}

SceneObject& NextTarget() { return LevelManager::current->curtarget->object(); }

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
    // Read right after the tap, before the fade has run: the camera switches as the page change
    // begins, and on the way back it is on again before the menu has arrived.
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
  // Each round ends by moving on to the next mode, so seven rounds cover seven modes. The count
  // after the loop keeps the test from passing when no rig is found at all.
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
  // Taken after the first strike, so the step measured below is the one that the next strike
  // causes.
  const float start = gameCamera.position().z;

  Tap(safeSide() == "Right" ? "#Right" : "#Left");
  EXPECT_GT(Lag(*rig), 5) << "the rig jumped with the hero";
  StepSeconds(1);
  EXPECT_LT(Lag(*rig), 0.1f);
  EXPECT_NEAR(gameCamera.position().z - start, 15, 0.1f);

  PlayToLine(6);
  StrikeUntilDead();
  FinishRun();
  // The old reference reads false once its component is destroyed, though nobody assigned it;
  // Rig() then has to find a different one.
  EXPECT_FALSE(rig);
  ASSERT_TRUE(Rig());
  EXPECT_LT(Lag(*Rig()), 0.01f);
  EXPECT_EQ(Get("GameModeTransitionEffect.effectCam.enabled"), true);
}

// The view's shape changes with the window's, mid-run too, and the same frame shows it.
class WideWindow : public test::GamePlayTest, public testing::WithParamInterface<LevelType> {};

TEST_P(WideWindow, ShowsTheHeroAndThreeLinesAheadAboutAsBigAgainstItsShortSideAsATallOne) {
  LaunchToMenu({"--size", "540x960"});
  const Ref<LevelAssistant> menu = LevelAssistant::Instance();
  while (menu->curMode() != GetParam()) Tap("LevelAssistant.nextBtn");
  // A locked mode is bought as a player would buy it, with exactly its price in its own currency.
  // The search result is used unchecked, so each tested type needs an entry in the list.
  if (!menu->IsOpen(GetParam())) {
    const auto& price = *std::ranges::find(menu->lModeInfo, GetParam(), &LevelAssistant::ModeInfo::levelType);
    Do(Format("give {0} {1}", static_cast<int>(price.costType), price.cost));
    Tap("LevelAssistant.buyModeBtn");
  }
  StartRun();
  PlayToLine(4);

  const Camera& camera = *LevelManager::current->fieldComera;
  // Height as a share of the short side. A target 135 pixels high gives 0.25 here, so at 1280x720
  // it has to be higher than 0.7 * 0.25 * 720 = 126 pixels.
  const float tall = OnScreen(camera, NextTarget()).height / 540;
  for (const auto [width, height] : {std::pair(1280, 720), std::pair(1920, 1080), std::pair(960, 960)}) {
    SCOPED_TRACE(testing::Message() << width << "x" << height);
    screen::SetResolution(width, height);
    EXPECT_GT(OnScreen(camera, NextTarget()).height / std::min(width, height), 0.7f * tall);
    EXPECT_TRUE(IsOnScreen(OnScreen(camera, MyPlayer::Instance()->pBody->object()))) << "the hero";
    // Stops the test here if it fails, because the loop below indexes three entries.
    ASSERT_GE(LevelManager::current->lSpawnedFieldObject.size(), 3u);
    for (int ahead = 0; ahead < 3; ++ahead) {
      EXPECT_TRUE(IsOnScreen(OnScreen(camera, LevelManager::current->lSpawnedFieldObject[ahead]->object())))
          << ahead + 1 << " lines ahead";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryMode, WideWindow,
                         testing::Values(LevelType::Straight, LevelType::ZigZag, LevelType::Dungeon, LevelType::Tower,
                                         LevelType::StraightB, LevelType::ZigZagB, LevelType::DungeonB),
                         [](const auto& mode) { return std::string(EnumName(mode.param)); });

TEST_F(Cameras, InAWideWindowTheMovesToAndFromTheGameCameraKeepTheNextTargetsSize) {
  LaunchToMenu({"--size", "1280x720"});
  const Ref<Camera> effectCamera = LevelManager::current->goEffect->effectCam;
  const Ref<Camera> gameCamera = LevelManager::current->fieldComera;
  Tap("LevelAssistant.startBtn");
  float before = 0;
  while (effectCamera->enabled()) {
    // Overwritten on each frame, so after the loop it holds the size from the last frame of the
    // effect camera, to compare with the first frame of the game camera.
    before = OnScreen(*effectCamera, NextTarget()).height;
    Step();
  }
  EXPECT_NEAR(OnScreen(*gameCamera, NextTarget()).height, before, 0.03f * before) << "at the start";

  // Crates take a strike from any side, so it may take a few before one kills.
  ASSERT_TRUE(StepUntil([&] {
    // Measured before the tap, since the tap may kill the hero and hand over to the effect camera.
    // The tap goes to the side opposite the safe one on purpose.
    before = OnScreen(*gameCamera, NextTarget()).height;
    if (isPlaying()) Tap(safeSide() == "Right" ? "#Left" : "#Right");
    return effectCamera->enabled();
  }));
  EXPECT_NEAR(OnScreen(*effectCamera, NextTarget()).height, before, 0.05f * before) << "at the death";
}

}  // namespace
