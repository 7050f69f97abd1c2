#pragma once

namespace platform {

// Owns one object of the GL context. It may outlive the context.
class GpuHandle {
 public:
  enum class Kind { Texture, Buffer, VertexArray, RenderBuffer, FrameBuffer };

  GpuHandle() = default;
  GpuHandle(const GpuHandle&) = delete;
  GpuHandle& operator=(const GpuHandle&) = delete;
  ~GpuHandle() { Reset(); }

  unsigned Create(Kind kind);
  void Reset();

  // 0 before `Create`.
  unsigned id() const { return id_; }

 private:
  Kind kind_ = Kind::Texture;
  unsigned id_ = 0;
};

}  // namespace platform
