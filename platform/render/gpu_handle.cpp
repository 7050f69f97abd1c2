/*
 * Makes and deletes GL objects for their one owner, picking the GL call by the kind that the
 * handle remembers beside the id.
 */
#include "platform/render/gpu_handle.h"

#include <GLES3/gl3.h>

#include "platform/render/gl_context.h"

namespace platform {

unsigned GpuHandle::Create(Kind kind) {
  // This must come before `kind_` changes, since the old object is deleted by its old kind.
  Reset();
  kind_ = kind;
  switch (kind) {
    case Kind::Texture: glGenTextures(1, &id_); break;
    case Kind::Buffer: glGenBuffers(1, &id_); break;
    case Kind::VertexArray: glGenVertexArrays(1, &id_); break;
    case Kind::RenderBuffer: glGenRenderbuffers(1, &id_); break;
    case Kind::FrameBuffer: glGenFramebuffers(1, &id_); break;
  }
  return id_;
}

void GpuHandle::Reset() {
  // Without a context only the id is forgotten.
  if (id_ != 0 && gl_context::exists()) {
    switch (kind_) {
      case Kind::Texture: glDeleteTextures(1, &id_); break;
      case Kind::Buffer: glDeleteBuffers(1, &id_); break;
      case Kind::VertexArray: glDeleteVertexArrays(1, &id_); break;
      case Kind::RenderBuffer: glDeleteRenderbuffers(1, &id_); break;
      case Kind::FrameBuffer: glDeleteFramebuffers(1, &id_); break;
    }
  }
  id_ = 0;
}

}  // namespace platform
