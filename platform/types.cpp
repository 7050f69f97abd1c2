#include "platform/audio/audio_source.h"
#include "platform/content/type_table.h"
#include "platform/engine.h"
#include "platform/render/camera.h"
#include "platform/render/environment.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene_object.h"

namespace platform {

void AddPlatformTypes(TypeTable& types) {
  types.Add<SceneObject>().Add<Transform>();

  // Drawing
  types.Add<Camera>().Add<Environment>().Add<Renderer>().Add<MeshRenderer>().Add<SpriteRenderer>();

  // Effects

  // UI

  // Text and widgets

  // Animation

  // Physics

  // Audio
  types.Add<AudioSource>().Add<AudioListener>();
}

}  // namespace platform
