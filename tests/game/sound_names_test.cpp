/*
 * Searches source code and content for the names of sounds and checks each against the list in the
 * audio scene. SoundsInUse walks both and gathers the names in one map, each with a file that
 * mentions it, for the failure message. The test then looks up every name and requires at least
 * one clip.
 */
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "framework/ui/audio/audio_assistant.h"
#include "platform/content/node.h"
#include "platform/content/resources.h"
#include "platform/scene/scene_object.h"
#include "tests/game/game_test.h"

namespace {

namespace fs = std::filesystem;

// From a sound's name to a file that uses it.
using Uses = std::map<std::string, std::string>;

// The texts among the arguments of every `Shot`.
void CollectFromCode(const fs::path& file, Uses& uses) {
  std::ifstream code(file);
  for (std::string line; std::getline(code, line);) {
    const std::size_t call = line.find("::Shot(");
    if (call == std::string::npos) continue;
    std::istringstream rest(line.substr(call));
    // Every second piece between quotes is a name: Shot(loud ? "A" : "B") gives A and B. Reading
    // goes line by line, so a name counts only on the line of its call.
    for (std::string between, name; std::getline(rest, between, '"') && std::getline(rest, name, '"');) {
      uses[name] = file.filename();
    }
  }
}

void CollectFromContent(const Node& node, Uses& uses) {
  const auto use = [&](const Node* name) {
    if (name && name->isScalar() && !name->AsText().empty()) uses[name->AsText()] = name->file();
  };
  if (node.isList()) {
    for (const Node& item : node.items()) CollectFromContent(item, uses);
  }
  if (!node.isMap()) return;
  for (const auto& [key, value] : node.entries()) {
    if (key.ends_with("Sound") || key == "soundClip") use(&value);
    if (key == "ContentSoundOnEnable" && value.isMap()) use(value.Find("sound"));
    // The name stands beside the call, not under it, so it is looked up in the node itself.
    if (key == "call" && value.AsText() == "MyEventSound.SoundPlay") use(node.Find("with"));
    // Such a key also ends in Sound, but its value is a map, which the first rule passes over.
    if (key.ends_with("ContentSound") && value.isMap() && value.Find("clips")) {
      for (const Node& binding : value["clips"].items()) use(binding.Find("clip"));
    }
    CollectFromContent(value, uses);
  }
}

Uses SoundsInUse() {
  Uses uses;
  // Links are resolved first, so that two levels up from the real settings.yaml lies the folder
  // that holds framework and game.
  const fs::path root = fs::canonical(resources::Locate("settings.yaml").value()).parent_path().parent_path();
  for (const char* layer : {"framework", "game"}) {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / layer)) {
      if (entry.is_regular_file()) CollectFromCode(entry.path(), uses);
    }
  }
  for (const std::string folder : {"scenes", "templates", "clips"}) {
    for (const std::string& name : resources::List(folder, ".yaml")) {
      CollectFromContent(LoadYaml(folder + "/" + name + ".yaml"), uses);
    }
  }
  return uses;
}

using SoundNames = test::GameTest;

// An unknown name is silent without a message, so nothing else would tell.
TEST_F(SoundNames, EveryNameThatCodeOrContentUsesIsInTheList) {
  const auto audio = Spawn(resources::Read("scenes/Game/Audio.yaml"))->GetComponent<AudioAssistant>();
  const Uses uses = SoundsInUse();
  // Guards against collectors that find nothing, with which the loop below would pass without
  // checking a name.
  ASSERT_TRUE(uses.contains("UIButton") && uses.contains("Swing") && uses.contains("ChestOpen"));

  for (const auto& [name, file] : uses) {
    const AudioAssistant::Sound* sound = audio->GetSoundByName(name);
    EXPECT_TRUE(sound && !sound->clips.empty()) << file << " plays '" << name << "'";
  }
}

}  // namespace
