/*
 * Plays the part of an online game service with JSON files: one file for each saved game and each
 * board in the cloud folder, and one in the data folder that remembers the account. The public
 * methods of LocalClient check sign-in and names, run their file work inside Attempt or
 * AttemptWrite, which turn exceptions into empty results, and post the answer for later. Reading
 * is lenient: damaged metadata or scores are reported and left out, so that the rest stays usable.
 * The screens are filled once from the files when they open.
 */
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/log.h"
#include "platform/content/template.h"
#include "platform/data/base64.h"
#include "platform/data/format.h"
#include "platform/data/json.h"
#include "platform/data/strings.h"
#include "platform/plugins/game_services.h"
#include "platform/plugins/services_screen.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"
#include "platform/system/application.h"
#include "platform/system/faults.h"
#include "platform/system/files.h"
#include "platform/system/replies.h"
#include "platform/system/settings.h"

namespace platform::game_services {
namespace {

// Every data folder that shares a cloud folder signs in to its one account.
constexpr std::string_view kAccount = "local";
// In the data folder: the account that signed in there, until it signs out.
constexpr std::string_view kDeviceFile = "game_services.json";
constexpr std::string_view kSnapshots = "snapshots";
constexpr std::string_view kBoards = "boards";

// Whether the last write to the cloud folder failed.
bool isFailingToWrite = false;

std::string CloudFolder(std::string_view kind) {
  return files::Join(files::Join(application::dataDir(), settings::Get("cloudDir")), kind);
}

// The names become file names, so none may lead out of its folder.
bool IsPlainName(std::string_view name) {
  // std::isalnum is undefined for negative values, which a plain char may hold, hence the cast.
  const auto isPlain = [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
  };
  // "save.1" passes; "a/b" fails for its slash and ".." for its leading dot.
  return !name.empty() && name.front() != '.' && std::ranges::all_of(name, isPlain);
}

// The name goes into the path as it is, so it must have passed IsPlainName or come from NamesIn.
std::string CloudFile(std::string_view kind, std::string_view name) {
  return files::Join(CloudFolder(kind), std::string(name) + ".json");
}

// Empty for a file that is missing. Throws `JsonError` and `files::Error`.
std::optional<Json> ReadFile(const std::string& path) {
  if (!files::Exists(path)) return std::nullopt;
  return Json::Parse(files::Read(path));
}

std::string DeviceFile() { return files::Join(application::dataDir(), kDeviceFile); }

// A device file that cannot be read or parsed counts as no account, so a silent sign-in fails and
// the player is asked instead of meeting an error.
std::optional<std::string> RememberedAccount() {
  try {
    if (const std::optional<Json> device = ReadFile(DeviceFile())) return (*device)["account"].AsText();
  } catch (const std::exception& error) {
    log::Warning(Format("The game services forget the account of this device: {0}", error.what()));
  }
  return std::nullopt;
}

// The bytes of a saved game need not be valid text, which a JSON string must be, so they are
// stored as Base64. The name is left out, since the file name carries it.
Json SnapshotToJson(const Snapshot& snapshot) {
  const SnapshotMetadata& metadata = snapshot.metadata();
  return Json::Object()
      .Set("description", metadata.description)
      .Set("progressValue", metadata.progressValue)
      .Set("playedTime", metadata.playedTime)
      .Set("lastModified", metadata.lastModified.ticks)
      .Set("data", base64::Encode(snapshot.Read()));
}

// Files of other devices are read again and again: one line for each fault is enough.
void WarnOnce(const std::string& text) {
  // The whole text is the key, so a new fault in the same file is still reported. The set lasts as
  // long as the process.
  static std::set<std::string> warned;
  if (warned.insert(text).second) log::Warning(text);
}

// A value of another kind is missing, and is named in `damage`.
template <class Value, class Reading>
Value Member(const Json& json, std::string_view key, Reading read, std::vector<std::string>& damage) {
  // An item that is no object has no members, so a stray number or text in a list is handled like
  // an object that lacks them all.
  const Json* member = json.kind() == Json::Kind::Object ? json.Find(key) : nullptr;
  try {
    if (member) return std::invoke(read, *member);
  } catch (const JsonError&) {
  }
  // Reached both when the member is missing and when it could not be read. The caller tells an
  // empty or zero value from a damaged one by `damage` alone.
  damage.emplace_back(key);
  return Value();
}

// Only the saved game itself is needed: each piece of its metadata counts as missing on its own.
Snapshot SnapshotFromJson(std::string name, const Json& json) {
  std::vector<std::string> damage;
  const std::string data = Member<std::string>(json, "data", &Json::AsText, damage);
  std::optional<std::string> bytes = base64::Decode(data);
  // Only "data" has been read so far, so damage here means that the saved game itself is lost. The
  // metadata is read after this check, because its faults must not throw.
  if (!damage.empty() || !bytes) throw JsonError("its data is no Base64 text");
  const auto integer = [](const Json& member) { return member.AsInteger(); };
  SnapshotMetadata metadata{.name = std::move(name),
                            .description = Member<std::string>(json, "description", &Json::AsText, damage),
                            .progressValue = Member<std::int64_t>(json, "progressValue", integer, damage),
                            .playedTime = Member<std::int64_t>(json, "playedTime", integer, damage),
                            .lastModified = {Member<std::int64_t>(json, "lastModified", integer, damage)}};
  // The name has been moved into the metadata by now, so it is taken from there.
  if (!damage.empty()) {
    WarnOnce(Format("The saved game {0} is read without these values, which are not of their kind: {1}",
                    CloudFile(kSnapshots, metadata.name), strings::Join(damage, ", ")));
  }
  return {std::move(metadata), std::move(*bytes)};
}

void WriteSnapshot(const Snapshot& snapshot) {
  files::Replace(CloudFile(kSnapshots, snapshot.metadata().name), SnapshotToJson(snapshot).ToString());
}

// One entry a player, in the order they first came.
struct Entry {
  std::string player;
  std::int64_t score = 0;
  std::string tag;
};

struct Board {
  std::vector<Entry> entries;
  // Those that are no entry, as they were: they may be another device's.
  std::vector<Json> unreadable;
};

// A missing file is an empty board, while one that is no JSON throws. The difference matters to
// Submit, which would otherwise write a new board over a damaged one.
Board ReadBoard(const std::string& boardId) {
  Board board;
  const std::string path = CloudFile(kBoards, boardId);
  const std::optional<Json> stored = ReadFile(path);
  if (!stored) return board;
  std::vector<std::string> damage;
  for (const Json& item : (*stored)["scores"].items()) {
    // `damage` holds the positions of earlier bad items, so this item is judged by whether the
    // list grows while it is read.
    const std::size_t before = damage.size();
    Entry entry{Member<std::string>(item, "player", &Json::AsText, damage),
                Member<std::int64_t>(
                    item, "score", [](const Json& score) { return score.AsInteger(); }, damage),
                Member<std::string>(item, "tag", &Json::AsText, damage)};
    if (damage.size() == before) {
      board.entries.push_back(std::move(entry));
    } else {
      // The names of the damaged members give way to the item's position in the file.
      damage.resize(before);
      // What was sorted into the two lists so far adds up to the position: after one entry and one
      // unreadable item, the next is number 2.
      damage.push_back(Format("{0}", board.entries.size() + board.unreadable.size()));
      board.unreadable.push_back(item);
    }
  }
  if (!damage.empty()) {
    WarnOnce(Format("The board {0} leaves out these scores, counted from 0, which are no player's score: {1}", path,
                    strings::Join(damage, ", ")));
  }
  return board;
}

// The unreadable items are written back behind the entries, so submitting a score does not delete
// them.
void WriteBoard(const std::string& boardId, const Board& board) {
  Json scores = Json::Array();
  for (const Entry& entry : board.entries) {
    scores.Append(Json::Object().Set("player", entry.player).Set("score", entry.score).Set("tag", entry.tag));
  }
  for (const Json& item : board.unreadable) scores.Append(item);
  files::Replace(CloudFile(kBoards, boardId), Json::Object().Set("scores", std::move(scores)).ToString());
}

// Players with the same score share a place.
std::int64_t RankOf(const std::vector<Entry>& entries, const Entry& entry) {
  // One more than the number of better scores: 50, 40, 40 and 30 rank 1, 2, 2 and 4. The entries
  // need not be sorted.
  return std::ranges::count_if(entries, [&](const Entry& other) { return other.score > entry.score; }) + 1;
}

BoardScore PlaceOf(const std::vector<Entry>& entries, std::string_view player) {
  const auto own = std::ranges::find(entries, player, &Entry::player);
  // A player without an entry gets the default, whose rank is 0.
  if (own == entries.end()) return {};
  return {.rank = RankOf(entries, *own), .displayScore = std::to_string(own->score), .rawScore = own->score};
}

// The name of each file of that kind, in the order of the names.
std::vector<std::string> NamesIn(std::string_view kind) {
  std::vector<std::string> names;
  std::error_code failed;
  // Before the first write the folder may not exist. The error code then makes this an empty list
  // instead of an exception.
  for (const auto& file : std::filesystem::directory_iterator(CloudFolder(kind), failed)) {
    // stem() takes off the last extension alone, so "save.1.json" gives back the name "save.1".
    if (file.path().extension() == ".json") names.push_back(file.path().stem());
  }
  // A directory is listed in no particular order.
  std::ranges::sort(names);
  return names;
}

// Hours and minutes, which read the same in every language.
std::string PlayedTime(std::int64_t milliseconds) {
  // Whole minutes, rounded down: 5,430,000 ms are 90 minutes and read "1:30". The hours run on
  // past 24.
  const std::int64_t minutes = milliseconds / 60'000;
  return Format("{0}:{1:D2}", minutes / 60, minutes % 60);
}

void ShowScreen(ServicesScreen::Heading heading, const std::string& title, const std::vector<ServicesScreen::Row>& rows,
                Callback<bool> onClosed) {
  const Ref<SceneObject> object = Instantiate(Template::Load("Plugins/ServicesScreen"));
  // The screen must outlive a change of scene, or its callback would be lost with it.
  scene::KeepAcrossLoads(*object);
  const Ref<ServicesScreen> screen = object->GetComponent<ServicesScreen>();
  screen->Fill(heading, title, kAccount, rows);
  screen->onClosed = std::move(onClosed);
}

// A board that the game has not named, as one from another version of it, goes by its id.
std::string PlainTitle(std::string boardId) {
  // "best_time" reads "best time".
  std::ranges::replace(boardId, '_', ' ');
  return boardId;
}

class LocalClient final : public Client {
 public:
  int IsAvailable() const override { return 0; }
  void MakeAvailable(Callback<bool> onAnswer) override { replies::Post(std::move(onAnswer), true); }

  std::optional<std::string> lastSignedInAccount() const override { return RememberedAccount(); }

  void SignInSilently(Callback<bool> onAnswer) override {
    // Without a remembered account the fault is not used up.
    Answer(RememberedAccount() && !faults::Consume("signin"), std::move(onAnswer));
  }

  void SignIn(Callback<bool> onAnswer) override { Answer(!faults::Consume("signin"), std::move(onAnswer)); }

  void SignOut(Callback<> onDone) override {
    isSignedIn_ = false;
    replies::Post(std::move(onDone));
  }

  void RevokeAccess(Callback<> onDone) override {
    isSignedIn_ = false;
    std::error_code ignored;
    std::filesystem::remove(DeviceFile(), ignored);
    replies::Post(std::move(onDone));
  }

  bool isSignedIn() const override { return isSignedIn_; }

  void Open(const std::string& name, bool createIfMissing, ConflictPolicy /*policy*/,
            Callback<OpenResult> onOpened) override {
    // Each write replaces a whole file, so there is always one last good version and never a conflict.
    OpenResult result;
    if (Allows("cloud.open", name)) {
      // A null snapshot means either that the file is missing and may not be created, or that the
      // attempt threw. Only the latter can leave a warning, and both answer as not succeeded.
      result.snapshot =
          AttemptWrite("open the saved game " + name, [&] { return OpenSnapshot(name, createIfMissing); });
      result.succeeded = result.snapshot != nullptr;
    }
    replies::Post(std::move(onOpened), std::move(result));
  }

  void CommitAndClose(std::shared_ptr<Snapshot> snapshot, const MetadataChange& change,
                      Callback<std::optional<SnapshotMetadata>> onCommitted) override {
    std::optional<SnapshotMetadata> committed;
    if (snapshot && Allows("cloud.commit", snapshot->metadata().name)) {
      // The optional lets a failure come back empty; bare metadata would come back as a default
      // value that looks like a commit. Without a snapshot the answer is empty as well.
      committed = AttemptWrite("commit the saved game " + snapshot->metadata().name,
                               [&] { return std::optional(Commit(*snapshot, change)); });
    }
    replies::Post(std::move(onCommitted), std::move(committed));
  }

  void LoadSnapshots(Callback<std::optional<std::vector<SnapshotMetadata>>> onLoaded) override {
    std::optional<std::vector<SnapshotMetadata>> list;
    // Wrapped in an optional so that a failed listing differs from a list without saved games.
    if (isSignedIn_) list = Attempt("list the saved games", [] { return std::optional(ListSnapshots()); });
    replies::Post(std::move(onLoaded), std::move(list));
  }

  void SubmitScore(const std::string& boardId, std::int64_t score, const std::string& tag,
                   Callback<bool> onAnswer) override {
    bool isTaken = false;
    if (isSignedIn_ && IsPlainName(boardId)) {
      // Submit returns true also for a score that does not beat the stored one, so false stands
      // for a refused or failed submission.
      isTaken = AttemptWrite("submit to the board " + boardId, [&] { return Submit(boardId, score, tag); });
    }
    replies::Post(std::move(onAnswer), isTaken);
  }

  void LoadPlayerScore(const std::string& boardId, Callback<std::optional<BoardScore>> onLoaded) override {
    std::optional<BoardScore> place;
    if (Allows("board.fetch", boardId)) {
      // A board without a score of this player gives an entry with rank 0. An empty answer means
      // that the request was refused or the read failed.
      place = Attempt("read the board " + boardId,
                      [&] { return std::optional(PlaceOf(ReadBoard(boardId).entries, kAccount)); });
    }
    replies::Post(std::move(onLoaded), std::move(place));
  }

  void NameBoard(const std::string& boardId, std::function<std::string()> title) override {
    const auto named = std::ranges::find(boardTitles_, boardId, &BoardTitle::boardId);
    if (named != boardTitles_.end()) {
      // Naming a board again changes its title but not its place in the order.
      named->title = std::move(title);
    } else {
      boardTitles_.push_back({boardId, std::move(title)});
    }
  }

  void ShowSnapshots(const std::string& title, Callback<bool> onClosed) override {
    if (!isSignedIn_) return replies::Post(std::move(onClosed), false);
    std::vector<ServicesScreen::Row> rows;
    // Here the list is not wrapped in an optional, so a listing that fails shows a screen without
    // rows.
    for (const SnapshotMetadata& metadata : Attempt("list the saved games", ListSnapshots)) {
      rows.push_back({metadata.name, metadata.description + "   " + PlayedTime(metadata.playedTime)});
    }
    ShowScreen(ServicesScreen::Heading::Title, title, rows, std::move(onClosed));
  }

  // A row for each entry, best first; a board without any shows one row with a dash.
  void ShowLeaderboards(Callback<bool> onClosed) override {
    if (!isSignedIn_) return replies::Post(std::move(onClosed), false);
    std::vector<ServicesScreen::Row> rows;
    for (const auto& [boardId, title] : Boards()) {
      std::vector<Entry> entries;
      // NameBoard takes ids unchecked, so they are checked here before they become part of a path.
      if (IsPlainName(boardId)) {
        entries = Attempt("read the board " + boardId, [&] { return ReadBoard(boardId).entries; });
      }
      // Those that share a place stay in the order they came.
      std::vector<std::size_t> order(entries.size());
      for (std::size_t index = 0; index < order.size(); ++index) order[index] = index;
      // Indices are sorted because this sort is not stable and needs the original position to
      // break ties. Scores of 40, 50 and 40 give the order 1, 0, 2 and the ranks 1, 2 and 2.
      std::ranges::sort(order, [&](std::size_t a, std::size_t b) {
        return entries[a].score != entries[b].score ? entries[a].score > entries[b].score : a < b;
      });
      for (const std::size_t index : order) {
        const Entry& entry = entries[index];
        // The last value marks the row of the account that is signed in.
        rows.push_back({title, Format("#{0}   {1}   {2}", RankOf(entries, entry), entry.player, entry.score),
                        entry.player == kAccount});
      }
      // A board that could not be read, or whose id is no plain name, gets the dash too.
      if (entries.empty()) rows.push_back({title, "-"});
    }
    ShowScreen(ServicesScreen::Heading::Leaderboards, "", rows, std::move(onClosed));
  }

  void ShowAchievements(Callback<bool> onClosed) override {
    if (!isSignedIn_) return replies::Post(std::move(onClosed), false);
    // The game unlocks none.
    ShowScreen(ServicesScreen::Heading::Achievements, "", {}, std::move(onClosed));
  }

 private:
  void Answer(bool isSignedIn, Callback<bool> onAnswer) {
    // isSignedIn_ changes just before the callback runs, so the callback already sees the new
    // state, while code running before the reply sees the old one. A failed sign-in also ends an
    // earlier one. The reply refers to this client, which must therefore outlive it.
    replies::Post(Callback<>::Unowned([this, isSignedIn, onAnswer = std::move(onAnswer)] {
      isSignedIn_ = isSignedIn;
      if (isSignedIn) Remember();
      onAnswer(isSignedIn);
    }));
  }

  static void Remember() {
    // A failed write does not undo the sign-in; the account is merely not remembered.
    AttemptWrite("remember the account", [] {
      files::Replace(DeviceFile(), Json::Object().Set("account", kAccount).ToString());
      // Try keeps the action's result in a variable, so the action has to return something.
      return true;
    });
  }

  // Whether an operation on that file may go ahead. A fault makes it fail once.
  bool Allows(std::string_view operation, const std::string& name) const {
    if (!isSignedIn_) return false;
    if (!IsPlainName(name)) {
      log::Warning(Format("The game services take no file name such as '{0}'", name));
      return false;
    }
    // Asked last, so that a fault is used up only by an operation that would otherwise go ahead.
    return !faults::Consume(operation);
  }

  // What `action` returns, or an empty value when the cloud folder could not be read. Each failure is worth a line:
  // a damaged file stays damaged, and the caller decides how often to ask.
  template <class Action>
  static auto Attempt(const std::string& what, Action action) -> decltype(action()) {
    return Try(what, action, /*isWrite=*/false);
  }

  // The same for what writes. A full or read-only disk fails each write: only the first failure in a row is worth a
  // line.
  template <class Action>
  static auto AttemptWrite(const std::string& what, Action action) -> decltype(action()) {
    return Try(what, action, /*isWrite=*/true);
  }

  // The empty value takes the action's return type: a null pointer, an empty optional or list, or
  // false. An action whose ordinary result could look the same must wrap it in an optional if its
  // caller needs to tell them apart.
  template <class Action>
  static auto Try(const std::string& what, Action& action, bool isWrite) -> decltype(action()) {
    try {
      auto result = action();
      if (isWrite) isFailingToWrite = false;
      return result;
    } catch (const std::exception& error) {
      // The exchange marks the failure and returns the earlier mark, so of three failed writes in
      // a row the first is logged, and the next success clears the mark. A failed read is logged
      // without touching it.
      if (!isWrite || !std::exchange(isFailingToWrite, true)) {
        log::Warning(Format("The game services could not {0}: {1}", what, error.what()));
      }
      return {};
    }
  }

  static std::shared_ptr<Snapshot> OpenSnapshot(const std::string& name, bool createIfMissing) {
    if (const std::optional<Json> stored = ReadFile(CloudFile(kSnapshots, name))) {
      // A damaged file throws here rather than counting as missing, so createIfMissing does not
      // replace it with an empty saved game.
      return std::make_shared<Snapshot>(SnapshotFromJson(name, *stored));
    }
    if (!createIfMissing) return nullptr;
    auto created = std::make_shared<Snapshot>(SnapshotMetadata{.name = name, .lastModified = date::utcNow()}, "");
    // Written at once, so the saved game exists before its first commit. If this write fails, the
    // opening fails too.
    WriteSnapshot(*created);
    return created;
  }

  static SnapshotMetadata Commit(const Snapshot& snapshot, const MetadataChange& change) {
    // The changes go into a copy. The caller's snapshot keeps its old metadata, and the new one is
    // returned.
    SnapshotMetadata metadata = snapshot.metadata();
    metadata.description = change.description.value_or(metadata.description);
    metadata.progressValue = change.progressValue.value_or(metadata.progressValue);
    metadata.playedTime = change.playedTime.value_or(metadata.playedTime);
    // The time of the commit, whatever the change holds. The stored file is not compared first, so
    // the last commit wins.
    metadata.lastModified = date::utcNow();
    WriteSnapshot(Snapshot(metadata, snapshot.Read()));
    return metadata;
  }

  static std::vector<SnapshotMetadata> ListSnapshots() {
    std::vector<SnapshotMetadata> list;
    for (const std::string& name : NamesIn(kSnapshots)) {
      // One damaged saved game hides no other.
      try {
        // A file that went away after the names were listed is passed over without a warning.
        if (const std::optional<Json> stored = ReadFile(CloudFile(kSnapshots, name))) {
          list.push_back(SnapshotFromJson(name, *stored).metadata());
        }
      } catch (const std::exception& error) {
        WarnOnce(Format("The saved game {0} is left out of the list: {1}", CloudFile(kSnapshots, name), error.what()));
      }
    }
    return list;
  }

  static bool Submit(const std::string& boardId, std::int64_t score, const std::string& tag) {
    // The whole file is read and written back, which keeps the scores of other players.
    Board board = ReadBoard(boardId);
    std::vector<Entry>& entries = board.entries;
    const auto own = std::ranges::find(entries, kAccount, &Entry::player);
    if (own == entries.end()) {
      entries.push_back({std::string(kAccount), score, tag});
    } else if (own->score < score) {
      *own = {std::string(kAccount), score, tag};
    } else {
      // The stored score is as good or better, so the file is left alone, and so is the tag that
      // belongs to it.
      return true;
    }
    WriteBoard(boardId, board);
    return true;
  }

  struct BoardTitle {
    std::string boardId;
    std::function<std::string()> title;
  };

  // Each board's id and title: the named ones in their order, then those in the cloud folder alone.
  std::vector<std::pair<std::string, std::string>> Boards() const {
    std::vector<std::pair<std::string, std::string>> boards;
    for (const BoardTitle& named : boardTitles_) {
      // Calling an empty std::function throws, hence the test. No title, or an empty one, falls
      // back to the id.
      std::string title = named.title ? named.title() : "";
      boards.emplace_back(named.boardId, title.empty() ? PlainTitle(named.boardId) : std::move(title));
    }
    for (const std::string& boardId : NamesIn(kBoards)) {
      // A named board that also has a file is already in the list.
      if (std::ranges::find(boardTitles_, boardId, &BoardTitle::boardId) == boardTitles_.end()) {
        boards.emplace_back(boardId, PlainTitle(boardId));
      }
    }
    return boards;
  }

  // Starts as false in each run, even when the device file remembers an account: the game has to
  // sign in again.
  bool isSignedIn_ = false;
  // In the order of first naming, which Boards keeps for the screen.
  std::vector<BoardTitle> boardTitles_;
};

}  // namespace

Client& client() {
  static LocalClient local;
  return local;
}

}  // namespace platform::game_services
