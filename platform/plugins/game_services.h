#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/callback.h"
#include "platform/system/date.h"

// The game-services plug-in: an account, saved games in the cloud, leaderboards and achievements. Every callback comes
// at the start of a later frame.
namespace platform::game_services {

struct SnapshotMetadata {
  std::string name;
  std::string description;
  // The game's own measure of progress, and the time played, in milliseconds.
  std::int64_t progressValue = 0;
  std::int64_t playedTime = 0;
  // UTC.
  DateTime lastModified;
};

// What a commit changes of the metadata; what is empty stays.
struct MetadataChange {
  std::optional<std::string> description;
  std::optional<std::int64_t> progressValue;
  std::optional<std::int64_t> playedTime;
};

// An opened saved game. Writing changes nothing in the cloud until it is committed.
class Snapshot {
 public:
  Snapshot(SnapshotMetadata metadata, std::string bytes) : metadata_(std::move(metadata)), bytes_(std::move(bytes)) {}

  const SnapshotMetadata& metadata() const { return metadata_; }
  const std::string& Read() const { return bytes_; }
  void Write(std::string bytes) { bytes_ = std::move(bytes); }

 private:
  SnapshotMetadata metadata_;
  std::string bytes_;
};

enum class ConflictPolicy { LastKnownGood, MostRecentlyModified };

struct OpenResult {
  bool succeeded = false;
  // Two devices changed the snapshot at once, and the policy could not settle it.
  bool isConflict = false;
  // Only when it succeeded without a conflict.
  std::shared_ptr<Snapshot> snapshot;
};

// The player's entry on a board.
struct BoardScore {
  // 1 for the best; 0 while the player has no score there.
  std::int64_t rank = 0;
  std::string displayScore;
  std::int64_t rawScore = 0;
};

class Client {
 public:
  virtual ~Client() = default;

  // 0 when the services can be used; otherwise `MakeAvailable` may help.
  virtual int IsAvailable() const = 0;
  virtual void MakeAvailable(Callback<bool> onAnswer) = 0;

  // The account that signed in on this device last, and has not signed out since; empty when there is none.
  virtual std::optional<std::string> lastSignedInAccount() const = 0;
  // Silently signs in the account that did last; fails when there is none.
  virtual void SignInSilently(Callback<bool> onAnswer) = 0;
  // Asks the player.
  virtual void SignIn(Callback<bool> onAnswer) = 0;
  virtual void SignOut(Callback<> onDone) = 0;
  // Also forgets that the account ever signed in here.
  virtual void RevokeAccess(Callback<> onDone) = 0;
  virtual bool isSignedIn() const = 0;

  // The operations below fail while no one is signed in.
  virtual void Open(const std::string& name, bool createIfMissing, ConflictPolicy policy,
                    Callback<OpenResult> onOpened) = 0;
  // The metadata of what was committed, or empty when the commit failed.
  virtual void CommitAndClose(std::shared_ptr<Snapshot> snapshot, const MetadataChange& change,
                              Callback<std::optional<SnapshotMetadata>> onCommitted) = 0;
  // Every saved game, or empty when they could not be listed.
  virtual void LoadSnapshots(Callback<std::optional<std::vector<SnapshotMetadata>>> onLoaded) = 0;

  // A board keeps the best score that each player submitted. Tells whether the score was taken.
  virtual void SubmitScore(const std::string& boardId, std::int64_t score, const std::string& tag,
                           Callback<bool> onAnswer) = 0;
  // Empty when it failed.
  virtual void LoadPlayerScore(const std::string& boardId, Callback<std::optional<BoardScore>> onLoaded) = 0;
  // The name that the leaderboards screen shows for a board, asked each time so that it follows the language. The
  // screen lists the named boards in the order they were named, before any other.
  virtual void NameBoard(const std::string& boardId, std::function<std::string()> title) = 0;

  // The plug-in's own screens. Each callback comes when the player has left the screen, or with false at once when
  // it could not be shown.
  virtual void ShowSnapshots(const std::string& title, Callback<bool> onClosed) = 0;
  virtual void ShowLeaderboards(Callback<bool> onClosed) = 0;
  virtual void ShowAchievements(Callback<bool> onClosed) = 0;
};

// Lives as long as the process. It keeps one local account, and keeps its saved games and boards as files under the
// setting `cloudDir`, which several data folders may share. It sends nothing anywhere.
Client& client();

}  // namespace platform::game_services
