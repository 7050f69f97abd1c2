#include "framework/serialization/game_settings.h"

#include <fmt/core.h>

#include "framework/core/coroutines/global_coroutine.h"
#include "framework/devtools/reporter.h"
#include "framework/serialization/serializator.h"
#include "platform/base/log.h"
#include "platform/content/type.h"
#include "platform/data/base64.h"
#include "platform/engine.h"
#include "platform/scene/time.h"
#include "platform/system/application.h"
#include "platform/system/files.h"

namespace Ondrix::Serialization {
namespace {

using namespace Utilities;

constexpr double kRetrySeconds = 2;
constexpr std::size_t kBlockBytes = 16;

// As `CryptUtils::Decrypt`, but a failure throws with its reason, for the log.
std::string Decrypted(std::string_view text, const CryptKey& key) {
  const std::optional<std::string> cipher = base64::Decode(text);
  if (!cipher) throw std::runtime_error("It is not Base64.");
  if (cipher->empty() || cipher->size() % kBlockBytes != 0) {
    throw std::runtime_error(fmt::format("Its {} bytes are not a whole number of cipher blocks.", cipher->size()));
  }
  try {
    return CryptUtils::DecryptStringFromBytesAes(*cipher, key.Key, key.IV);
  } catch (const std::exception&) {
    throw std::runtime_error("It does not decrypt with this game's key.");
  }
}

std::unique_ptr<GameSettings> instance;

}  // namespace

void SettingsModule::Describe(Type<SettingsModule>& type) { type.Base<ISerializable>(); }

void GameSettings::Describe(Type<GameSettings>& type) { type.Base<ISerializable>(); }

GameSettings& GameSettings::Load(const std::string& cryptKey) {
  if (instance) return *instance;
  const CryptKey* key = cryptKey.empty() ? nullptr : &CryptKey::Get(cryptKey);
  instance = std::make_unique<GameSettings>();
  instance->key_ = key;
  if (files::Exists(file())) instance->unreadable_ = instance->TryReadFile();
  instance->savedText_ = Serializator::ToTextData(*instance);
  return *instance;
}

GameSettings* GameSettings::Instance() { return instance.get(); }

std::string GameSettings::file() { return files::Join(application::dataDir(), "GameSettings.ks"); }

void GameSettings::Initialize() {
  // A copy, since a module may ask for another.
  for (const auto& module : std::vector(modules_)) module->Initialize();

  Coroutines::GlobalCoroutine::Run(DirtyCheck());
  hooks::pause.Add(Callback<bool>::Unowned([this](bool isPaused) {
    if (isPaused) SaveAnyChange();
  }));
  hooks::quit.Add(Callback<>::Unowned([this] { SaveAnyChange(); }));
  InGameReporting::SerializableReport::Add("Game Settings", *this);
}

std::optional<std::string> GameSettings::Get(const std::string& key) const {
  const auto found = dictionary_.find(key);
  if (key.empty() || found == dictionary_.end()) return std::nullopt;
  return found->second;
}

void GameSettings::Set(const std::string& key, std::string value) {
  dictionary_[key] = std::move(value);
  SetDirty();
}

void GameSettings::Clear() {
  dictionary_.clear();
  modules_.clear();
}

void GameSettings::Save() {
  if (unreadable_ && files::Exists(file())) {
    const std::string aside = files::SetAside(file());
    log::Warning(fmt::format("The settings cannot be read and are kept as {}. {}", aside, *unreadable_));
  }
  unreadable_.reset();

  std::string text = Serializator::ToTextData(*this);
  files::Replace(file(), key_ ? CryptUtils::Encrypt(text, *key_) : text);
  savedText_ = std::move(text);
  isDirty_ = false;
  retryTime_.reset();
}

void GameSettings::Serialize(Writer& writer) const {
  writer.Write("modules", modules_);
  writer.Write("dictionary", dictionary_);
}

void GameSettings::Deserialize(const Reader& reader) {
  Clear();
  for (std::unique_ptr<SettingsModule>& module : reader.ReadCollection<SettingsModule>("modules")) {
    if (module) Attach(*modules_.emplace_back(std::move(module)));
  }
  for (auto& [key, value] : reader.ReadDictionary<std::string>("dictionary")) dictionary_[key] = std::move(value);
}

std::optional<std::string> GameSettings::TryReadFile() {
  try {
    const std::string text = files::Read(file());
    if (text.empty()) return "It is empty.";
    const Reader reader(key_ ? Decrypted(text, *key_) : text);
    Deserialize(reader);
    // The reader takes any text. Only a whole file gets as far as its last entry.
    if (!reader.FindEntry("dictionary")) return "Its text is cut short or is not the settings.";
    return std::nullopt;
  } catch (const std::exception& error) {
    return error.what();
  }
}

void GameSettings::Attach(SettingsModule& module) {
  module.setDirty = Callback<>::Unowned([this] { SetDirty(); });
}

Routine GameSettings::DirtyCheck() {
  for (;;) {
    if (isDirty_ && time::unscaledNow() >= retryTime_.value_or(0)) TrySave();
    co_yield NextFrame();
  }
}

void GameSettings::SaveAnyChange() {
  if (isDirty_ || Serializator::ToTextData(*this) != savedText_) TrySave();
}

void GameSettings::TrySave() {
  try {
    Save();
  } catch (const files::Error& error) {
    // Only the first failure in a row is worth a line.
    if (!retryTime_) log::Exception(error);
    retryTime_ = time::unscaledNow() + kRetrySeconds;
    SetDirty();
  }
}

}  // namespace Ondrix::Serialization
