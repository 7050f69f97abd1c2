#include "framework/ui/localization/localization_assistant.h"
#include "game/gameplay/player/character_manager.h"
#include "game/meta/labels/dina_label.h"
#include "platform/animation/animator.h"
#include "platform/animation/clip.h"
#include "platform/audio/sound.h"
#include "platform/content/resources.h"
#include "platform/content/scene_loader.h"
#include "platform/content/template.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/sprite.h"
#include "platform/scene/scene.h"
#include "tests/play/play_test.h"

namespace platform {
namespace {

template <class Load>
void ExpectAllLoad(const char* folder, const char* extension, Load load) {
  const std::vector<std::string> names = resources::List(folder, extension);
  EXPECT_FALSE(names.empty()) << folder;
  for (const std::string& name : names) EXPECT_NO_THROW(load(name)) << folder << "/" << name;
}

void ExpectPhrasesFor(const std::vector<Ref<DinaLabel>>& labels) {
  static const auto phrases = LocalizationAssistant::Load(SystemLanguage::English);
  for (const Ref<DinaLabel>& label : labels) {
    // The kit's own labels have no key yet.
    if (!label->localized || (label->key.empty() && label->object().isTemplate())) continue;
    EXPECT_TRUE(phrases.contains(label->key)) << label->object().Path() << " shows '" << label->key << "'";
  }
}

using ShippedContent = test::PlayTest;

TEST_F(ShippedContent, EverythingLoadsAndEveryLabelHasItsPhrase) {
  Launch();
  ExpectAllLoad("templates", ".yaml", [](const std::string& name) {
    ExpectPhrasesFor(Template::Load(name)->GetComponentsInChildren<DinaLabel>(Inactive::Include));
  });
  ExpectAllLoad("models", ".yaml", LoadAsset<Mesh>);
  ExpectAllLoad("materials", ".yaml", LoadAsset<Material>);
  ExpectAllLoad("clips", ".yaml", LoadAsset<Clip>);
  ExpectAllLoad("sprites", ".svg", LoadAsset<Sprite>);
  ExpectAllLoad("sounds", ".yaml", LoadAsset<Sound>);

  ASSERT_THAT(scenes::List(), testing::IsSupersetOf({"Title", "Game"}));
  for (const std::string& name : scenes::List()) {
    EXPECT_NO_THROW(scenes::LoadNow(name)) << name;
    ExpectPhrasesFor(scene::FindComponents<DinaLabel>(Inactive::Include));
    Step(10);
  }
}

TEST_F(ShippedContent, EveryDanceHasAnIconAndAClipOnTheHero) {
  Launch();
  scenes::LoadNow("Game");
  const Ref<CharacterManager> wardrobe = CharacterManager::Instance();
  const Ref<Animator> rig = Template::Load("Hero/Body")->GetComponentsInChildren<Animator>(Inactive::Include).at(0);

  EXPECT_EQ(wardrobe->lDanceIcon.size(), wardrobe->lDanceClips.size());
  for (const std::string& dance : wardrobe->lDanceClips) EXPECT_TRUE(rig->HasClip(dance)) << dance;
}

}  // namespace
}  // namespace platform
