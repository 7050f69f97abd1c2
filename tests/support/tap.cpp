/*
 * Finds the centre of an object's screen rectangle and queues a press and a release there, in that
 * order.
 */
#include "tests/support/tap.h"

#include "platform/input/input.h"
#include "platform/ui/hit_test.h"

namespace test {

using namespace platform;

Vector2 CentreOf(const SceneObject& object) { return ui::ScreenRect(object).center(); }

void Tap(Vector2 point) {
  input::PressPointer(point);
  input::ReleasePointer(point);
}

void Tap(const SceneObject& object) { Tap(CentreOf(object)); }

}  // namespace test
