/*
 * Goes through the shipped resources and checks that they load and agree with each other: labels
 * with phrase tables, translations with the English text, target kinds with levels, missions and
 * icons, and figures with their clips and sounds. The helpers at the top report non-fatal failures
 * for the most part, so that one run can list many gaps. The tests start the game first, then load
 * templates and scenes directly or read the lists that its singletons hold, and walk whole enums
 * so that a newly added value is checked too.
 */
#include <set>

#include "framework/ui/labels/label_format.h"
#include "framework/ui/localization/language_content.h"
#include "framework/ui/localization/localization_assistant.h"
#include "game/gameplay/level/level_manager.h"
#include "game/gameplay/modes/level_assistant.h"
#include "game/gameplay/player/character_manager.h"
#include "game/gameplay/run/my_game_assitant.h"
#include "game/gameplay/targets/character_base.h"
#include "game/meta/labels/dina_label.h"
#include "game/meta/missions/mission_manager.h"
#include "game/services/game_services/i_localized.h"
#include "platform/animation/animation_control.h"
#include "platform/animation/animator.h"
#include "platform/animation/clip.h"
#include "platform/audio/sound.h"
#include "platform/base/enums.h"
#include "platform/content/resources.h"
#include "platform/content/scene_loader.h"
#include "platform/content/template.h"
#include "platform/data/xml.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/sprite.h"
#include "platform/scene/scene.h"
#include "platform/text/fonts.h"
#include "tests/play/game_play_test.h"

namespace platform {
namespace {

// The names come without their extension. An empty list is a failure of its own, as a wrong folder
// would otherwise pass with nothing checked; a load that throws is reported and the rest still
// run.
template <class Load>
void ExpectAllLoad(const char* folder, const char* extension, Load load) {
  const std::vector<std::string> names = resources::List(folder, extension);
  EXPECT_FALSE(names.empty()) << folder;
  for (const std::string& name : names) EXPECT_NO_THROW(load(name)) << folder << "/" << name;
}

void ExpectPhrasesFor(const std::vector<Ref<DinaLabel>>& labels) {
  // Loaded once and kept for later calls. English is enough here, because the other languages are
  // compared with it key by key in a test below.
  static const auto phrases = LocalizationAssistant::Load(SystemLanguage::English);
  for (const Ref<DinaLabel>& label : labels) {
    // The kit's own labels have no key yet.
    if (!label->localized || (label->key.empty() && label->object().isTemplate())) continue;
    // A label in a scene that is localized but has an empty key still gets here, and fails unless
    // the table has such a key.
    EXPECT_TRUE(phrases.contains(label->key)) << label->object().Path() << " shows '" << label->key << "'";
  }
}

// A key without the flag is never read: the label shows its format, which is then empty.
void ExpectTextsFor(const std::vector<Ref<Ondrix::UI::LabelFormat>>& labels) {
  // With no English table, value() throws instead of letting each label fail on its own.
  static const auto texts = Ondrix::Localizations::LanguageContent::Load(SystemLanguage::English, false).value();
  for (const Ref<Ondrix::UI::LabelFormat>& label : labels) {
    const std::string path = label->object().Path();
    if (!label->localized) {
      EXPECT_EQ(label->localizationKey, "") << path << " has a key but is not localized";
      EXPECT_NE(label->format, "") << path << " shows nothing";
      continue;
    }
    EXPECT_TRUE(texts.HasKey(label->localizationKey)) << path << " shows '" << label->localizationKey << "'";
    // Having the key is not enough: an entry with an empty text would leave the label blank.
    EXPECT_NE(texts.Item(label->localizationKey), "") << path << " shows nothing";
  }
}

// The keys that the scene's components say they need.
void ExpectPhrasesForLocalized() {
  static const auto phrases = LocalizationAssistant::Load(SystemLanguage::English);
  // The interface is not a component type to search for, so every component is fetched, inactive
  // ones too, and asked by a cast whether it implements it.
  for (const Ref<Component>& component : scene::FindComponents<Component>(Inactive::Include)) {
    const auto* localized = dynamic_cast<const ILocalized*>(component.get());
    if (!localized) continue;
    for (const std::string& key : localized->RequriedLocalizationKeys()) {
      EXPECT_TRUE(phrases.contains(key)) << component->object().Path() << " needs '" << key << "'";
    }
  }
}

// Whatever stands in braces, and the tags of rich text.
std::multiset<std::string> Placeholders(const std::string& text) {
  // A multiset ignores order, since a translation may arrange its words differently, but still
  // notices a placeholder that is dropped or doubled.
  std::multiset<std::string> found;
  // Each piece runs from its opening sign up to, but without, the closing one: "<b>{0}</b>" gives
  // "<b", "{0" and "</b". One that is never closed runs to the end of the text.
  for (std::size_t start = 0; (start = text.find_first_of("{<", start)) != std::string::npos; ++start) {
    found.insert(text.substr(start, text.find_first_of("}>", start) - start));
  }
  return found;
}

void ExpectClips(const CharacterBase& figure, const std::vector<std::string>& clips) {
  for (const std::string& clip : clips) {
    // A figure without a control fails here for each clip instead of being dereferenced. An empty
    // list of clips passes, so a caller that needs some must check that itself.
    EXPECT_TRUE(figure.mControl && figure.mControl->animator->HasClip(clip)) << figure.name() << " lacks " << clip;
  }
}

void ExpectRisingTargets(const MissionLadder* ladder) {
  // Fatal for this helper alone: the caller goes on to the next ladder.
  ASSERT_TRUE(ladder);
  EXPECT_GE(ladder->lTarget.size(), 5u);
  std::int64_t last = 0;
  for (const MissionScore& target : ladder->lTarget) {
    // Strictly rising from above zero: 10, 20, 20 fails at the third step, and a first target of 0
    // fails at once.
    EXPECT_GT(target.targetScore, last);
    last = target.targetScore;
    EXPECT_GT(target.rewardCount, 0);
  }
}

using ShippedContent = test::GamePlayTest;

TEST_F(ShippedContent, EverythingLoadsAndEveryLabelHasItsPhrase) {
  Launch();
  ExpectAllLoad("templates", ".yaml", [](const std::string& name) {
    // Inactive children are included, so that labels on parts that start hidden are checked as
    // well.
    ExpectPhrasesFor(Template::Load(name)->GetComponentsInChildren<DinaLabel>(Inactive::Include));
    ExpectTextsFor(Template::Load(name)->GetComponentsInChildren<Ondrix::UI::LabelFormat>(Inactive::Include));
  });
  ExpectAllLoad("models", ".yaml", LoadAsset<Mesh>);
  ExpectAllLoad("materials", ".yaml", LoadAsset<Material>);
  ExpectAllLoad("clips", ".yaml", LoadAsset<Clip>);
  ExpectAllLoad("sprites", ".svg", LoadAsset<Sprite>);
  ExpectAllLoad("sounds", ".yaml", LoadAsset<Sound>);

  // Makes sure that the list is not empty or short of the two main scenes, since the loop below
  // checks only what is listed.
  ASSERT_THAT(scenes::List(), testing::IsSupersetOf({"Title", "Game"}));
  for (const std::string& name : scenes::List()) {
    EXPECT_NO_THROW(scenes::LoadNow(name)) << name;
    // The labels are looked at right after the load, before the steps below let the scene run.
    ExpectPhrasesFor(scene::FindComponents<DinaLabel>(Inactive::Include));
    ExpectTextsFor(scene::FindComponents<Ondrix::UI::LabelFormat>(Inactive::Include));
    ExpectPhrasesForLocalized();
    Step(10);
  }
}

TEST_F(ShippedContent, EveryDanceHasAnIconAndAClipOnTheHero) {
  Launch();
  scenes::LoadNow("Game");
  const Ref<CharacterManager> wardrobe = CharacterManager::Instance();
  const Ref<Animator> rig = Template::Load("Hero/Body")->GetComponentsInChildren<Animator>(Inactive::Include).at(0);

  // Icons and clips belong together by position, so lists of different lengths would leave a dance
  // without its icon or an icon without a dance.
  EXPECT_EQ(wardrobe->lDanceIcon.size(), wardrobe->lDanceClips.size());
  for (const std::string& dance : wardrobe->lDanceClips) EXPECT_TRUE(rig->HasClip(dance)) << dance;
}

TEST_F(ShippedContent, TenLanguagesHaveEveryPhraseOnceAndTheFontsCanShowThem) {
  LaunchToMenu();
  const std::vector<SystemLanguage> languages = LocalizationAssistant::Instance()->languages;
  using enum SystemLanguage;
  EXPECT_THAT(languages, testing::UnorderedElementsAre(English, French, German, Italian, Japanese, Korean, Portuguese,
                                                       Russian, Spanish, Turkish));
  const auto english = LocalizationAssistant::Load(English);
  for (const SystemLanguage language : languages) {
    const std::string file = "Languages/" + EnumName(language) + ".xml";
    SCOPED_TRACE(file);
    auto phrases = LocalizationAssistant::Load(language);
    // The file's raw entries are counted because the loaded table holds a key just once. If
    // English has 100 keys, a file that repeats one of them has 101 entries, though its table
    // still has 100.
    EXPECT_EQ(XmlElement::Parse(resources::Read(file)).children.size(), english.size()) << "one entry for each key";
    for (const auto& [key, original] : english) {
      // Looking up a missing key adds an empty text, so the next check catches both a missing and
      // a blank translation.
      const std::string& text = phrases[key];
      EXPECT_NE(text, "") << key;
      EXPECT_EQ(Placeholders(text), Placeholders(original)) << key;
      EXPECT_TRUE(fonts::CanShow(text)) << key << ": " << text;
    }
  }
  // The title scene carries its own translations.
  for (const std::string& name : resources::List("templates/Title", ".yaml")) {
    // The file is tested as a whole, so every character in it has to be in the fonts, not just
    // those of the translations.
    EXPECT_TRUE(fonts::CanShow(resources::Read("templates/Title/" + name + ".yaml"))) << name;
  }
}

// The framework's labels read tables of their own, which speak the same languages as the game's.
TEST_F(ShippedContent, TheFrameworkTablesSpeakTheGamesLanguagesWithEveryTextOnce) {
  using Ondrix::Localizations::LanguageContent;
  LaunchToMenu();
  const std::vector<SystemLanguage> languages = LanguageContent::GetSupportedLanguages();
  EXPECT_THAT(languages, testing::UnorderedElementsAreArray(LocalizationAssistant::Instance()->languages));
  // A table file for a language that is not supported would make this count too high.
  EXPECT_THAT(resources::List("Languages", ".json"), testing::SizeIs(languages.size()));

  const LanguageContent english = LanguageContent::Load(SystemLanguage::English, false).value();
  // Without any English text the comparisons below would have nothing to go through and would
  // pass.
  ASSERT_NE(english.begin(), english.end());
  for (const SystemLanguage language : languages) {
    SCOPED_TRACE(EnumName(language));
    const std::optional<LanguageContent> texts = LanguageContent::Load(language, false);
    ASSERT_TRUE(texts.has_value()) << "no table";
    // Equal counts, together with the check that each English key is there, rule out keys that
    // only this language has.
    EXPECT_EQ(std::distance(texts->begin(), texts->end()), std::distance(english.begin(), english.end()));
    for (const auto& [key, original] : english) {
      // Fatal, so that the text is looked up only for a key that exists.
      ASSERT_TRUE(texts->HasKey(key)) << key;
      const std::string text = texts->Item(key);
      EXPECT_NE(text, "") << key;
      EXPECT_EQ(Placeholders(text), Placeholders(original)) << key;
      EXPECT_TRUE(fonts::CanShow(text)) << key << ": " << text;
    }
  }
}

TEST_F(ShippedContent, EveryKindOfTargetStandsInSomeLevel) {
  LaunchToMenu();
  std::set<FieldObjectType> placed;
  for (const LevelType mode : EnumValues<LevelType>()) {
    const auto level =
        Template::Load(LevelAssistant::Instance()->LevelPath + EnumName(mode))->GetComponent<LevelManager>();
    // A level keeps its targets in two lists, and a kind that stands in either of them counts as
    // placed.
    for (const auto* kinds : {&level->lobjectInfo, &level->lEnemyInfo}) {
      for (const ObjectSpawnInfo& kind : *kinds) placed.insert(kind.template_->GetComponent<FieldObject>()->oType);
    }
  }
  // Only absence fails; a kind may stand in several levels.
  for (const FieldObjectType kind : EnumValues<FieldObjectType>()) EXPECT_TRUE(placed.contains(kind)) << EnumName(kind);
}

TEST_F(ShippedContent, EveryKindOfTargetAndEveryModeHasItsLadders) {
  LaunchToMenu();
  const Ref<MissionManager> missions = MissionManager::Instance();
  for (const FieldObjectType kind : EnumValues<FieldObjectType>()) {
    SCOPED_TRACE(EnumName(kind));
    // A kind without a ladder gives a null pointer or too short a list, both of which the helper
    // reports under the kind's name.
    ExpectRisingTargets(missions->GetKillMission(kind));
  }
  for (const LevelType mode : EnumValues<LevelType>()) {
    SCOPED_TRACE(EnumName(mode));
    ExpectRisingTargets(missions->GetModeModeMission(mode));
    ExpectRisingTargets(missions->GetRunningTotalMission(mode));
  }
}

TEST_F(ShippedContent, EveryKindOfTargetEveryPartAndEveryDanceHasAnIconOfItsOwn) {
  LaunchToMenu();
  std::set<AssetRef<Sprite>> used;
  // Insertion reports whether the icon is new, so the second user of a shared icon is the one that
  // fails. The set serves all three loops, which means that a target and a dance may not share one
  // either. A missing icon fails before it is inserted.
  const auto isOwn = [&](const AssetRef<Sprite>& icon) { return icon && used.insert(icon).second; };
  for (const FieldObjectType kind : EnumValues<FieldObjectType>()) {
    EXPECT_TRUE(isOwn(MyGameAssitant::Instance()->GetFieldObjectIcon(kind))) << EnumName(kind);
  }
  for (const CharacterManager::Part& part : CharacterManager::lCharacterPartInfo) {
    EXPECT_TRUE(isOwn(part->icon)) << part->partTemplate->name;
  }
  const Ref<CharacterManager> wardrobe = CharacterManager::Instance();
  for (std::size_t dance = 0; dance < wardrobe->lDanceClips.size(); ++dance) {
    // The bounds-checked access throws if there are fewer icons than dances.
    EXPECT_TRUE(isOwn(wardrobe->lDanceIcon.at(dance))) << wardrobe->lDanceClips[dance];
  }
}

// Whether a named sound exists is checked with all other sound names.
TEST_F(ShippedContent, EveryFigureHasTheClipsAndSoundsThatItIsAskedFor) {
  LaunchToMenu();
  std::vector<Template> figures;
  for (const FieldObjectType kind : EnumValues<FieldObjectType>()) {
    figures.push_back(Template::Load("Targets/" + EnumName(kind)));
    // The template is found by the kind's name, and this makes sure that it also says it is that
    // kind.
    EXPECT_EQ(figures.back()->GetComponent<FieldObject>()->oType, kind) << EnumName(kind);
  }
  for (const CharacterManager::Part& body : CharacterManager::Instance()->lBodyPartInfo) {
    figures.push_back(body->partTemplate);
    // Any body can be asked for any dance, so each must have all the clips. It is dereferenced
    // here, so every body needs a CharacterBase.
    ExpectClips(*body->partTemplate->GetComponent<CharacterBase>(), CharacterManager::Instance()->lDanceClips);
  }
  for (const LevelAssistant::ModeInfo& mode : LevelAssistant::Instance()->lModeInfo) {
    // The modes' monsters are checked for their dances alone and do not join the figures below.
    ExpectClips(*mode.monsterPreb->GetComponent<CharacterBase>(), LevelAssistant::Instance()->monsterDanceClip);
  }

  for (const Template& root : figures) {
    const Ref<CharacterBase> figure = root->GetComponent<CharacterBase>();
    // A target may be a plain object without a CharacterBase, which has no clips or sounds of this
    // sort to check.
    if (!figure) continue;
    SCOPED_TRACE(figure->name());
    for (const auto* clips : {&figure->idleAni, &figure->attack, &figure->damage}) {
      ExpectClips(*figure, *clips);
      // The loop above accepts an empty list, but a figure of this type must have at least one
      // clip for idling, attack and damage alike.
      if (figure->isDirectionType) EXPECT_FALSE(clips->empty());
    }
    EXPECT_NE(figure->dieSound, "");
    // Attack and damage sounds are required only where there are clips for them, while the sound
    // of dying is required of each figure.
    if (!figure->attack.empty()) EXPECT_NE(figure->attackSound, "");
    if (!figure->damage.empty()) EXPECT_NE(figure->damageSound, "");
  }
}

}  // namespace
}  // namespace platform
