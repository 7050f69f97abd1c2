/*
 * Checks that components sit where a player would meet them in the scenes and templates of the
 * game. A table gives a source, a type and the end of an object path; the test walks it twice,
 * first loading the two scenes and searching their objects, then loading the remaining sources as
 * templates. Both passes share one search, which gathers the paths of the objects that carry a
 * type, and then look for a path with the right ending. A new row for a known scene or a template
 * needs no further code.
 */
#include <string>
#include <vector>

#include "platform/content/scene_loader.h"
#include "platform/content/template.h"
#include "platform/content/type_info.h"
#include "platform/scene/scene.h"
#include "tests/play/game_play_test.h"

namespace platform {
namespace {

// Where a player meets a component: in a scene ("Game", "Title") or in a template that a scene copies
// ("Levels/Straight"), on an object whose path ends with `where`. A type is its last word, or its full name where two
// namespaces hold one of that name ("::ContentSound" for the one outside any).
struct Placement {
  // The test loads "Title" and "Game" as scenes and hands any other value to Template::Load, so a
  // third scene would have to be added to both of its loops.
  const char* source;
  const char* type;
  const char* where;
};

const std::vector<Placement>& Placements() {
  static const std::vector<Placement> placements = {
      // The run.
      {"Game", "ButtonController", "Field/LeftAndRight/Left"},
      {"Game", "PlayerHandControl", "UI/Field"},
      {"Game", "FieldTargetFollowUI", "Boosts/PowerUpBar"},
      {"Game", "FieldTargetFollowUI", "Boosts/ShieldBar"},

      // The menu and its windows.
      {"Game", "MapGroupIndicator", "Menu/Column/LevelMap/Map"},
      {"Game", "CurLevelLbl", "Menu/Column/LevelMap/Level/Number"},
      {"Game", "CurModeBestScore", "Menu/Column/ModeInfo/Plate/Best/Value"},
      {"Game", "CurPartIcon", "Menu/Column/MenuButtons/OpenStore/Icon"},
      {"Game", "TimeUnknownNotice", "Menu/Column/DailyReward"},
      {"Game", "DummyCharacterContainer", "Loading/Stranger"},
      {"Windows/DailyReward", "SpwnCurPlayerCharacter", "Reveal/Window/Hero"},

      // Labels, masks and what keeps them fresh.
      {"Plugins/TestAdTag", "LabelFormat", "Label"},
      {"Plugins/BannerAd", "LabelFormat", "Strip/Slogan"},
      {"Plugins/InterstitialAd", "LabelFormat", "AdSkip/Label"},
      {"Plugins/RewardedAd", "LabelFormat", "Note"},
      {"Plugins/StoreDialog", "LabelFormat", "StoreConfirm/Label"},
      {"Plugins/ServicesScreen", "LabelFormat", "ServicesClose/Label"},
      {"Plugins/ShareNotice", "LabelFormat", "Toast/Message"},

      // Buttons, panels and hints.
      {"Game", "Ondrix::ContentAnimator", "MenuButtons/OpenOptions"},
      {"Game", "Ondrix::ContentSound", "MenuButtons/OpenOptions"},
      {"Game", "Ondrix::ContentAnimator", "Switches/SoundSwitch"},
      {"Game", "Ondrix::ContentSound", "Switches/SoundSwitch"},
      {"Game", "Ondrix::ContentAnimator", "Switches/VibrationSwitch"},
      {"Game", "Ondrix::ContentSound", "Switches/VibrationSwitch"},
      {"Game", "DelayAnimation", "Options/Fit/Window"},
      {"Game", "AutoHide", "UI/RunCoins"},
      {"Effects/FlyingCoin", "::ContentSound", "FlyingCoin"},

      // Scenery.
      {"Levels/Straight", "RandomMove", "Start/Clearing/Clouds"},
      {"Levels/ZigZag", "RandomMove", "Start/Cove/Clouds"},
      {"Levels/Tower", "RandomMove", "Sky/FarBalloon/Drift"},
      {"Levels/ZigZagB", "Rulemovement", "Start/Bank/Sun"},
      {"Levels/Dungeon", "RandomGround", "Anchor0/Place/Floor/Left/Row"},
      {"Levels/DungeonB", "MyGrid", "Anchor16/Place/Floor/Right/Row"},
      {"Scenery/Pond", "RandomSpawnCharacter", "Pond"},
      {"Scenery/Windmill", "TransformContrainLookUp", "Windmill/Head"},
      {"Levels/Tower", "AutoSpawnItem", "Ring/Flags"},
      {"Scenery/TowerFlag", "FixedRotation", "TowerFlag/Pole"},
      {"Levels/Tower", "MakeCurveTrans", "Sky/Clouds"},
      {"Levels/Tower", "MyConnectGroup", "Sky/Routes"},
      {"Levels/Tower", "MySplineConnectSelector", "Sky/Routes"},
      {"Levels/Tower", "MySplineConnectItem", "Routes/Low/End"},
      {"Levels/Tower", "SplineFollower", "Sky/Balloon"},

      // Cameras.
      {"Levels/Straight", "ChaseCam", "Cameras"},

      // Developer tools.
      {"Title", "Profiler", "Profiling"},
      {"Game", "Button", "Inhouse/Window/Links/StudioPrivacy"},
  };
  return placements;
}

// The sizes are compared first because the subtraction would wrap around for a text shorter than
// `end`, and compare would throw. The match is on characters, not on whole path steps.
bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The paths of the objects under `root` that carry a component of that type.
std::vector<std::string> Carriers(SceneObject& root, std::string_view type) {
  std::vector<std::string> paths;
  // Inactive objects are searched as well, so a window that is closed at the moment still counts.
  root.Visit(Inactive::Include, [&](SceneObject& object) {
    for (const Ref<Component>& component : object.GetComponents<Component>()) {
      const TypeInfo& info = component->type();
      // A type with "::" in it is compared with the full name, with and without a leading "::";
      // any other is compared with the last word. So "::ContentSound" matches the full name
      // "ContentSound" but not "Ondrix::ContentSound", while a bare "ContentSound" would accept
      // both.
      const bool isFull = type.find("::") != std::string_view::npos;
      if (isFull ? "::" + info.fullName() == type || info.fullName() == type : info.name() == type) {
        // An object with two matching components is listed twice, which makes no difference to a
        // search for any match.
        paths.push_back(object.Path());
      }
    }
  });
  return paths;
}

std::vector<std::string> CarriersInScene(std::string_view type) {
  std::vector<std::string> paths;
  // Covers the roots present at the time of the call, so the scene has to be loaded first.
  for (const Ref<Transform> root : scene::roots()) {
    for (std::string& path : Carriers(root->object(), type)) paths.push_back(std::move(path));
  }
  return paths;
}

bool AnyEndsWith(const std::vector<std::string>& paths, const std::string& where) {
  for (const std::string& path : paths) {
    if (EndsWith(path, where)) return true;
  }
  return false;
}

using ShippedScenes = test::GamePlayTest;

TEST_F(ShippedScenes, HoldEveryComponentWhereAPlayerMeetsIt) {
  Launch();
  // One scene is loaded at a time and the table is filtered for it. EXPECT rather than ASSERT lets
  // a single run name every misplaced component.
  for (const std::string scene : {"Title", "Game"}) {
    scenes::LoadNow(scene);
    for (const Placement& placement : Placements()) {
      if (placement.source != scene) continue;
      const std::vector<std::string> paths = CarriersInScene(placement.type);
      EXPECT_TRUE(AnyEndsWith(paths, placement.where)) << placement.type << " is not on " << placement.where
                                                       << " in the scene " << scene << testing::PrintToString(paths);
    }
  }
  for (const Placement& placement : Placements()) {
    // The conversion to std::string is needed: == between two char pointers would compare
    // addresses. In the loop above `scene` is already a string.
    if (std::string(placement.source) == "Title" || std::string(placement.source) == "Game") continue;
    const std::vector<std::string> paths = Carriers(*Template::Load(placement.source), placement.type);
    EXPECT_TRUE(AnyEndsWith(paths, placement.where)) << placement.type << " is not on " << placement.where << " in "
                                                     << placement.source << testing::PrintToString(paths);
  }
}

}  // namespace
}  // namespace platform
