#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "game/meta/profile/current_user.h"
#include "platform/data/xml.h"
#include "platform/engine.h"
#include "platform/system/application.h"
#include "tests/fuzz/fuzz_data_dir.h"
#include "tests/support/xml_characters.h"

using namespace platform;

// A profile gets the device's id, which lives in the data folder.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  application::Start({.dataDir = test::FuzzDataDir(), .isSimulated = true});
  return 0;
}

// Whatever profile is read, its own text reads back as the same profile, and the device's XML of it is XML 1.0 that
// reads back too.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::unique_ptr<CurrentUser> profile =
      CurrentUser::DeserializeJSON({reinterpret_cast<const char*>(data), size});
  if (!profile) return 0;
  const std::string written = profile->SerializeJSON();
  const std::unique_ptr<CurrentUser> again = CurrentUser::DeserializeJSON(written);
  if (!again || again->SerializeJSON() != written) std::abort();

  const std::string stored = profile->Serialize().ToString();
  if (test::FirstNonXmlCharacter(stored)) std::abort();
  try {
    if (CurrentUser::Deserialize(XmlElement::Parse(stored))->Serialize().ToString() != stored) std::abort();
  } catch (const XmlError&) {
    std::abort();
  }
  return 0;
}
