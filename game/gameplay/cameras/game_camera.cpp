/*
 * Finds the `Camera` on its own object while loading, refusing content without one, and publishes
 * itself as `main` on waking.
 */
#include "game/gameplay/cameras/game_camera.h"

#include "platform/content/type.h"
#include "platform/render/camera.h"

void GameCamera::Describe(Type<GameCamera>& type) { type.Base<Component>().State("cam", &GameCamera::cam); }

void GameCamera::OnLoaded() {
  cam = GetComponent<Camera>();
  if (!cam) throw ContentError("GameCamera needs a Camera on its object");
}

void GameCamera::Awake() { main = this; }
