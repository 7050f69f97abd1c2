#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/scene_assistant.h"
#include "game/gameplay/modes/level_type.h"

// Sends each mode's best score and running total to its two boards while the player is signed in, and keeps the
// player's places on them, in the profile, with whether each number went up or down.
class RankingSystem : public SceneAssistant<RankingSystem> {
 public:
  // The player's entry on a board.
  struct Rank {
    // 1 is the best place; 0 is none.
    std::int64_t rank = 0;
    std::int64_t RawScore = 0;
    // As the board shows it.
    std::string score = "0";
  };

  // The two boards of one mode.
  struct LeaderboardInfo {
    // Of the rank number, so `Up` is a worse place.
    enum class Change { Tie = 0, Down = 1, Up = 2 };

    static void Describe(Type<LeaderboardInfo>& type);

    LevelType levelType = LevelType::Straight;
    std::string highScoreID;
    std::string runningTotalID;

    Rank bestScoreRank;
    Rank totalRank;
    std::int64_t bestRankNum = 0;
    std::int64_t totalRankNum = 0;
    Change bestChange = Change::Tie;
    Change totalChange = Change::Tie;

    // The profile's keys of the two numbers.
    std::string BestSKey() const;
    std::string TotalSKey() const;
    // Reads the numbers from the profile.
    void LoadData();
    // In memory; the profile reaches the device at its next save.
    void SetBestRank(const Rank& newRank);
    void SetTotalRank(const Rank& newRank);
  };

  static void Describe(Type<RankingSystem>& type);

  static constexpr const char* kTag = "Tag";

  std::vector<LeaderboardInfo> lInfo;
  // Requests are asked after at this pace.
  WaitForSeconds wfs{0.1f};
  bool isRetreveRutine = false;
  RoutineHandle cSubmit;
  RoutineHandle cRetriveLevel;
  // The screen opens as soon as the player has signed in.
  bool IsShowLeaderboard = false;

  // Null when the mode has no boards.
  LeaderboardInfo* GetRank(LevelType ltype);
  // A finished run: `highScore` is -1 unless it beat the mode's best. Nothing is sent unless the player is signed in
  // and no submission is under way; the next sign-in sends the best score and the total anyway.
  void SubmitScore(LevelType ltype, std::int64_t highScore, std::int64_t runningTotal);
  // Every board; the mode does not narrow it. Signs in first where needed.
  void ShowLeaderboard(LevelType ltype);
  void OpenLeaderboard(LevelType ltype);
  void OnCbangeLogin(bool isLogIn);
  // Every entry reads its numbers again, as after a change of profile.
  void LoadData();

  void Start() override;

 private:
  struct Answer;

  Routine ISubmitAll();
  Routine ISubmit(LevelType ltype, std::int64_t highScore, std::int64_t runningTotal);
  Routine IRetrieveLevel(LevelType ltype, std::int64_t highScore, std::int64_t runningTotal);
  Routine IRetrieveAll();
  // The mode panel shows what is known by now.
  void EndFetch();
  // Both wait for the answer.
  Routine ISend(std::string boardId, std::int64_t score);
  Routine IFetch(std::string boardId, std::shared_ptr<Answer> answer);
};
