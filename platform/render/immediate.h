#pragma once

#include "platform/base/event.h"
#include "platform/base/math.h"

namespace platform {

class Camera;
class DrawContext;
class Material;
class Mesh;

// Drawing by direct calls, for what draws itself in a way that no renderer does.
namespace immediate {

// Raised after each camera has drawn what it sees, with that camera. Its listeners draw over the picture with
// `DrawMesh`, in the order they were added.
Event<const Camera&>& cameraDrawn();

// How many passes a material has for `DrawMesh`.
int PassCount(const Material& material);
// Draws at once, with the material as it is now. False for a pass that the material does not have. Throws
// `std::logic_error` outside a listener of `cameraDrawn`.
bool DrawMesh(const Mesh& mesh, const Matrix4& toWorld, const Material& material, int pass = 0);

// For the camera pass: raises `cameraDrawn`, with `context` taking what `DrawMesh` draws.
void Raise(DrawContext& context);

}  // namespace immediate
}  // namespace platform
