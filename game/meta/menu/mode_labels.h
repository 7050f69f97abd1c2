#pragma once

#include "framework/vocabulary.h"
#include "game/gameplay/modes/level_type.h"

namespace platform {
class Text;
}

// The best score of the chosen mode.
class CurModeBestScore : public Component {
 public:
  static void Describe(Type<CurModeBestScore>& type);

  Ref<Text> scoreLbl;

  void OnChangeLevelMode(LevelType type);

  void OnLoaded() override;
  void Awake() override;
  void OnEnable() override;
};

// The number of the player's level, or of the next one.
class CurLevelLbl : public Component {
 public:
  static void Describe(Type<CurLevelLbl>& type);

  Ref<Text> lbl;
  bool isNext = false;

  void OnLoaded() override;
  void OnEnable() override;
};

// Marks the menu's choice of modes; it does nothing itself.
class LevelModeSelection : public Component {
 public:
  static void Describe(Type<LevelModeSelection>& type);
};
