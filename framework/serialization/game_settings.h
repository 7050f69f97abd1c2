#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/crypt.h"
#include "framework/serialization/serializable.h"
#include "framework/vocabulary.h"
#include "platform/base/callback.h"
#include "platform/base/ordered_map.h"

namespace Ondrix::Serialization {

// What one feature keeps in the settings file. A module's `Describe` says `Base<SettingsModule>()`.
class SettingsModule : public ISerializable {
 public:
  static void Describe(Type<SettingsModule>& type);

  // Runs when the module is made on request, and for every module when the launch begins.
  virtual void Initialize() {}
  void SetDirty() const { setDirty(); }

  Callback<> setDirty;
};

// The framework's settings, kept in one file of the data folder. For the main thread.
class GameSettings : public ISerializable {
 public:
  static void Describe(Type<GameSettings>& type);

  // The first call reads the file, which is plain text when there is no key name. Later calls give the same object.
  static GameSettings& Load(const std::string& cryptKey = {});
  // Null before the first `Load`.
  static GameSettings* Instance();
  static std::string file();

  GameSettings() = default;
  GameSettings(const GameSettings&) = delete;
  GameSettings& operator=(const GameSettings&) = delete;

  // From here on a reported change is written within a frame, and any other at a pause and at quit.
  void Initialize();

  // Made on the first request. Null when that fails.
  template <std::derived_from<SettingsModule> M>
  std::shared_ptr<M> GetModule();

  // Nothing for an unknown key, and for the empty one.
  std::optional<std::string> Get(const std::string& key) const;
  void Set(const std::string& key, std::string value);
  void Clear();

  bool isDirty() const { return isDirty_; }
  void SetDirty() { isDirty_ = true; }
  // Writes the file now, all or nothing. Throws `files::Error`.
  void Save();

  void Serialize(Writer& writer) const override;
  void Deserialize(const Reader& reader) override;

 private:
  // Why the file cannot be read, or nothing when it can.
  std::optional<std::string> TryReadFile();
  void Attach(SettingsModule& module);
  Routine DirtyCheck();
  void SaveAnyChange();
  void TrySave();

  const Utilities::CryptKey* key_ = nullptr;
  std::vector<std::shared_ptr<SettingsModule>> modules_;
  OrderedMap<std::string, std::string> dictionary_;
  bool isDirty_ = false;

  // The plain text as of the load or the last save.
  std::string savedText_;
  // Why the file that the next save sets aside could not be read.
  std::optional<std::string> unreadable_;
  // Set while the last write has failed.
  std::optional<double> retryTime_;
};

template <std::derived_from<SettingsModule> M>
std::shared_ptr<M> GameSettings::GetModule() {
  for (const auto& module : modules_) {
    if (auto found = std::dynamic_pointer_cast<M>(module)) return found;
  }
  try {
    const auto module = std::make_shared<M>();
    Attach(*module);
    module->Initialize();
    modules_.push_back(module);
    return module;
  } catch (const std::exception&) {
    return nullptr;
  }
}

}  // namespace Ondrix::Serialization
