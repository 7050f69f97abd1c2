#pragma once

#include <cstdint>
#include <vector>

#include "framework/vocabulary.h"
#include "game/gameplay/modes/level_type.h"
#include "game/gameplay/targets/field_object_type.h"

// One target of a ladder, and what claiming it pays.
struct MissionScore {
  static void Describe(Type<MissionScore>& type);

  std::int64_t targetScore = 0;
  // The manager gives the mode ladders their mode's coin.
  ItemID rewardType = ItemID::Diamond;
  int rewardCount = 0;
};

// Rising targets that are claimed one after the other. The ladders belong to the `MissionManager`.
class MissionLadder {
 public:
  using MissionScore = ::MissionScore;

  static void Describe(Type<MissionLadder>& type);

  virtual ~MissionLadder() = default;

  std::vector<MissionScore> lTarget;
  // Its place in the manager's list.
  int index = 0;
  // How many targets were claimed.
  int dataIndex = 0;

  void Set(int listIndex, int claimed);
  // Null once the ladder is complete.
  const MissionScore* GetCurMissionScore() const;
  // Moves on and writes the profile to the device. Credit the reward first, so that one write holds both.
  void CompleteMission();

 private:
  virtual void SaveProgress() const = 0;
};

// Scores to reach in one run.
class MissionInfo : public MissionLadder {
 public:
  static void Describe(Type<MissionInfo>& type);

  LevelType levelType = LevelType::Straight;

 private:
  void SaveProgress() const override;
};

// A ladder over a count that grows from run to run.
class StatisticsMission : public MissionLadder {
 public:
  virtual std::int64_t count() const = 0;
  bool canClaim() const;
};

class RunningTotalMissionInfo : public StatisticsMission {
 public:
  static void Describe(Type<RunningTotalMissionInfo>& type);

  LevelType levelType = LevelType::Straight;

  std::int64_t count() const override;

 private:
  void SaveProgress() const override;
};

class MonsterKillMission : public StatisticsMission {
 public:
  static void Describe(Type<MonsterKillMission>& type);

  FieldObjectType type = FieldObjectType::Box;

  std::int64_t count() const override;

 private:
  void SaveProgress() const override;
};
