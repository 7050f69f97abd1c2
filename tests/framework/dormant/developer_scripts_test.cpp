/*
 * Checks a handful of small components apart from one another: a typed settings store that reads
 * text or an encrypted file, fingers that play clips, notes that refer to scene objects by name,
 * and two folder types. The store is tested by a round trip, in which Filled gives a value of each
 * supported type, the serializer writes them, and a store that already holds something reads them
 * back. The scene tests spawn their objects from text and run a frame before they look at the
 * components.
 */
#include <fmt/format.h>

#include "framework/core/crypt.h"
#include "framework/dormant/developer/notes.h"
#include "framework/dormant/developer/test_finger.h"
#include "framework/dormant/game_core/tree_folder.h"
#include "framework/dormant/quillomat/app_settings.h"
#include "framework/serialization/reader.h"
#include "framework/serialization/serializator.h"
#include "framework/ui/widgets/tree_folder.h"
#include "platform/animation/clip_player.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/text/text.h"
#include "tests/framework/framework_test.h"

namespace {

using Ondrix::Serialization::Reader;
using Ondrix::Serialization::Serializator::FromTextData;
using Ondrix::Serialization::Serializator::ToTextData;
using Quillomat::AppSettings;
using testing::ElementsAre;

// Holds when set_fullPath accepts a string literal, so a missing setter can be checked as well as
// a present one.
template <class Folder>
concept WritesItsPath = requires(Folder folder) { folder.set_fullPath("x"); };

class DeveloperScriptsTest : public test::FrameworkTest {
 protected:
  // The types are spelled out because a value is found only under the type it was stored with: the
  // 7 has to be a byte and the name a std::string, not a character pointer. The played value needs
  // more than 32 bits.
  static AppSettings Filled() {
    AppSettings settings;
    settings.Storage["name"] = std::string("Quill");
    settings.Storage["muted"] = true;
    settings.Storage["level"] = std::uint8_t{7};
    settings.Storage["coins"] = 1200;
    settings.Storage["played"] = std::int64_t{5'000'000'000};
    settings.Storage["volume"] = 0.25f;
    return settings;
  }
};

TEST_F(DeveloperScriptsTest, TheSettingsStoreKeepsOneBlockForEachType) {
  const std::string text = ToTextData(Filled());
  const Reader reader(text);
  std::vector<std::string> keys;
  // Starts at 1, so the first child is not compared. The key is copied out before the freshly
  // parsed tree goes away at the end of the statement.
  for (int index = 1; index < reader.Count(); ++index) keys.push_back(*Reader::Parse(text).childs[index].key);
  EXPECT_THAT(keys, ElementsAre("strings", "bools", "bytes", "integers", "longs", "floats"));

  AppSettings copy;
  // Put there before reading, to show that reading replaces the contents and does not merge with
  // them.
  copy.Storage["stale"] = 1;
  FromTextData(copy, text);
  EXPECT_EQ(copy.Get<std::string>("name"), "Quill");
  EXPECT_TRUE(copy.Get<bool>("muted"));
  EXPECT_EQ(copy.Get<std::uint8_t>("level"), 7);
  EXPECT_EQ(copy.Get<int>("coins"), 1200);
  EXPECT_EQ(copy.Get<std::int64_t>("played"), 5'000'000'000);
  EXPECT_EQ(copy.Get<float>("volume"), 0.25f);
  EXPECT_EQ(copy.Get<int>("stale"), 0);
  EXPECT_EQ(copy.Get<int>("name"), 0) << "a value of another type reads as the default";
  EXPECT_EQ(copy.Get<std::string>("nothing"), "");

  // Both blocks fill one storage, so "twice" exists once, and the integer block, which comes
  // later, wins over the text. Its number is read although it stands in quotes.
  FromTextData(copy, R"({ "strings":{ "empty":"", "twice":"text" }, "integers":{ "twice":"2" } })");
  EXPECT_EQ(copy.Storage.size(), 1u) << "the empty text is left out";
  EXPECT_EQ(copy.Get<int>("twice"), 2);
  // None of these calls leaves a trace on "twice": it keeps its 2 after being removed.
  copy.Set("more", 3);
  copy.RemoveKey("twice");
  copy.Save();
  EXPECT_EQ(copy.Get<int>("twice"), 2) << "it only reads";
}

TEST_F(DeveloperScriptsTest, TheSettingsStoreIsReadOnceFromItsEncryptedFile) {
  WriteContent("AppSettings.txt", Ondrix::Utilities::CryptUtils::Encrypt(ToTextData(Filled()), AppSettings::KEY()));
  // There is no instance until Load makes one; the second Load below returns the same object.
  EXPECT_EQ(AppSettings::Instance(), nullptr);
  AppSettings& settings = AppSettings::Load();
  EXPECT_EQ(settings.Get<int>("coins"), 1200);
  EXPECT_EQ(&AppSettings::Load(), &settings);
  EXPECT_EQ(AppSettings::KEY(), Ondrix::Utilities::CryptKey::Get("YxXZdbFIXKilMtl2CtgJ")) << "the settings file's";
}

TEST_F(DeveloperScriptsTest, AWrongFileGivesAnEmptyStore) {
  // Text that cannot be decrypted leads to an empty store and not to an exception.
  WriteContent("AppSettings.txt", "not encrypted");
  EXPECT_TRUE(AppSettings::Load().Storage.empty());
}

TEST_F(DeveloperScriptsTest, AFingerPlaysTheClipOfItsSide) {
  // Does not play by itself, so a playing clip can only come from OnFinger. It is inserted as an
  // argument, so its braces stay single, unlike those in the format strings.
  const auto clip = "ClipPlayer: {playAutomatically: false, clip: {tracks: {.: {position.x: {0: 0, 1: 4}}}}}";
  const Ref<SceneObject> right = Spawn(fmt::format("{{TestFinger: {{isRightFinger: true}}, {}}}", clip));
  const Ref<SceneObject> left = Spawn(fmt::format("{{TestFinger: {{}}, {}}}", clip));
  Step();
  // The static call reaches both objects, and each answers only for its own side. The left one
  // leaves isRightFinger out, so false is the default.
  TestFinger::OnFinger(true);
  EXPECT_TRUE(right->GetComponent<ClipPlayer>()->isPlaying());
  EXPECT_FALSE(left->GetComponent<ClipPlayer>()->isPlaying());
  TestFinger::OnFinger(false);
  EXPECT_TRUE(left->GetComponent<ClipPlayer>()->isPlaying());
}

TEST_F(DeveloperScriptsTest, TheNotesOfAScenePointAtWhatItHolds) {
  // Notes comes before Box and Label, so its fields name objects that stand later in the text. The
  // field's type decides what a name gives: Box is an object for saveObject but a transform for
  // customer, and Label gives its Text.
  const Ref<SceneObject> scene = Spawn(R"(
Canvas: {}
children:
  - name: Notes
    SaveTemplate: {saveObject: Box, savePathText: Label}
    failscript: {customer: Box, startpos: [1, 2, 3]}
  - {name: Box}
  - {name: Label, UiRect: {}, Text: {}}
)");
  Step();
  const Ref<SceneObject> notes = &scene->transform().Find("Notes")->object();
  const Ref<SceneObject> box = &scene->transform().Find("Box")->object();
  const Ref<SaveTemplate> save = notes->GetComponent<SaveTemplate>();
  ASSERT_TRUE(save);
  EXPECT_TRUE(save->saveObject == box);
  EXPECT_TRUE(save->savePathText == scene->transform().Find("Label")->object().GetComponent<Text>());
  const Ref<failscript> fail = notes->GetComponent<failscript>();
  ASSERT_TRUE(fail);
  EXPECT_TRUE(fail->customer == &box->transform());
  EXPECT_EQ(fail->startpos, Vector3(1, 2, 3));
}

TEST_F(DeveloperScriptsTest, BothFoldersJoinTheirPathButOnlyOneSplitsIt) {
  Ondrix::HierarchyLists::TreeFolder folder;
  // The split is at the last slash. Without a slash the path is empty, a leading slash is dropped,
  // and a trailing one leaves the name empty.
  const struct {
    const char* written;
    const char* path;
    const char* name;
  } kPaths[] = {{"a/b/c", "a/b", "c"}, {"c", "", "c"}, {"/c", "", "c"}, {"a/", "a", ""}};
  for (const auto& entry : kPaths) {
    folder.set_fullPath(entry.written);
    EXPECT_EQ(folder.path, entry.path) << entry.written;
    EXPECT_EQ(folder.name, entry.name) << entry.written;
  }
  // Set again because the loop ended on "a/"; the comparison of hashes below relies on this value.
  folder.set_fullPath("a/b/c");
  EXPECT_EQ(folder.fullPath(), "a/b/c");

  Ondrix::GameCore::TreeFolder category;
  category.name = "c";
  EXPECT_EQ(category.fullPath(), "c");
  category.path = "a/b";
  // Two separate types, but both now stand for "a/b/c" and have to hash alike.
  EXPECT_EQ(std::hash<Ondrix::GameCore::TreeFolder>()(category),
            std::hash<Ondrix::HierarchyLists::TreeFolder>()(folder));
  static_assert(WritesItsPath<Ondrix::HierarchyLists::TreeFolder> && !WritesItsPath<Ondrix::GameCore::TreeFolder>);
}

}  // namespace
