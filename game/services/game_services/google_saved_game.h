#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/core/scene_assistant.h"

namespace platform::game_services {
class Snapshot;
struct SnapshotMetadata;
}  // namespace platform::game_services

// Saves the whole profile to the cloud as one saved game, and loads it back in place of the one on the device.
class GoogleSavedGame : public SceneAssistant<GoogleSavedGame> {
 public:
  static void Describe(Type<GoogleSavedGame>& type);

  // After a load that replaced the profile: true once the new one is in place, and false half a second later.
  Event<bool> OnGameDataLoad;

  // The saved game's name.
  std::string FileName = "SaveFile";
  // From the page "Progress" to the page that ends it. A request meanwhile is ignored.
  bool isProcessing = false;

  // Without a signed-in player they only start a sign-in, and the player asks again.
  void SaveGame();
  void LoadGame();
  // For developers: the plug-in's list of saved games, and a look at it.
  void Show();
  void LoadSnapShot();
  void PrintMeta(const game_services::SnapshotMetadata& metadata);

  void Start() override;

 private:
  Routine ISaveGame();
  Routine ILoadGame();
  // Opens the saved game, and waits for the answer.
  Routine IOpen();
  // Shows the page that ends a flow, as soon as no panel moves.
  Routine IFinish(std::string page);

  std::shared_ptr<game_services::Snapshot> snapshot_;
};
