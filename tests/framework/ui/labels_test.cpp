/*
 * Spawns labels and masks from YAML and checks what they show or hide. A label's format mixes
 * plain text, words set from code and `@` references to functions that the fixture marks in the
 * type table. The tests change a word, a value or a language, let a frame, a refresh or a direct
 * update rebuild the label, and read the Text beside it. Masks are judged by the active state or
 * the `interactable` flag that they leave on other objects.
 */
#include "framework/runtime/jobs/job_system.h"
#include "framework/ui/labels/label_format.h"
#include "framework/ui/labels/mask_references.h"
#include "framework/ui/labels/object_mask.h"
#include "framework/ui/localization/localization.h"
#include "platform/content/type_table.h"
#include "platform/text/text.h"
#include "platform/text/world_text.h"
#include "platform/ui/widgets/button.h"
#include "tests/framework/framework_test.h"

namespace {

using namespace Ondrix::UI;
using namespace Ondrix::Localizations;

int lives = 3;

// A negative count makes the reference throw, which lets a test fail a label in the middle of its
// rebuild.
int Lives() { return lives >= 0 ? lives : throw std::runtime_error("no hero"); }
bool Yes() { return true; }

class LabelsTest : public test::FrameworkTest {
 protected:
  void Configure(EngineOptions& options, TypeTable& types) override {
    FrameworkTest::Configure(options, types);
    // The second mark of `Lives` wins over the first: the tests expect the number 3 and the type
    // int, not True.
    types.Mark(MaskReferenceAttribute("Lives", &Yes))
        .Mark(MaskReferenceAttribute("Lives", &Lives))
        .Mark(MaskReferenceAttribute("armed", &Yes));
  }

  void SetUp() override {
    FrameworkTest::SetUp();
    MaskReferences::Initialize();
    Ondrix::Jobs::JobSystem::Initialize();
  }

  Ref<LabelFormat> MakeLabel(const std::string& fields) {
    return Spawn("{Text: {}, WorldText: {}, LabelFormat: {" + fields + "}}")->GetComponent<LabelFormat>();
  }
  static std::string TextOf(Ref<LabelFormat> label) { return label->GetComponent<Text>()->text(); }
};

TEST_F(LabelsTest, AWordShowsAsItselfUntilTheFrameAfterItIsSet) {
  const Ref<LabelFormat> label = MakeLabel("format: '{n} of {total}, {n} {not a word}'");
  label->set_Item("n", "2");
  // A word without a value shows its bare name, while braces around text with spaces are kept as
  // they are.
  EXPECT_EQ(TextOf(label), "n of total, n {not a word}");
  Step();
  EXPECT_EQ(TextOf(label), "2 of total, 2 {not a word}");
  EXPECT_EQ(label->GetComponent<WorldText>()->text(), TextOf(label));

  label->object().SetActive(false);
  label->object().SetActive(true);
  EXPECT_EQ(label->Item("n"), "2");
  EXPECT_EQ(label->Item("m"), std::nullopt);

  label->Set("untouched");
  Step();
  EXPECT_EQ(TextOf(label), "untouched");
}

TEST_F(LabelsTest, ReferencesAreReadAtEachRebuildAndAFailingOneKeepsTheText) {
  const Ref<LabelFormat> label = MakeLabel("format: '{@Lives} {@armed} {@Unknown}'");
  // A bool prints as True and an unknown reference as 0, so neither leaves a gap or an error.
  EXPECT_EQ(TextOf(label), "3 True 0");
  lives = 2;
  RefreshUI();
  EXPECT_EQ(TextOf(label), "2 True 0");
  lives = -1;
  // The runtime_error from `Lives` comes out as a NullReferenceError, and the Text still holds
  // what the last good rebuild wrote.
  EXPECT_THROW(label->UpdateLabel(), NullReferenceError);
  EXPECT_EQ(TextOf(label), "2 True 0");

  EXPECT_EQ(*MaskReferences::GetType("Lives"), typeid(int));
  EXPECT_EQ(MaskReferences::GetType("Unknown"), nullptr);
  EXPECT_EQ(MaskReferences::Keys().front().name, "armed");
}

TEST_F(LabelsTest, ALocalizedLabelTakesItsFormatFromTheLanguageOrShowsItsKey) {
  Localization::set_content(LanguageContent::Create({{"lives", "Leben: {@Lives}"}}));
  EXPECT_EQ(TextOf(MakeLabel("localized: true, localizationKey: lives, format: unused")), "Leben: 3");
  EXPECT_EQ(TextOf(MakeLabel("localized: true, localizationKey: missing")), "missing");
}

TEST_F(LabelsTest, AMaskHidesItsChildrenAndTargetsAtEachRefreshWhileItIsEnabled) {
  // The `~` is a null target, an empty slot that the mask has to pass over.
  const Ref<SceneObject> root = Spawn(R"(
children:
  - {name: Mask, ObjectMask: {targets: [Far, ~]}, children: [{name: Near}]}
  - {name: Far})");
  const std::vector<Ref<SceneObject>> masked = {root->transform().Find("Mask/Near")->object(),
                                                root->transform().Find("Far")->object()};
  Step();
  for (const bool isEnabled : {true, false}) {
    root->GetComponentInChildren<ObjectMask>()->set_enabled(isEnabled);
    // Switching the objects on before the refresh leaves the result to the mask: enabled, it hides
    // them again; disabled, it lets them be.
    for (const Ref<SceneObject>& object : masked) object->SetActive(true);
    RefreshUI();
    for (const Ref<SceneObject>& object : masked) EXPECT_EQ(object->activeSelf(), !isEnabled);
  }
}

TEST_F(LabelsTest, AMaskCanLockOnlyTheButtonsThatItNames) {
  // Plain is named but has no Button, and Back has one but is not named, so Buy alone gets locked.
  Spawn(R"(
ObjectMask: {action: LockButton, allChild: false, targets: [Plain, Buy]}
children: [{name: Plain}, {name: Buy, Button: {}}, {name: Back, Button: {}}])");
  EXPECT_FALSE(scene::Find("Buy")->GetComponent<Button>()->interactable());
  EXPECT_TRUE(scene::Find("Back")->GetComponent<Button>()->interactable());
}

}  // namespace
