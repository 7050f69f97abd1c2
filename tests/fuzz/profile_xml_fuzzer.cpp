#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "game/meta/profile/current_user.h"
#include "platform/base/log.h"
#include "platform/data/xml.h"
#include "platform/engine.h"
#include "platform/system/application.h"
#include "tests/fuzz/fuzz_data_dir.h"
#include "tests/support/xml_characters.h"

using namespace platform;

namespace {

std::unique_ptr<CurrentUser> Read(std::string_view text) {
  try {
    return CurrentUser::Deserialize(XmlElement::Parse(text));
  } catch (const XmlError&) {
    return nullptr;
  }
}

}  // namespace

// A profile gets the device's id, which lives in the data folder.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  application::Start({.dataDir = test::FuzzDataDir(), .isSimulated = true});
  return 0;
}

// Whatever profile is read, its own text is XML 1.0 and reads back as a profile that writes that text again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::unique_ptr<CurrentUser> profile = Read({reinterpret_cast<const char*>(data), size});
  // A warning about an unusable value waits in the log until it is delivered, which would look like a leak.
  log::DeliverToListeners();
  if (!profile) return 0;
  const std::string written = profile->Serialize().ToString();
  if (test::FirstNonXmlCharacter(written)) std::abort();
  const std::unique_ptr<CurrentUser> again = Read(written);
  if (!again || again->Serialize().ToString() != written) std::abort();
  return 0;
}
