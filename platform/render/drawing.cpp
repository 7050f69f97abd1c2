/*
 * Runs the frame: orders the cameras, draws those with a texture of their own, then the rest into
 * the window or an off-screen picture. The GPU objects are made at the first use and shared by all
 * functions here. BeginFrame has to come before the main target is set, since drawing to textures
 * changes the target, and it leaves the camera list that DrawScreenCameras reads.
 */
#include "platform/render/drawing.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "platform/render/camera.h"
#include "platform/render/camera_pass.h"
#include "platform/render/gl_context.h"
#include "platform/render/gpu.h"
#include "platform/render/screen.h"
#include "platform/render/texture.h"

namespace platform::drawing {
namespace {

// What exists only once there is a context.
struct Painter {
  // Must stay ahead of `pass`, which is built with a reference to it.
  Gpu gpu;
  CameraPass pass{gpu};
  std::vector<Ref<Camera>> cameras;
  std::unique_ptr<Texture> picture;
};

std::unique_ptr<Painter> activePainter;
Stats lastStats;
bool isEnabled = false;
bool isOffScreen = true;

Painter& painter() {
  if (!activePainter) {
    gl_context::Require();
    activePainter = std::make_unique<Painter>();
  }
  return *activePainter;
}

// Stands in for the window.
Texture& picture() {
  std::unique_ptr<Texture>& texture = painter().picture;
  // Made anew when the screen's size changes, so a reference to the old picture must not be kept
  // across a resize.
  if (!texture || texture->width() != screen::width() || texture->height() != screen::height()) {
    texture = std::make_unique<Texture>(screen::width(), screen::height(), Texture::Format::Target);
  }
  return *texture;
}

// Puts the cameras in order, and draws those that have a texture.
void BeginFrame() {
  std::vector<Ref<Camera>>& cameras = painter().cameras;
  cameras.clear();
  for (const Ref<Camera>& camera : Camera::all()) {
    // Inserting after equal depths keeps cameras of the same depth in the order they were enabled.
    cameras.insert(std::ranges::upper_bound(cameras, camera->depth, {}, &Camera::depth), camera);
  }
  painter().gpu.stats = {};
  for (const Ref<Camera>& camera : cameras) {
    if (camera->targetTexture) log::Guard([&] { DrawToTexture(*camera); });
  }
  std::erase_if(cameras, [](const Ref<Camera>& camera) { return camera->targetTexture != nullptr; });
}

void DrawScreenCameras() {
  const std::vector<Ref<Camera>>& cameras = painter().cameras;
  // A first camera that clears only depth would otherwise draw over the previous frame's colours.
  if (cameras.empty() || cameras.front()->clearMode == ClearMode::Depth) painter().gpu.Clear(kBlack);
  for (const Ref<Camera>& camera : cameras) painter().pass.Run(*camera);
  lastStats = painter().gpu.stats;
}

void DrawPicture() {
  BeginFrame();
  painter().gpu.Target(picture());
  DrawScreenCameras();
}

}  // namespace

bool enabled() { return isEnabled; }
void set_enabled(bool enabled) { isEnabled = enabled; }

void DrawFrame() {
  if (!isEnabled || screen::isHidden()) return;
  if (isOffScreen) {
    DrawPicture();
    painter().gpu.Finish();
    return;
  }
  BeginFrame();
  painter().gpu.TargetWindow();
  DrawScreenCameras();
  gl_context::SwapBuffers();
}

Stats stats() { return lastStats; }

Bitmap Capture() {
  DrawPicture();
  return ReadPixels(picture());
}

Bitmap Screenshot() {
  BeginFrame();
  // BeginFrame stays outside the callback: a camera drawing to its texture in there would switch
  // away from the smooth target.
  painter().gpu.DrawSmoothly(picture(), [] { DrawScreenCameras(); });
  return ReadPixels(picture());
}

void DrawToTexture(const Camera& camera) {
  if (!camera.targetTexture) throw std::invalid_argument("the camera has no target texture to draw into");
  painter().gpu.Target(*camera.targetTexture);
  painter().pass.Run(camera);
}

Bitmap ReadPixels(Texture& target) { return painter().gpu.ReadPixels(target); }

void Start(int width, int height, bool isSimulated) {
  screen::Open(width, height, isSimulated);
  isOffScreen = isSimulated;
  isEnabled = !isSimulated;
}

void Shutdown() {
  // Resetting the settings lets go of the sky material, and the painter goes next, both while the
  // screen is still open.
  RenderSettings::current() = {};
  activePainter.reset();
  screen::Close();
}

}  // namespace platform::drawing
