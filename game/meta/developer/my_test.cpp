/*
 * Offers actions and readings for trying out the profile, the pages and the clock by hand. The
 * actions work on the live profile and not on a copy, so their effects reach the running game.
 * Update turns each press of Space into a flip of isStop, which drives the time scale only while
 * isTimeScalePause is set.
 */
#include "game/meta/developer/my_test.h"

#include "framework/runtime/object_tag.h"
#include "framework/ui/pages/ui_assistant.h"
#include "game/meta/profile/current_user.h"
#include "game/meta/profile/item_counter.h"
#include "game/meta/profile/user_utils.h"
#include "platform/content/type.h"
#include "platform/input/input.h"
#include "platform/scene/time.h"
#include "platform/system/preferences.h"

void MyTest::Describe(Type<MyTest>& type) {
  type.Base<Component>()
      .Field("addItem", &MyTest::addItem)
      .Field("addItemCount", &MyTest::addItemCount)
      .Field("testObjectTag", &MyTest::testObjectTag)
      .Field("isTimeScalePause", &MyTest::isTimeScalePause)
      .Field("isApplicationPause", &MyTest::isApplicationPause)
      .Field("isStop", &MyTest::isStop)
      .State("CurPage", &MyTest::CurPage)
      .State("TimeDelta", &MyTest::TimeDelta)
      .Action("TestSave", &MyTest::TestSave)
      .Action("TestLoad", &MyTest::TestLoad)
      .Action("GetUserXmlString", &MyTest::GetUserXmlString)
      .Action("AddItem", &MyTest::AddItem)
      .Action("TestGetObjectTag", &MyTest::TestGetObjectTag);
}

std::string MyTest::CurPage() const {
  // The page manager may be absent, so it is checked before its page name is read.
  const Ref<UIAssistant> pages = UIAssistant::Instance();
  return pages ? pages->currentPageName() : "__";
}

float MyTest::TimeDelta() const { return time::delta(); }

// AddItem makes no call to Save, so this is the action that asks for the profile to be written.
void MyTest::TestSave() { CurrentUser::Instance()->Save(); }

void MyTest::TestLoad() { UserUtils::ReadProfileFromDevice(); }

void MyTest::GetUserXmlString() { preferences::GetString(UserUtils::kProfileKey); }

void MyTest::AddItem() {
  CurrentUser::Instance()->AddItem(addItem, addItemCount);
  // The counters keep showing the old amount until they are refreshed.
  ItemCounter::RefreshAll();
}

// The result replaces whatever content had put in testObjectTag.
void MyTest::TestGetObjectTag(const std::string& tag) { testObjectTag = Ondrix::Utilities::ObjectTag::Get(tag); }

void MyTest::Update() {
  if (!input::IsDown(Key::Space)) return;
  // Flips whether or not the clock follows, so isStop alone does not tell that time stands still.
  isStop = !isStop;
  // Resuming sets the scale to 1 and does not bring back a different scale from before the pause.
  if (isTimeScalePause) time::set_scale(isStop ? 0 : 1);
}
