#pragma once

#include <string>
#include <vector>

#include "framework/core/scene_assistant.h"
#include "game/gameplay/modes/level_type.h"
#include "platform/content/template.h"

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

// Knows the chosen mode and the open ones, loads the mode's level, and runs the menu in which modes are chosen, bought
// and started.
class LevelAssistant : public SceneAssistant<LevelAssistant> {
 public:
  using LevelType = ::LevelType;

  struct ModeInfo {
    static void Describe(Type<ModeInfo>& type);

    Template monsterPreb;
    LevelType levelType = LevelType::Straight;
    ItemID costType = ItemID::coinA;
    int cost = 0;
  };

  static void Describe(Type<LevelAssistant>& type);

  // On every change of the mode, and once when it has been read from the profile.
  Event<LevelType> OnChangeLevelType;

  // Followed by a mode's name, it names the level's template.
  std::string LevelPath;
  // One for each mode.
  std::vector<ModeInfo> lModeInfo;
  // In the order of the modes. Only the current one's is shown.
  std::vector<Ref<SceneObject>> levelIndicators;
  Ref<Transform> monsterParent;
  std::vector<std::string> monsterDanceClip;
  Ref<Button> beforeBtn;
  Ref<Button> nextBtn;
  Ref<Button> startBtn;
  Ref<Button> buyModeBtn;
  Ref<Image> costType;
  Ref<Text> costLbl;
  int lastLevelIndex = 0;

  std::vector<int> openModeList;
  Ref<SceneObject> spawnedLevel;
  Ref<SceneObject> spawnedMonster;

  LevelType curMode() const { return curMode_; }
  void set_curMode(LevelType mode);
  bool IsOpen(LevelType mode) const;
  ItemID GetCurModeCoinType() const { return CoinOf(curMode_); }

  // Replaces the level by a fresh one of the current mode. It takes over from a load that is under way, whose caller
  // then hears of this one's end.
  void LoadLevel(Callback<> onFinish = {});
  bool isLoading() const { return static_cast<bool>(loading_); }
  // Reads the open modes again, for a profile that has replaced the one read at start, and tells the mode's displays.
  // The chosen mode is read at start only, so the level stays as it is.
  void LoadModes();
  // Refreshes what shows the profile, and waits a frame. The index is not used.
  Routine ILoadLevel(int levelIndex);
  // For developers: also a mode that is not open.
  void TestLoad(LevelType levelType);

  void OnLoaded() override;
  void Awake() override;
  void Start() override;

 private:
  Routine IStart();
  Routine IReplaceLevel();
  const ModeInfo& InfoOf(LevelType mode) const;
  void Open(LevelType mode);
  void ReadOpenModes();

  void CheckModeEnvir();
  void ShowMonster(Template monster);
  Routine IDance();
  void StepMode(int step);
  void StartMode();
  void BuyMode();

  LevelType curMode_ = LevelType::Straight;
  RoutineHandle loading_;
  Event<> onLevelLoaded_;
  RoutineHandle dance_;
};
