/*
 * Runs the cloud save and the cloud load as routines that share one opened snapshot and one busy
 * flag. Both start from a public method that refuses a second request and demands a sign-in, show
 * the page "Progress", and open the saved game through IOpen, which leaves snapshot_ null on
 * failure. A save then writes the profile and commits it; a load replaces the profile, makes the
 * managers read it again and loads the level. Every way out passes through IFinish, which clears
 * the busy flag, so a new exit has to do the same.
 */
#include "game/services/game_services/google_saved_game.h"

#include <cstdint>
#include <utility>

#include "framework/devtools/debug_panel.h"
#include "framework/ui/pages/ui_assistant.h"
#include "game/gameplay/modes/level_assistant.h"
#include "game/gameplay/player/character_manager.h"
#include "game/gameplay/run/score_manager.h"
#include "game/meta/missions/mission_manager.h"
#include "game/meta/profile/current_user.h"
#include "game/meta/profile/item_counter.h"
#include "game/meta/profile/user_utils.h"
#include "game/services/game_services/my_google_manager.h"
#include "game/services/leaderboards/ranking_system.h"
#include "platform/base/log.h"
#include "platform/content/type.h"
#include "platform/data/utf8.h"
#include "platform/plugins/game_services.h"
#include "platform/system/date.h"

namespace {

using game_services::SnapshotMetadata;

// Added to the progress of the snapshot being replaced, so a saved game at 30 is committed with
// 40.
constexpr std::int64_t kProgressPerSave = 10;
constexpr float kLoadedSignalSeconds = 0.5f;
constexpr float kSettleSeconds = 0.1f;

game_services::Client& services() { return game_services::client(); }

// Whether the player may go ahead; otherwise a sign-in starts.
bool RequireSignIn() {
  const Ref<MyGoogleManager> account = MyGoogleManager::Instance();
  if (account->IsLogIn()) return true;
  account->SignInFlow();
  return false;
}

// Every manager that keeps a copy of the profile reads it again, so that none writes the old one's over it.
void ReadProfileAgain() {
  // A manager that is not present is passed over, so a load works whichever of them exist.
  if (const Ref<ScoreManager> scores = ScoreManager::Instance()) scores->LoadRecords();
  if (const Ref<MissionManager> missions = MissionManager::Instance()) missions->LoadProgress();
  if (const Ref<RankingSystem> ranks = RankingSystem::Instance()) ranks->LoadData();
  if (const Ref<CharacterManager> outfit = CharacterManager::Instance()) outfit->Reload();
  if (const Ref<LevelAssistant> modes = LevelAssistant::Instance()) modes->LoadModes();
}

}  // namespace

void GoogleSavedGame::Describe(Type<GoogleSavedGame>& type) {
  type.Base<Component>()
      .Field("FileName", &GoogleSavedGame::FileName)
      .State("isProcessing", &GoogleSavedGame::isProcessing)
      .Action("SaveGame", &GoogleSavedGame::SaveGame)
      .Action("LoadGame", &GoogleSavedGame::LoadGame);
}

void GoogleSavedGame::Start() {
  using Ondrix::DebugTools::DebugPanel;
  DebugPanel::AddDelegate("Show Save Game", {this, &GoogleSavedGame::Show});
  DebugPanel::AddDelegate("LoadSnapShot", {this, &GoogleSavedGame::LoadSnapShot});
}

void GoogleSavedGame::SaveGame() {
  // The busy flag is tested first, so a press during a running flow does not start a sign-in
  // either.
  if (!isProcessing && RequireSignIn()) StartRoutine(ISaveGame());
}

void GoogleSavedGame::LoadGame() {
  if (!isProcessing && RequireSignIn()) StartRoutine(ILoadGame());
}

Routine GoogleSavedGame::IOpen() {
  // Dropped before asking, so that a failed open is seen as null and not mistaken for an earlier
  // snapshot.
  snapshot_.reset();
  const Latch answered;
  const auto onOpened = [this, answered](game_services::OpenResult result) {
    // A conflict counts as a failure here, even though a policy for conflicts is passed with the
    // request.
    if (result.succeeded && !result.isConflict) snapshot_ = std::move(result.snapshot);
    // Opened on failure too, or the flow would wait forever with isProcessing still set.
    answered.Open();
  };
  services().Open(FileName, true, game_services::ConflictPolicy::LastKnownGood, {this, onOpened});
  co_yield answered;
}

Routine GoogleSavedGame::IFinish(std::string page) {
  co_yield CPanel::WaitUntilStill();
  isProcessing = UIAssistant::ProtectPreviousPage = false;
  UIAssistant::Instance()->ShowPage(page);
}

Routine GoogleSavedGame::ISaveGame() {
  // Set before the first wait, so a request that arrives while panels are still moving is already
  // refused.
  isProcessing = UIAssistant::ProtectPreviousPage = true;
  co_yield CPanel::WaitUntilStill();
  UIAssistant::Instance()->ShowPage("Progress");
  co_yield IOpen();
  // Nothing was saved, and the player must not be told otherwise.
  if (!snapshot_) {
    co_yield IFinish("Error");
    co_return;
  }

  // A reference into the open snapshot. What is needed from it is copied into the change before
  // the snapshot is given away below.
  const SnapshotMetadata& previous = snapshot_->metadata();
  const game_services::MetadataChange change{
      .description = date::now().ToShortDate(),
      .progressValue = previous.progressValue + kProgressPerSave,
      .playedTime = previous.playedTime + static_cast<std::int64_t>(date::secondsSinceStartup() * 1000),
  };
  snapshot_->Write(UserUtils::GetGameData());

  // Two signals, because an answer is not yet a success: answered ends the wait, and committed
  // chooses the final page. On success committed opens first, so it is already set when the
  // routine goes on.
  const Latch answered, committed;
  const auto onCommitted = [this, answered, committed](std::optional<SnapshotMetadata> metadata) {
    if (metadata) {
      committed.Open();
      PrintMeta(*metadata);
    }
    answered.Open();
  };
  // The exchange hands the snapshot over and leaves the member null, so that nothing here can use
  // it after it is closed.
  services().CommitAndClose(std::exchange(snapshot_, nullptr), change, {this, onCommitted});
  co_yield answered;
  co_yield IFinish(committed.isOpen() ? "SaveGameComplete" : "Error");
}

Routine GoogleSavedGame::ILoadGame() {
  isProcessing = UIAssistant::ProtectPreviousPage = true;
  co_yield CPanel::WaitUntilStill();
  UIAssistant::Instance()->ShowPage("Progress");
  co_yield IOpen();
  // Left open: a load changes nothing in the cloud. Read as UTF-8, where a byte that is none stands for U+FFFD.
  const std::string text = snapshot_ ? utf8::Encode(utf8::Decode(snapshot_->Read())) : "";
  snapshot_.reset();
  // A text that is no profile leaves the profile as it was, so it fails like an empty one.
  std::string whyNot;
  // An empty text covers both a failed open and a saved game without content. It never reaches
  // SetGameData and gives no warning.
  if (text.empty() || !UserUtils::SetGameData(text, &whyNot)) {
    if (!text.empty()) {
      log::Warning(
          Format("The saved game '{0}' holds no profile ({1}); the profile stays as it was.", FileName, whyNot));
    }
    co_yield IFinish("Menu");
    co_return;
  }
  // Runs only after the profile was replaced, and before the level starts, so that the level meets
  // managers with the new data.
  ReadProfileAgain();

  co_yield CPanel::WaitUntilStill();
  UIAssistant::Instance()->ShowPage("Loading");
  UIAssistant::Instance()->FreezPanel("Loading", true);
  co_yield CPanel::WaitUntilStill();
  if (const Ref<LevelAssistant> modes = LevelAssistant::Instance()) {
    // Read after the replacement, so it is the last level of the loaded profile.
    co_yield modes->ILoadLevel(CurrentUser::Instance()->lastlevelIndex);
  }

  OnGameDataLoad(true);
  co_yield WaitForSeconds(kLoadedSignalSeconds);
  OnGameDataLoad(false);
  // The counters refresh 0.6 seconds after the signal went up: 0.5 until it falls, then another
  // 0.1.
  co_yield WaitForSeconds(kSettleSeconds);
  ItemCounter::RefreshAll();
  // The freeze is lifted before IFinish has to replace this page with the closing one.
  UIAssistant::Instance()->FreezPanel("Loading", false);
  co_yield IFinish("LoadGameComplete");
}

void GoogleSavedGame::Show() { services().ShowSnapshots("Hello World!", {}); }

// The list is asked for and not used.
void GoogleSavedGame::LoadSnapShot() { services().LoadSnapshots({}); }

void GoogleSavedGame::PrintMeta(const SnapshotMetadata& /*metadata*/) {}
