/*
 * Sends scores to the boards and reads the player's places back, in routines that wait for the
 * services' answers. A sign-in starts ISubmitAll, which sends every mode and then starts
 * IRetrieveAll; a finished run goes through SubmitScore and ISubmit to IRetrieveLevel, for its own
 * mode alone. Fetched places land in lInfo through SetBestRank and SetTotalRank, which also write
 * the profile. isRetreveRutine marks a fetch under way and keeps ISubmit from starting another.
 */
#include "game/services/leaderboards/ranking_system.h"

#include <algorithm>
#include <functional>
#include <string>

#include "framework/devtools/debug_panel.h"
#include "framework/ui/localization/localization_assistant.h"
#include "game/gameplay/modes/level_assistant.h"
#include "game/gameplay/run/score_manager.h"
#include "game/meta/menu/cur_mode_info.h"
#include "game/meta/profile/current_user.h"
#include "game/services/game_services/my_google_manager.h"
#include "platform/base/enums.h"
#include "platform/content/type.h"
#include "platform/data/format.h"
#include "platform/plugins/game_services.h"

namespace {

using Info = RankingSystem::LeaderboardInfo;
using Change = Info::Change;

constexpr float kFirstRetrySeconds = 20;
constexpr float kRetryGrowthSeconds = 3;
// The fourth failure in a row gives up.
constexpr int kMaxFailures = 3;

game_services::Client& services() { return game_services::client(); }

bool IsSignedIn() {
  const Ref<MyGoogleManager> account = MyGoogleManager::Instance();
  return account && account->IsLogIn();
}

// The menu's name of the mode over the caption of the board's record, as the menu shows them.
std::function<std::string()> BoardTitle(LevelType levelType, std::string caption) {
  // The texts are looked up at each call and not here, so the title follows the language in force
  // when it is asked for. Without a LocalizationAssistant it is empty.
  return [levelType, caption = std::move(caption)]() -> std::string {
    const Ref<LocalizationAssistant> texts = LocalizationAssistant::Instance();
    if (!texts) return "";
    return texts->Item(Format("Mode/{0}/title", levelType)) + "\n" + texts->Item(caption);
  };
}

// Compares the numbers, not their worth: from 15 to 12 is Down, though the player has climbed
// three places.
Change Compare(std::int64_t rank, std::int64_t before) {
  if (rank > before) return Change::Up;
  return rank < before ? Change::Down : Change::Tie;
}

}  // namespace

// What a fetch brought; empty when it failed.
struct RankingSystem::Answer {
  std::optional<Rank> rank;
};

void RankingSystem::LeaderboardInfo::Describe(Type<LeaderboardInfo>& type) {
  type.Field("levelType", &Info::levelType)
      .Field("highScoreID", &Info::highScoreID)
      .Field("runningTotalID", &Info::runningTotalID)
      .State("bestRankNum", &Info::bestRankNum)
      .State("totalRankNum", &Info::totalRankNum)
      .State("bestChange", &Info::bestChange)
      .State("totalChange", &Info::totalChange);
}

// The enumerator's name ends the key, so renaming a level type would leave the places saved under
// the old name unread.
std::string RankingSystem::LeaderboardInfo::BestSKey() const { return "LeaderBoardBest" + EnumName(levelType); }
std::string RankingSystem::LeaderboardInfo::TotalSKey() const { return "LeaderBoardTotal" + EnumName(levelType); }

void RankingSystem::LeaderboardInfo::LoadData() {
  bestRankNum = CurrentUser::Instance()->GetLongValue(BestSKey());
  totalRankNum = CurrentUser::Instance()->GetLongValue(TotalSKey());
  // The profile holds the rank number alone, so RawScore and score stand at their defaults until a
  // fetch fills them.
  bestScoreRank = {.rank = bestRankNum};
  totalRank = {.rank = totalRankNum};
  bestChange = totalChange = Change::Tie;
}

void RankingSystem::LeaderboardInfo::SetBestRank(const Rank& newRank) {
  // Compared first, since the next line overwrites the place it is measured against.
  bestChange = Compare(newRank.rank, bestScoreRank.rank);
  bestScoreRank = newRank;
  bestRankNum = newRank.rank;
  CurrentUser::Instance()->SetLongValue(BestSKey(), bestRankNum);
}

void RankingSystem::LeaderboardInfo::SetTotalRank(const Rank& newRank) {
  totalChange = Compare(newRank.rank, totalRank.rank);
  totalRank = newRank;
  totalRankNum = newRank.rank;
  CurrentUser::Instance()->SetLongValue(TotalSKey(), totalRankNum);
}

void RankingSystem::Describe(Type<RankingSystem>& type) {
  type.Base<Component>()
      .Field("lInfo", &RankingSystem::lInfo)
      .State("isRetreveRutine", &RankingSystem::isRetreveRutine)
      .State("IsShowLeaderboard", &RankingSystem::IsShowLeaderboard)
      .Action("ShowLeaderboard", &RankingSystem::ShowLeaderboard);
}

void RankingSystem::Start() {
  using Ondrix::DebugTools::DebugPanel;
  DebugPanel::AddDelegate("Show Leaderboard", {this, [this] { ShowLeaderboard(LevelType::Straight); }});
  DebugPanel::AddDelegate("Test SubmitScore ", {this, [this] {
                                                  if (IsSignedIn())
                                                    SubmitScore(LevelAssistant::Instance()->curMode(), 10, 10);
                                                }});
  // The saved places are loaded before the sign-in handler is added, since the fetches it starts
  // compare their answers with them.
  for (LeaderboardInfo& info : lInfo) {
    info.LoadData();
    services().NameBoard(info.highScoreID, BoardTitle(info.levelType, "menu/best"));
    services().NameBoard(info.runningTotalID, BoardTitle(info.levelType, "text/Running Total"));
  }
  if (const Ref<MyGoogleManager> account = MyGoogleManager::Instance()) {
    account->OnCbangeLogin.Add(this, &RankingSystem::OnCbangeLogin);
    // The player may have signed in before this subscription, so the present state is handled once
    // by hand.
    OnCbangeLogin(account->IsLogIn());
  }
}

void RankingSystem::LoadData() {
  for (LeaderboardInfo& info : lInfo) info.LoadData();
  CurModeInfo::OnRefresh();
}

RankingSystem::LeaderboardInfo* RankingSystem::GetRank(LevelType ltype) {
  // The pointer leads into lInfo, and IRetrieveLevel holds it across its waits, so the vector must
  // not grow or shrink meanwhile.
  const auto found = std::ranges::find(lInfo, ltype, &LeaderboardInfo::levelType);
  return found != lInfo.end() ? &*found : nullptr;
}

void RankingSystem::SubmitScore(LevelType ltype, std::int64_t highScore, std::int64_t runningTotal) {
  if (IsSignedIn() && !cSubmit) cSubmit = StartRoutine(ISubmit(ltype, highScore, runningTotal));
}

void RankingSystem::ShowLeaderboard(LevelType ltype) {
  const Ref<MyGoogleManager> account = MyGoogleManager::Instance();
  if (!account) return;
  if (account->IsLogIn()) return OpenLeaderboard(ltype);
  IsShowLeaderboard = true;
  account->SignInFlow();
}

void RankingSystem::OpenLeaderboard(LevelType /*ltype*/) {
  services().ShowLeaderboards({});
  IsShowLeaderboard = false;
}

void RankingSystem::OnCbangeLogin(bool isLogIn) {
  if (isLogIn) {
    if (IsShowLeaderboard) OpenLeaderboard(LevelAssistant::Instance()->curMode());
    StartRoutine(ISubmitAll());
    return;
  }
  // A stopped routine never reaches EndFetch, so the flag is cleared here by hand. Left set, it
  // would keep ISubmit from fetching any place until some other fetch had ended.
  StopAllRoutines();
  isRetreveRutine = false;
  cSubmit = cRetriveLevel = {};
}

Routine RankingSystem::ISend(std::string boardId, std::int64_t score) {
  const Latch answered;
  // The callback's copy of the latch shares its state with this one. Its argument is ignored, so a
  // refused score ends the wait just like an accepted one and is not sent again here.
  services().SubmitScore(boardId, score, kTag, {this, [answered](bool /*isTaken*/) { answered.Open(); }});
  while (!answered.isOpen()) co_yield wfs;
}

Routine RankingSystem::IFetch(std::string boardId, std::shared_ptr<Answer> answer) {
  // The callers use one Answer for all their tries, so the last place is cleared first; otherwise
  // a failed fetch would pass for a success.
  answer->rank.reset();
  const Latch answered;
  // Shares ownership of the answer, so a reply that comes after the routine was stopped still has
  // an object to write to.
  const auto onLoaded = [answer, answered](std::optional<game_services::BoardScore> place) {
    if (place) answer->rank = Rank{.rank = place->rank, .RawScore = place->rawScore, .score = place->displayScore};
    answered.Open();
  };
  services().LoadPlayerScore(boardId, {this, onLoaded});
  while (!answered.isOpen()) co_yield wfs;
}

// After each sign-in: what was played while signed out reaches the boards too.
Routine RankingSystem::ISubmitAll() {
  for (std::size_t index = 0; index < lInfo.size(); ++index) {
    const LevelType mode = lInfo[index].levelType;
    co_yield ISend(lInfo[index].highScoreID, ScoreManager::Instance()->GetBestScore(mode));
    co_yield ISend(lInfo[index].runningTotalID, ScoreManager::Instance()->GetRunningTotal(mode));
  }
  // Started only when every score has been answered, so that the places read back can take them
  // into account.
  StartRoutine(IRetrieveAll());
}

Routine RankingSystem::ISubmit(LevelType ltype, std::int64_t highScore, std::int64_t runningTotal) {
  const LeaderboardInfo* info = GetRank(ltype);
  if (!info) co_return;
  // Each number is sent only if it is not -1: with -1 and 500, the total's board alone gets 500,
  // and only its place is fetched afterwards.
  if (highScore != -1) co_yield ISend(info->highScoreID, highScore);
  if (runningTotal != -1) co_yield ISend(info->runningTotalID, runningTotal);
  if (!isRetreveRutine && (highScore != -1 || runningTotal != -1)) {
    cRetriveLevel = StartRoutine(IRetrieveLevel(ltype, highScore, runningTotal));
  }
}

void RankingSystem::EndFetch() {
  CurModeInfo::OnRefresh();
  isRetreveRutine = false;
}

Routine RankingSystem::IRetrieveLevel(LevelType ltype, std::int64_t highScore, std::int64_t runningTotal) {
  LeaderboardInfo* info = GetRank(ltype);
  if (!info) co_return;
  int failures = 0;
  float retryDelay = kFirstRetrySeconds;
  isRetreveRutine = true;
  const auto answer = std::make_shared<Answer>();

  if (highScore != -1) {
    for (bool isFetched = false; !isFetched;) {
      co_yield IFetch(info->highScoreID, answer);
      isFetched = answer->rank.has_value();
      if (isFetched) {
        info->SetBestRank(*answer->rank);
      } else {
        // The pause grows before it is used: failed tries are followed by waits of 23, 26 and 29
        // seconds, and the fourth failure ends the routine without asking for the running total.
        retryDelay += kRetryGrowthSeconds;
        if (++failures > kMaxFailures) co_return EndFetch();
      }
      // Reached after a success as well, which puts 20 seconds between the two boards when nothing
      // failed.
      co_yield WaitForSeconds(retryDelay);
    }
  }

  if (runningTotal != -1) {
    retryDelay = kFirstRetrySeconds;
    failures = 0;
    while (true) {
      co_yield IFetch(info->runningTotalID, answer);
      if (answer->rank) {
        info->SetTotalRank(*answer->rank);
        break;
      }
      retryDelay += kRetryGrowthSeconds;
      if (++failures > kMaxFailures) break;
      co_yield WaitForSeconds(retryDelay);
    }
  }
  EndFetch();
}

// One request at a time, with long rests, so that a sign-in does not flood the boards. Failures on one mode lengthen
// the rests of the modes after it.
Routine RankingSystem::IRetrieveAll() {
  isRetreveRutine = true;
  float retryDelay = kFirstRetrySeconds;
  const auto answer = std::make_shared<Answer>();
  // With two modes and no failure the four fetches are parted by three rests of 20 seconds. A
  // board that fails four times in a row ends the whole round, so later modes keep the places they
  // had.
  for (std::size_t index = 0; index < lInfo.size(); ++index) {
    LeaderboardInfo& info = lInfo[index];
    const bool isLast = index + 1 == lInfo.size();
    int failures = 0;

    for (bool isFetched = false; !isFetched;) {
      co_yield IFetch(info.highScoreID, answer);
      isFetched = answer->rank.has_value();
      if (isFetched) {
        info.SetBestRank(*answer->rank);
      } else {
        retryDelay += kRetryGrowthSeconds;
        if (++failures > kMaxFailures) co_return EndFetch();
      }
      co_yield WaitForSeconds(retryDelay);
    }
    CurModeInfo::OnRefresh();
    failures = 0;
    // Undoes what failures of the best score added. The running total has no such reset: if it
    // fails once, the next mode's best score is followed by a rest of 23 seconds.
    retryDelay = kFirstRetrySeconds;

    // After the last mode a failed fetch is tried again at once.
    for (bool isFetched = false; !isFetched;) {
      co_yield IFetch(info.runningTotalID, answer);
      isFetched = answer->rank.has_value();
      if (isFetched) {
        info.SetTotalRank(*answer->rank);
      } else {
        retryDelay += kRetryGrowthSeconds;
        if (++failures > kMaxFailures) co_return EndFetch();
      }
      if (!isLast) co_yield WaitForSeconds(retryDelay);
    }
    CurModeInfo::OnRefresh();
  }
  isRetreveRutine = false;
}
