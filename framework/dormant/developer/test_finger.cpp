/*
 * Each component adds its own handler to one static event, and the handler compares sides before
 * it plays the clip player that `Start` has looked up.
 */
#include "framework/dormant/developer/test_finger.h"

#include "platform/animation/clip_player.h"
#include "platform/content/type.h"

void TestFinger::Describe(Type<TestFinger>& type) {
  type.Base<Component>().Field("isRightFinger", &TestFinger::isRightFinger).State("ani", &TestFinger::ani);
}

void TestFinger::Start() {
  ani = GetComponent<ClipPlayer>();
  OnFinger.Add(this, &TestFinger::Finger);
}

void TestFinger::Finger(bool isRight) {
  if (isRight == isRightFinger) ani->Play();
}
