/*
 * Stores the profile as XML text in one preference and reads it back, and exchanges it as JSON
 * text through GetGameData and SetGameData. A stored value that fails to parse, or parses only in
 * part, is first copied to a spare key, because the next write replaces it under the main one.
 */
#include "game/meta/profile/user_utils.h"

#include "game/meta/profile/current_user.h"
#include "platform/data/xml.h"
#include "platform/system/preferences.h"

namespace UserUtils {
namespace {

// Returns the key that now holds the value, which may be of any kind.
std::string SetAside(const preferences::Value& value) {
  std::string key(kUnreadableProfileKey);
  // Stops at a free key or at one that already holds this very value, so reading the same damaged
  // profile twice leaves one copy. If the plain key holds something else, the next one tried ends
  // in 2.
  for (int number = 2; preferences::Find(key) && *preferences::Find(key) != value; ++number) {
    key = Format("{0}{1}", kUnreadableProfileKey, number);
  }
  preferences::Set(key, value);
  return key;
}

}  // namespace

void WriteProfileOnDevice(const CurrentUser& profile) {
  // Raised before Serialize, so that what the handlers change is part of the stored text.
  beforeWrite();
  preferences::SetString(kProfileKey, profile.Serialize().ToString());
  preferences::Save();
}

std::unique_ptr<CurrentUser> ReadProfileFromDevice() {
  if (const preferences::Value* stored = preferences::Find(kProfileKey)) {
    const preferences::Value kept = *stored;
    try {
      const std::optional<std::string> text = preferences::TextOf(kept);
      if (!text) throw XmlError("it is not a text");
      bool isDamaged = false;
      std::unique_ptr<CurrentUser> profile = CurrentUser::Deserialize(XmlElement::Parse(*text), &isDamaged);
      // The next save drops what could not be read, so the whole text is kept first.
      if (isDamaged)
        log::Warning(Format("The stored profile is kept as it was in the preference '{0}'.", SetAside(kept)));
      return profile;
    } catch (const XmlError& error) {
      log::Error(Format("The profile cannot be read ({0}). Starting afresh; it is kept in the preference '{1}'.",
                        error.what(), SetAside(kept)));
    }
  }
  return std::make_unique<CurrentUser>();
}

void RemoveProfileFromDevice() { preferences::Delete(kProfileKey); }

std::string GetGameData() { return CurrentUser::Instance()->SerializeJSON(); }

bool SetGameData(std::string_view text, std::string* whyNot) {
  std::unique_ptr<CurrentUser> profile = CurrentUser::DeserializeJSON(text, whyNot);
  if (!profile) return false;
  CurrentUser::set_Instance(std::move(profile));
  CurrentUser::Instance()->Save();
  return true;
}

}  // namespace UserUtils
