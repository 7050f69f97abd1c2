#pragma once

#include "platform/render/bitmap.h"

namespace platform {

class Camera;
class Texture;

// Draws the frame. The functions that return pixels work while drawing is off, too.
namespace drawing {

struct Stats {
  int draws = 0;
  int triangles = 0;
};

// Whether frames are drawn while the window can be seen. A simulated engine begins without.
bool enabled();
void set_enabled(bool enabled);

// For the engine's loop: draws every camera and shows the result. Off screen it waits until the drawing is complete.
void DrawFrame();
// Of the last drawn frame or capture.
Stats stats();

// Draws the scene as it is now.
Bitmap Capture();
// The same with smooth edges, for people to look at.
Bitmap Screenshot();

// The camera must have a target texture.
void DrawToTexture(const Camera& camera);
// Reads a texture of the format `Target`.
Bitmap ReadPixels(Texture& target);

// For the engine. Throws `StartupError`.
void Start(int width, int height, bool isSimulated);
void Shutdown();

}  // namespace drawing
}  // namespace platform
