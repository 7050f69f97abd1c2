#pragma once

#include <cstdint>

#include "framework/core/scene_assistant.h"
#include "game/gameplay/modes/level_type.h"
#include "game/gameplay/targets/field_object_type.h"
#include "platform/base/ordered_map.h"

namespace platform {
class ClipPlayer;
class Text;
}  // namespace platform

// The score of the run, and the records in the profile: kills by kind, and each mode's best score and running total.
class ScoreManager : public SceneAssistant<ScoreManager> {
 public:
  static void Describe(Type<ScoreManager>& type);

  // Followed by the name of the kind, and of the mode.
  static constexpr const char* SaveKeyMonsterKillCount = "MCount_";
  static constexpr const char* SaveKeyBestScore = "BestScore";

  static inline Event<int> OnChangeScore;
  static inline Event<FieldObjectType> OnChangeKillCount;

  Ref<Text> countLbl;
  Ref<ClipPlayer> lblAni;

  // The run's score: its kills and its combo bonuses.
  int TotalKill = 0;

  // The run's score for a label that names it as "{@RunScore}"; 0 outside the game scene.
  static int RunScore();

  void AddKillCount(FieldObjectType otype, int addCount);
  void AddFullBarComboScore(int add);

  // These are 0 without a profile.
  static std::int64_t GetKillCount(FieldObjectType otype);
  int GetBestScore(LevelType levelType) const;
  int GetCurModeBestScore() const;
  std::int64_t GetRunningTotal(LevelType levelType) const;

  // Adds a finished run to the mode's records.
  void SetScore(LevelType levelType, int score);
  // The same for the run that just ended, whose score then starts again at 0.
  void SaveCurModeScore();
  // Reads the running totals. Needed again when the profile has been replaced.
  void LoadRecords();

  void OnLoaded() override;
  void Start() override;

 private:
  static constexpr const char* SaveKeyRunningTotal = "RunningTotal";

  void ChangeKillCount(FieldObjectType otype);
  void AddScore(int add);
  void ShowScore(int score);

  OrderedMap<LevelType, std::int64_t> lRunningTotal_;
};
