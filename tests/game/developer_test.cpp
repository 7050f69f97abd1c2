/*
 * Clicks buttons and presses keys in a small scene, steps the engine, and checks what reaches the
 * profile, the stored preferences, the tag lookup and the time scale. SetUp builds the scene from
 * YAML and keeps the MyTest component whose methods the buttons call and whose fields the tests
 * read.
 */
#include "game/meta/developer/my_test.h"
#include "game/meta/profile/current_user.h"
#include "game/meta/profile/item_counter.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/system/preferences.h"
#include "tests/game/game_test.h"
#include "tests/support/tap.h"

namespace {

class DeveloperTest : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Launch(R"(
objects:
  - {name: Profile, ProfileAssistant: {}}
  - {name: Flag, ObjectTag: {tag: Goal}}
  - name: Tester
    MyTest: {addItem: Diamond, addItemCount: 5, isTimeScalePause: true}
  - name: Canvas
    Canvas: {}
    children:
      - name: Give
        UiRect: {size: 100, position: [-100, 0]}
        Image: {}
        Button: {actions: [{target: /Tester, call: MyTest.AddItem}]}
      - name: Save
        UiRect: {size: 100, position: [100, 0]}
        Image: {}
        Button: {actions: [{target: /Tester, call: MyTest.TestSave}, {target: /Tester, call: MyTest.TestGetObjectTag, with: Goal}]}
)");
    tester = scene::Find("Tester")->GetComponent<MyTest>();
  }

  Ref<MyTest> tester;
};

TEST_F(DeveloperTest, ButtonsReachTheProfileAndTheTags) {
  int refreshes = 0;
  ItemCounter::refresh.Add(Callback<>::Unowned([&] { ++refreshes; }));
  test::Tap(*scene::Find("Give"));
  Step(2);
  EXPECT_EQ(CurrentUser::Instance()->Item(ItemID::Diamond), 5);
  // Five diamonds added in one call give one refresh, not five.
  EXPECT_EQ(refreshes, 1);
  EXPECT_EQ(preferences::GetString("currentUser"), "") << "not saved yet";

  // This one tap runs both actions of the button: the save, and the lookup of the tag Goal, which
  // Flag carries.
  test::Tap(*scene::Find("Save"));
  Step(2);
  EXPECT_NE(preferences::GetString("currentUser"), "");
  EXPECT_TRUE(tester->testObjectTag == scene::Find("Flag"));
  tester->TestLoad();
  tester->GetUserXmlString();
  EXPECT_EQ(tester->CurPage(), "__") << "there are no pages";
  EXPECT_FLOAT_EQ(tester->TimeDelta(), test::kFrameSeconds);
}

TEST_F(DeveloperTest, TheSpaceKeyPausesAndResumes) {
  input::PressKey(Key::Space);
  input::ReleaseKey(Key::Space);
  // Two frames pass, so a press that toggled on both would end unpaused.
  Step(2);
  EXPECT_TRUE(tester->isStop);
  EXPECT_EQ(time::scale(), 0);
  input::PressKey(Key::Space);
  Step();
  EXPECT_FALSE(tester->isStop);
  EXPECT_EQ(time::scale(), 1);

  // With this off the key still flips isStop, but the time scale stays at 1.
  tester->isTimeScalePause = false;
  input::ReleaseKey(Key::Space);
  input::PressKey(Key::Space);
  Step();
  EXPECT_TRUE(tester->isStop);
  EXPECT_EQ(time::scale(), 1);
}

}  // namespace
