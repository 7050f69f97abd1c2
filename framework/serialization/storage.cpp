/*
 * Reads a packaged list of records, decrypting it if asked, and logs what had to be left out.
 * `Load` passes the plain text to the derived class's `Deserialize`, which reports back through
 * `hasList_` and `unreadable_`. The other loading methods only decide when that happens.
 */
#include "framework/serialization/storage.h"

#include "framework/core/crypt.h"
#include "framework/core/threads.h"
#include "framework/serialization/serializator.h"
#include "platform/base/log.h"
#include "platform/data/format.h"
#include "platform/data/strings.h"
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
  // Set before the read, so that `LoadOnce` does not try a failed file again; a direct call still
  // rereads it.
  isLoaded_ = true;
  const std::string text = TextData::LoadText(kFolder, fileName_, catalog_).value_or("");
  const std::string plain = encrypted_ ? CryptUtils::Decrypt(text, DataKey()) : text;
  if (!text.empty() && plain.empty()) {
    return log::Warning(
        Format("{0}/{1} is left out: it cannot be decrypted with the setting dataKeyName", kFolder, fileName_));
  }
  // An empty text never reaches `Deserialize`, so the findings of an earlier load have to be
  // cleared here.
  hasList_ = false;
  unreadable_.clear();
  Serializator::FromTextData(*this, plain);
  if (!plain.empty() && !hasList_) {
    log::Warning(Format("{0}/{1} is left out: it holds no list under \"items\"", kFolder, fileName_));
  }
  if (!unreadable_.empty()) {
    std::vector<std::string> places;
    for (const int place : unreadable_) places.push_back(Format("{0}", place));
    log::Warning(Format("{0}/{1} leaves out its items {2} (counted from 0), which are no records it can read", kFolder,
                        fileName_, platform::strings::Join(places, ", ")));
  }
}

void StorageFile::Apply() {
  // `Serialize` writes the list as it stands, which is empty until the file has been read.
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
