/*
 * Carries out the drawing in OpenGL ES. A draw first brings the GL state, textures, shader program
 * and uniforms in line with the wanted state, then binds the vertices and issues the call. The
 * last values set are remembered so that unchanged ones cost no GL call, which holds only while
 * other code leaves this state alone. Shader variants, mesh buffers and textures are created on
 * the GPU at their first use. Colours leave the shaders multiplied by their alpha, and blending,
 * clearing and reading back all count on that.
 */
#include "platform/render/gpu.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/render/mesh.h"
#include "platform/render/screen.h"
#include "platform/render/texture.h"

namespace platform {
namespace {

using Kind = GpuHandle::Kind;

// The values are the attribute locations written in the vertex shader, so both must change
// together.
enum Attribute : GLuint { kPosition, kNormal, kUv, kColor };
// The numbers reach the shaders as TEXTURING, where 0 leaves the texture code out and 1 and 2 pick
// how it is sampled.
enum class Texturing { None, Rgba, Alpha };

// Software GL pays for every pixel, so light is worked out at the vertices.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
uniform vec4 object[9];  // to clip space (4), tint, fog plane, normals to the world (3)
uniform vec3 light[4];   // towards the sun, sun, sky, ground
#if RECOLOR == 2
uniform vec4 recolor[5];  // front bottom and top, side bottom and top, then the lowest y and 1 / the height
#endif
out vec4 shade;
#if TEXTURING
out vec2 texel;
#endif
#if FOG
out float fog;
#endif

void main() {
  gl_Position = mat4(object[0], object[1], object[2], object[3]) * position;
  vec4 tinted = color * object[4];
#if RECOLOR == 2
  float height = clamp((position.y - recolor[4].x) * recolor[4].y, 0.0, 1.0);
  float side = normal == vec3(0.0) ? 0.0 : abs(normalize(normal).x);
  tinted *= mix(mix(recolor[0], recolor[1], height), mix(recolor[2], recolor[3], height), side);
#endif
#if LIT
  // Chosen without a branch: software GL runs both sides of one for every vertex, and pays more for the branch.
  vec3 turned = mat3(object[6].xyz, object[7].xyz, object[8].xyz) * normal;
  float length2 = dot(turned, turned);
  vec3 facing = turned * inversesqrt(max(length2, 1e-30));
  vec3 lit = mix(light[3], light[2], facing.y * 0.5 + 0.5) + light[1] * max(dot(facing, light[0]), 0.0);
  tinted.rgb *= length2 > 0.0 ? lit : vec3(1.0);
#endif
  shade = vec4(min(tinted.rgb, 1.0) * tinted.a, tinted.a);
#if TEXTURING
  texel = uv;
#endif
#if FOG
  fog = dot(object[5], position);
#endif
})";

// Fog is clamped here: at the vertices it would come out wrong on a long stretch of ground. Hue, saturation and value
// are changed per pixel, since a texture's colours only show here.
constexpr const char* kFragmentShader = R"(
in vec4 shade;
#if TEXTURING
uniform sampler2D picture;
in vec2 texel;
#endif
#if FOG
uniform vec3 fogColor;
in float fog;
#endif
#if RECOLOR == 1
uniform vec4 recolor[1];  // the turn of the hue in turns, the factors of saturation and value
#endif
out vec4 pixel;

#if RECOLOR == 1
vec3 ToHsv(vec3 rgb) {
  float high = max(rgb.r, max(rgb.g, rgb.b));
  float range = high - min(rgb.r, min(rgb.g, rgb.b));
  if (range <= 0.0) return vec3(0.0, 0.0, high);
  float hue = high == rgb.r ? (rgb.g - rgb.b) / range : high == rgb.g ? 2.0 + (rgb.b - rgb.r) / range
                                                                      : 4.0 + (rgb.r - rgb.g) / range;
  return vec3(fract(hue / 6.0), range / high, high);
}

vec3 ToRgb(vec3 hsv) {
  vec3 channels = clamp(abs(fract(hsv.x + vec3(0.0, 2.0, 1.0) / 3.0) * 6.0 - 3.0) - 1.0, 0.0, 1.0);
  return hsv.z * mix(vec3(1.0), channels, hsv.y);
}
#endif

void main() {
  pixel = shade;
#if TEXTURING == 1
  pixel *= texture(picture, texel);
#elif TEXTURING == 2
  pixel *= texture(picture, texel).r;
#endif
#if RECOLOR == 1
  if (pixel.a > 0.0) {
    vec3 hsv = ToHsv(pixel.rgb / pixel.a);
    hsv = vec3(fract(hsv.x + recolor[0].x), clamp(hsv.y * recolor[0].y, 0.0, 1.0), hsv.z * recolor[0].z);
    pixel.rgb = min(ToRgb(hsv), 1.0) * pixel.a;
  }
#endif
#if FOG
  pixel.rgb = mix(pixel.rgb, fogColor * pixel.a, clamp(fog, 0.0, 1.0));
#endif
})";

// A compile error is not looked at here; it makes the link fail, and LinkProgram reports that.
// Deleting the shader only marks it: GL keeps it for as long as it is attached to the program.
void AttachShader(GLuint program, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);
}

GLuint LinkProgram(bool isLit, bool hasFog, Texturing texturing, Recolor recolor) {
  // GLSL wants `#version` ahead of everything else, so the header leads. The shader texts open
  // with a line break, which ends the header's last line.
  const std::string header = fmt::format(
      "#version 300 es\n#define LIT {:d}\n#define FOG {:d}\n#define TEXTURING {}\n#define RECOLOR {}\n"
      "precision highp float;",
      isLit, hasFog, static_cast<int>(texturing), static_cast<int>(recolor));
  const GLuint program = glCreateProgram();
  AttachShader(program, GL_VERTEX_SHADER, header + kVertexShader);
  AttachShader(program, GL_FRAGMENT_SHADER, header + kFragmentShader);
  glLinkProgram(program);

  GLint isLinked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
  if (isLinked) return program;
  std::array<char, 512> reason{};
  glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
  // The log is read before this, since it goes with the program.
  glDeleteProgram(program);
  throw std::runtime_error(fmt::format("the graphics driver refuses a shader: {}", reason.data()));
}

Texturing TexturingOf(const Texture* texture) {
  if (!texture) return Texturing::None;
  return texture->format() == Texture::Format::Alpha ? Texturing::Alpha : Texturing::Rgba;
}

Vector3 Rgb(Color color) { return {color.r, color.g, color.b}; }

void Switch(GLenum feature, bool isOn) { isOn ? glEnable(feature) : glDisable(feature); }

void DeclareAttribute(Attribute attribute, int count, GLenum type, GLsizei stride, std::size_t offset) {
  glEnableVertexAttribArray(attribute);
  // Types other than float are normalized, so a colour byte of 255 arrives in the shader as 1. The
  // last argument is an offset into the bound array buffer, passed as a pointer.
  glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, stride, reinterpret_cast<const void*>(offset));
}

// The vertex array remembers the index buffer and, for each attribute, the vertex buffer bound
// when it was declared, so later draws need to bind only the array. A vertex type without normals
// leaves that attribute off, and the shader reads zero for it.
template <class V>
void CreateVertexArray(GpuHandle& array, GpuHandle& vertices, GpuHandle& indices) {
  glBindVertexArray(array.Create(Kind::VertexArray));
  glBindBuffer(GL_ARRAY_BUFFER, vertices.Create(Kind::Buffer));
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.Create(Kind::Buffer));
  DeclareAttribute(kPosition, 3, GL_FLOAT, sizeof(V), offsetof(V, position));
  if constexpr (std::same_as<V, MeshVertex>) DeclareAttribute(kNormal, 3, GL_FLOAT, sizeof(V), offsetof(V, normal));
  DeclareAttribute(kUv, 2, GL_FLOAT, sizeof(V), offsetof(V, uv));
  DeclareAttribute(kColor, 4, GL_UNSIGNED_BYTE, sizeof(V), offsetof(V, color));
}

// The index data goes to whichever buffer the bound vertex array holds, so the right array must be
// bound before the call.
template <class V>
void FillBuffers(const GpuHandle& vertexBuffer, std::span<const V> vertices, std::span<const std::uint32_t> indices,
                 GLenum usage) {
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.id());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), usage);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
}

// A new texture holds anything until written. Strips of zeros keep what that costs in memory small.
void FillTransparent(int width, int height, int bytesPerPixel, GLenum format) {
  constexpr int kStripBytes = 256 << 10;
  // As many rows as fit in 256 KiB: a texture 1024 wide with 4 bytes per pixel takes 64 at a time.
  // A row larger than that gives 0, which the clamp lifts to 1.
  const int rows = std::clamp(kStripBytes / (width * bytesPerPixel), 1, height);
  const std::vector<std::uint8_t> zeros(static_cast<std::size_t>(rows) * width * bytesPerPixel);
  for (int y = 0; y < height; y += rows) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, width, std::min(rows, height - y), format, GL_UNSIGNED_BYTE, zeros.data());
  }
}

// Attaches to the framebuffer bound at the time. With 0 samples the storage is an ordinary one.
void AttachRenderBuffer(GpuHandle& buffer, GLenum attachment, GLenum format, const Texture& like, int samples) {
  glBindRenderbuffer(GL_RENDERBUFFER, buffer.Create(Kind::RenderBuffer));
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, like.width(), like.height());
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.id());
}

}  // namespace

Gpu::Gpu() {
  glDisable(GL_DITHER);
  // Equal depth must pass, or the sky at depth 1 would fail against a freshly cleared buffer.
  glDepthFunc(GL_LEQUAL);
  // Rows are packed tightly. By default GL expects each to start at a multiple of 4 bytes and
  // would misread a one-byte texture that is 5 wide.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  CreateVertexArray<Vertex>(streamArray_, streamVertices_, streamIndices_);
}

void Gpu::TargetWindow() {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, screen::width(), screen::height());
}

void Gpu::Target(Texture& texture) {
  if (texture.format() != Texture::Format::Target) throw std::invalid_argument("the texture is not a target");
  if (texture.frameBuffer_.id() == 0) {
    // Creates the texture's storage if need be, which must exist before it can be attached.
    Bind(texture);
    glBindFramebuffer(GL_FRAMEBUFFER, texture.frameBuffer_.Create(Kind::FrameBuffer));
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.texture_.id(), 0);
    AttachRenderBuffer(texture.depthBuffer_, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, texture, 0);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, texture.frameBuffer_.id());
  glViewport(0, 0, texture.width(), texture.height());
}

// Draws with four samples per pixel into temporary buffers, then averages them into the texture.
// The callback must leave the target as it finds it.
void Gpu::DrawSmoothly(Texture& texture, FunctionRef<void()> draw) {
  constexpr int kSamples = 4;
  // Makes sure the texture has its framebuffer and sets the viewport, which stays the same for the
  // temporary one.
  Target(texture);
  GpuHandle frameBuffer, colors, depths;
  glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer.Create(Kind::FrameBuffer));
  AttachRenderBuffer(colors, GL_COLOR_ATTACHMENT0, GL_RGBA8, texture, kSamples);
  AttachRenderBuffer(depths, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, texture, kSamples);
  draw();
  // A scissor left over from the drawing would cut the copy as well.
  SetScissor({});
  // Only the drawing side is switched; the samples are still read from the temporary framebuffer.
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, texture.frameBuffer_.id());
  glBlitFramebuffer(0, 0, texture.width(), texture.height(), 0, 0, texture.width(), texture.height(),
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap Gpu::ReadPixels(Texture& texture) {
  Target(texture);
  Bitmap bitmap(texture.width(), texture.height());
  glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  // Divides the alpha back out of the colours. A red of 64 at alpha 128 becomes about 128. Alpha 0
  // has nothing to divide by, and 255 would change nothing.
  for (Color32& pixel : bitmap.pixels) {
    if (pixel.a == 0 || pixel.a == 255) continue;
    const Color color = ToColor(pixel);
    pixel = ToColor32((color * (1 / color.a)).WithAlpha(color.a));
  }
  return bitmap;
}

void Gpu::Finish() { glFinish(); }

void Gpu::Clear(std::optional<Color> color, const std::optional<Rect>& scissor) {
  SetScissor(scissor);
  // glClear obeys the depth mask, so depth would survive if the last draw had writing off. The
  // test itself plays no part in clearing.
  SetDepth(testsDepth_, true);
  // Multiplied by alpha like the colours that the shaders write.
  if (color) glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
  glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void Gpu::SetView(const View& view) {
  view_ = view;
  // Tells each program that the lights it last received may be out of date.
  ++viewNumber_;
}

void Gpu::Draw(const Mesh& mesh, const Matrix4& toWorld, Color tint, bool isLit, const State& state) {
  Prepare(state, isLit, toWorld, tint, &mesh.bounds());
  Bind(mesh);
  DrawBound(mesh.indices().size());
}

void Gpu::Draw(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices, const State& state) {
  // These vertices already have their matrix and tint applied, so only the view's matrix is left
  // to do.
  Prepare(state, false, {}, kWhite, nullptr);
  glBindVertexArray(streamArray_.id());
  FillBuffers(streamVertices_, vertices, indices, GL_STREAM_DRAW);
  DrawBound(indices.size());
}

void Gpu::Prepare(const State& state, bool isLit, const Matrix4& toWorld, Color tint, const Bounds* bounds) {
  SetBlend(state.blend);
  SetDepth(state.depthTest, state.writesDepth);
  SetSide(state.side);
  SetScissor(state.scissor);
  // Has to come before drawing even when the texture is bound already, since it also uploads
  // changed pixels.
  if (state.texture) Bind(*state.texture);
  const Program& program = UseProgram(state, isLit);

  const Matrix4 toClip = view_.worldToClip * toWorld;
  // The cofactors turn normals rightly under any scale, and need no inverse.
  const Vector3 x(toWorld[0]), y(toWorld[1]), z(toWorld[2]);
  // Under a mirroring matrix the cross products point the wrong way. With a scale of (-1, 1, 1),
  // cross(y, z) is (1, 0, 0), and the factor -1 turns it into the (-1, 0, 0) that a normal along x
  // should get.
  const float hand = glm::dot(glm::cross(x, y), z) < 0 ? -1 : 1;
  // The order is that of `object` in the vertex shader. The fog plane times the matrix is the same
  // plane in the mesh's own space, so the shader can use the position as it comes.
  const std::array<Vector4, 9> object{toClip[0],
                                      toClip[1],
                                      toClip[2],
                                      toClip[3],
                                      Vector4(Rgb(tint), Clamp01(tint.a)),
                                      view_.fogPlane * toWorld,
                                      Vector4(glm::cross(y, z) * hand, 0),
                                      Vector4(glm::cross(z, x) * hand, 0),
                                      Vector4(glm::cross(x, y) * hand, 0)};
  glUniform4fv(program.objectUniforms, object.size(), &object[0].x);

  if (state.recolor == Recolor::Hsv) {
    const Vector4 hsv = state.recolorValues[0];
    // The shader counts the hue in whole turns: 90 degrees become 0.25.
    const Vector4 turned(Repeat(hsv.x, 360) / 360, hsv.y, hsv.z, 0);
    glUniform4fv(program.recolorUniforms, 1, &turned.x);
  } else if (state.recolor == Recolor::Gradient) {
    const float height = bounds ? bounds->size().y : 0;
    std::array<Vector4, 5> gradient;
    std::ranges::copy(state.recolorValues, gradient.begin());
    // The shader turns y into 0 at the bottom and 1 at the top. From y = 2 with a height of 4, a
    // vertex at 3 gets (3 - 2) * 0.25 = 0.25. A flat mesh has the factor 0 and takes the bottom
    // colours throughout.
    gradient[4] = {bounds ? bounds->min.y : 0, height > 0 ? 1 / height : 0, 0, 0};
    glUniform4fv(program.recolorUniforms, gradient.size(), &gradient[0].x);
  }
}

Gpu::Program& Gpu::UseProgram(const State& state, bool isLit) {
  const Texturing texturing = TexturingOf(state.texture);
  // Each combination has its own slot, from 0 to 35. Hsv with an Rgba texture, lit and without
  // fog, is (1 * 3 + 1) * 4 + 2 = 18. A new value in either enum changes this arithmetic.
  const int variant = (static_cast<int>(state.recolor) * 3 + static_cast<int>(texturing)) * 4;
  Program& program = programs_[variant + (isLit ? 2 : 0) + (state.fog ? 1 : 0)];
  if (program.id == 0) {
    program.id = LinkProgram(isLit, state.fog, texturing, state.recolor);
    // A uniform that a variant lacks gets the location -1, and GL ignores what is set there.
    program.objectUniforms = glGetUniformLocation(program.id, "object");
    program.recolorUniforms = glGetUniformLocation(program.id, "recolor");
    program.lightUniforms = glGetUniformLocation(program.id, "light");
    program.fogColorUniform = glGetUniformLocation(program.id, "fogColor");
  }
  if (std::exchange(program_, program.id) != program.id) glUseProgram(program.id);

  // Uniforms stay with their program, so each lit program takes the lights once per view, however
  // many draws follow.
  if (isLit && std::exchange(program.viewNumber, viewNumber_) != viewNumber_) {
    const Lighting& lighting = view_.lighting;
    // Negated because the shader wants the way towards the sun, while the setting is the way its
    // light travels.
    const std::array light{-Normalized(lighting.sunDirection), Rgb(lighting.sunColor), Rgb(lighting.skyLight),
                           Rgb(lighting.groundLight)};
    glUniform3fv(program.lightUniforms, light.size(), &light[0].x);
  }
  // Added light fades away in fog instead of taking its colour.
  const Color fog = state.blend == Blend::Additive ? kBlack : view_.fogColor;
  if (state.fog && std::exchange(program.fogColor, fog) != fog)
    glUniform3f(program.fogColorUniform, fog.r, fog.g, fog.b);
  return program;
}

void Gpu::SetBlend(Blend blend) {
  if (std::exchange(blend_, blend) == blend) return;
  Switch(GL_BLEND, blend != Blend::Opaque);
  // The source factor is one, not its alpha, because the shader has already multiplied the colour
  // by it.
  if (blend == Blend::Alpha) glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  if (blend == Blend::Additive) glBlendFunc(GL_ONE, GL_ONE);
}

// With the test off GL writes no depth either, whatever the mask says.
void Gpu::SetDepth(bool tests, bool writes) {
  if (std::exchange(testsDepth_, tests) != tests) Switch(GL_DEPTH_TEST, tests);
  if (std::exchange(writesDepth_, writes) != writes) glDepthMask(writes);
}

void Gpu::SetSide(Side side) {
  if (std::exchange(side_, side) == side) return;
  Switch(GL_CULL_FACE, side != Side::Both);
  // The side named here is the front one and the other is culled. For `Both` culling is off, so
  // the setting has no effect.
  glFrontFace(side == Side::Clockwise ? GL_CW : GL_CCW);
}

void Gpu::SetScissor(const std::optional<Rect>& scissor) {
  if (std::exchange(scissor_, scissor) == scissor) return;
  Switch(GL_SCISSOR_TEST, scissor.has_value());
  if (!scissor) return;
  // Clamping first keeps a huge rectangle within what an int can hold. The edges are rounded
  // rather than the size, so neighbours that share an edge leave no gap: 10.4 to 20.6 becomes 10
  // to 21, a width of 11.
  constexpr float kFarOutside = 1 << 15;
  const glm::ivec2 min = glm::round(glm::clamp(scissor->min(), 0.0f, kFarOutside));
  const glm::ivec2 max = glm::round(glm::clamp(scissor->max(), 0.0f, kFarOutside));
  // GL refuses a negative size, so a rectangle turned inside out becomes an empty one.
  glScissor(min.x, min.y, std::max(0, max.x - min.x), std::max(0, max.y - min.y));
}

void Gpu::Bind(Texture& texture) {
  const bool isAlpha = texture.format() == Texture::Format::Alpha;
  const GLenum format = isAlpha ? GL_RED : GL_RGBA;
  if (texture.texture_.id() == 0) {
    texture_ = texture.texture_.Create(Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexStorage2D(GL_TEXTURE_2D, 1, isAlpha ? GL_R8 : GL_RGBA8, texture.width(), texture.height());
    // GL's default for shrinking reads mipmaps, and this texture has a single level.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    FillTransparent(texture.width(), texture.height(), isAlpha ? 1 : 4, format);
  } else if (std::exchange(texture_, texture.texture_.id()) != texture.texture_.id()) {
    glBindTexture(GL_TEXTURE_2D, texture_);
  }
  // Runs on each bind, so pixels changed since the last draw arrive before the next. The texture
  // is bound by now in either branch, as the upload needs.
  texture.TakePending([&](const Texture::Pending& area) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.width, area.height, format, GL_UNSIGNED_BYTE,
                    area.bytes.data());
  });
}

void Gpu::Bind(const Mesh& mesh) {
  if (mesh.vertexArray_.id() == 0) {
    CreateVertexArray<MeshVertex>(mesh.vertexArray_, mesh.vertexBuffer_, mesh.indexBuffer_);
  }
  glBindVertexArray(mesh.vertexArray_.id());
  // The data goes up once and is reused until the mesh clears this flag. The vertex array must be
  // bound first, because it decides which index buffer gets filled.
  if (std::exchange(mesh.isUploaded_, true)) return;
  FillBuffers<MeshVertex>(mesh.vertexBuffer_, mesh.vertices(), mesh.indices(), GL_STATIC_DRAW);
}

void Gpu::DrawBound(std::size_t indexCount) {
  // The null pointer means an offset of 0 in the index buffer of the bound vertex array.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT, nullptr);
  ++stats.draws;
  stats.triangles += static_cast<int>(indexCount / 3);
}

}  // namespace platform
