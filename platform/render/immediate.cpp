/*
 * Lends the drawing camera's context to the event's listeners through one pointer, set by `Raise`
 * and used by `DrawMesh`.
 */
#include "platform/render/immediate.h"

#include <stdexcept>

#include "platform/render/draw_context.h"

namespace platform::immediate {
namespace {

DrawContext* drawingContext = nullptr;

}  // namespace

Event<const Camera&>& cameraDrawn() {
  static Event<const Camera&> event;
  return event;
}

int PassCount(const Material& /*material*/) { return 1; }

bool DrawMesh(const Mesh& mesh, const Matrix4& toWorld, const Material& material, int pass) {
  if (!drawingContext) throw std::logic_error("a mesh is drawn at once only while a camera is drawing");
  if (pass < 0 || pass >= PassCount(material)) return false;
  drawingContext->DrawMesh(mesh, toWorld, material);
  return true;
}

void Raise(DrawContext& context) {
  // The previous context is put back once the listeners return, so a camera that draws inside a
  // listener hands drawing back to the outer one.
  DrawContext* const outer = std::exchange(drawingContext, &context);
  cameraDrawn()(context.camera());
  drawingContext = outer;
}

}  // namespace platform::immediate
