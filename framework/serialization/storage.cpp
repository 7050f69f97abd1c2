#include "framework/serialization/storage.h"

#include "framework/core/crypt.h"
#include "framework/core/threads.h"
#include "framework/serialization/serializator.h"
#include "platform/system/settings.h"

namespace Ondrix::Serialization {
namespace {

using namespace Utilities;

constexpr std::string_view kFolder = "Data";

// Not from the cache of `CryptKey::Get`, since a list may be read on any thread.
const CryptKey& DataKey() {
  static const CryptKey key = CryptKey::TextToKey(settings::Get("dataKeyName"));
  return key;
}

}  // namespace

void StorageFile::Load() {
  isLoaded_ = true;
  const std::string text = TextData::LoadText(kFolder, fileName_, catalog_).value_or("");
  Serializator::FromTextData(*this, encrypted_ ? CryptUtils::Decrypt(text, DataKey()) : text);
}

void StorageFile::Apply() {
  LoadOnce();
  const std::string text = Serializator::ToTextData(*this);
  TextData::SaveText(kFolder, fileName_, encrypted_ ? CryptUtils::Encrypt(text, DataKey()) : text, catalog_);
}

void StorageFile::LoadOnce() {
  if (!isLoaded_) Load();
}

void StorageFile::LoadIfOnMainThread() {
  if (Utils::IsMainThread()) Load();
}

}  // namespace Ondrix::Serialization
