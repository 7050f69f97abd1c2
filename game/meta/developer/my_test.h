#pragma once

#include <string>

#include "framework/vocabulary.h"
#include "game/meta/profile/item_id.h"

// A developer's handles on the profile, the pages and the clock, for scene bindings. The Space key pauses the game
// when `isTimeScalePause` is set.
class MyTest : public Component {
 public:
  static void Describe(Type<MyTest>& type);

  // "__" without a page manager.
  std::string CurPage() const;
  float TimeDelta() const;
  void TestSave();
  // Reads the profile from the device and forgets it.
  void TestLoad();
  // Reads the stored text of the profile and forgets it.
  void GetUserXmlString();
  void AddItem();
  void TestGetObjectTag(const std::string& tag);

  void Update() override;

  ItemID addItem = ItemID::coinA;
  int addItemCount = 0;
  Ref<SceneObject> testObjectTag;
  bool isTimeScalePause = false;
  // Nothing reads it.
  bool isApplicationPause = false;
  bool isStop = false;
};
