#include "platform/audio/audio_source.h"
#include "platform/content/type_table.h"
#include "platform/engine.h"
#include "platform/scene/scene_object.h"

namespace platform {

void AddPlatformTypes(TypeTable& types) {
  types.Add<SceneObject>().Add<Transform>();

  // Drawing

  // Effects

  // UI

  // Text and widgets

  // Animation

  // Physics

  // Audio
  types.Add<AudioSource>().Add<AudioListener>();
}

}  // namespace platform
