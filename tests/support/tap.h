#pragma once

#include "platform/base/math.h"

namespace platform {
class SceneObject;
}

// These queue input, which the next frame delivers.
namespace test {

// On the screen.
platform::Vector2 CentreOf(const platform::SceneObject& object);

// A press and its release. Whatever is in front at that point takes them.
void Tap(platform::Vector2 point);
void Tap(const platform::SceneObject& object);

}  // namespace test
