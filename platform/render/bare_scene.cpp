/*
 * Builds rows of block figures in memory, uploads them and times how long a hidden window takes to
 * draw them. `Count` and `Play` both start from `Build`, so the counts describe exactly what is
 * drawn. `Play` needs the `Window` first, since `Scene` makes its GL objects in the context that
 * is current. Failures of SDL, of a shader or of GL surface as `std::runtime_error`.
 */
#include "platform/render/bare_scene.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/base/math.h"
#include "platform/render/gl_context.h"

#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#endif

namespace platform::bare_scene {
namespace {

// Rows of figures that reach into the fog, as a run's line of monsters does.
constexpr int kRows = 20;
// Odd, so that one column stands in the middle: the integer half is 7, and columns run from -7 to
// 7.
constexpr int kColumns = 15;
constexpr float kRowSpacing = 2.4f;
constexpr float kFigureScale = 1.3f;
constexpr Vector3 kEye{0, 6, -8};
constexpr Vector3 kLookAt{0, 0, 20};
constexpr float kFieldOfView = 60;
constexpr float kFogStart = 15;
constexpr float kFogEnd = 65;
constexpr std::array kSky{0.62f, 0.80f, 0.95f};

// Uploaded byte for byte; the stride and offsets that `Scene` gives to GL follow this layout.
struct Vertex {
  Vector3 position;
  Color32 color;
};

// `size` is the full extent, of which `AddBlock` takes half to each side of `center`.
struct Block {
  Vector3 center;
  Vector3 size;
  Color32 color;
};

// Indices of 16 bits allow 65,536 vertices in a mesh. A figure with a shield has 8 blocks of 5
// faces of 4 corners, which is 160.
struct MeshData {
  std::vector<Vertex> vertices;
  std::vector<std::uint16_t> indices;
  Matrix4 toWorld{1};
};

// `light` must lie between 0 and 1, or a channel could leave the range of a byte. Fractions are
// cut off: 255 at 0.7 gives 178.
Color32 Shade(Color32 color, float light) {
  const auto channel = [&](std::uint8_t value) { return static_cast<std::uint8_t>(static_cast<float>(value) * light); };
  return {channel(color.r), channel(color.g), channel(color.b), 255};
}

// A block stands on another or on the ground, so it has no bottom: ten triangles. The shade of each face stands in
// for the sun.
void AddBlock(MeshData& mesh, const Block& block) {
  constexpr std::array<std::pair<Vector3, float>, 5> kFaces{{
      {{0, 1, 0}, 1.0f},
      {{-1, 0, 0}, 0.8f},
      {{1, 0, 0}, 0.8f},
      {{0, 0, -1}, 0.9f},
      {{0, 0, 1}, 0.7f},
  }};
  const Vector3 half = block.size * 0.5f;
  for (const auto& [normal, light] : kFaces) {
    // Counter-clockwise seen from outside, in a left-handed space.
    const Vector3 across = normal.y != 0 ? Vector3{1, 0, 0} : Vector3{0, 1, 0};
    // For the top face this is the z axis, so the corners run along x and then z. Swapping the
    // operands would reverse the winding, and back-face culling would then hide the outside.
    const Vector3 up = glm::cross(across, normal);
    // The normal has one component that is not zero, so this moves from the block's middle to the
    // middle of the face.
    const Vector3 center = block.center + normal * half;
    const Vector3 u = across * half;
    const Vector3 v = up * half;
    // Read before the face adds its corners, which then are numbered from `first` to `first + 3`.
    const auto first = static_cast<std::uint16_t>(mesh.vertices.size());
    const Color32 color = Shade(block.color, light);
    // Each face has corners of its own, because neighbouring faces differ in shade and a shared
    // corner could hold only one colour.
    for (const Vector3& corner : {center - u - v, center + u - v, center + u + v, center - u + v}) {
      mesh.vertices.push_back({corner, color});
    }
    for (const int index : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(static_cast<std::uint16_t>(first + index));
  }
}

// A chunky figure facing the camera, seven blocks high and wide; every third carries a shield, an eighth.
MeshData Figure(int number) {
  // With five skins and four cloths, a pair of colours comes back after 20 figures.
  constexpr std::array<Color32, 5> kSkins{
      {{120, 200, 90}, {230, 170, 120}, {150, 120, 220}, {240, 120, 100}, {90, 180, 210}}};
  constexpr std::array<Color32, 4> kClothes{{{200, 60, 60}, {60, 90, 200}, {230, 190, 60}, {80, 160, 80}}};
  const Color32 skin = kSkins[number % kSkins.size()];
  const Color32 cloth = kClothes[number % kClothes.size()];
  const Color32 dark{70, 60, 60};
  MeshData mesh;
  // Feet are at height 0, and each part begins where the one below ends: legs reach 0.35, the body
  // 0.75, the head 1.05 and the top block 1.15.
  for (const float side : {-1.0f, 1.0f}) {
    AddBlock(mesh, {{side * 0.12f, 0.175f, 0}, {0.18f, 0.35f, 0.2f}, dark});
    AddBlock(mesh, {{side * 0.32f, 0.56f, 0}, {0.14f, 0.32f, 0.18f}, skin});
  }
  AddBlock(mesh, {{0, 0.55f, 0}, {0.5f, 0.4f, 0.3f}, cloth});
  AddBlock(mesh, {{0, 0.9f, 0}, {0.34f, 0.3f, 0.3f}, skin});
  AddBlock(mesh, {{0, 1.1f, 0}, {0.4f, 0.1f, 0.36f}, cloth});
  // The shield's front is at z -0.17, just before the body's at -0.15, so the two faces do not
  // coincide.
  if (number % 3 == 0) AddBlock(mesh, {{-0.3f, 0.55f, -0.14f}, {0.3f, 0.34f, 0.06f}, {180, 180, 190}});
  return mesh;
}

std::vector<MeshData> Build() {
  std::vector<MeshData> meshes;
  // Half the width seen at distance 1 in a 9:16 view: tan 30° is 0.577, and 9/16 of that is 0.325.
  const float aspectHalfWidth = std::tan(glm::radians(kFieldOfView) / 2) * (9.0f / 16);
  for (int row = 0; row < kRows; ++row) {
    const float z = 2 + static_cast<float>(row) * kRowSpacing;
    // Wider apart with distance, so that far rows span the view; near rows reach past its sides, and no two figures
    // meet.
    const float spacing = std::max(1.4f * kFigureScale * 0.8f, (z - kEye.z) * aspectHalfWidth / (kColumns / 2));
    for (int column = 0; column < kColumns; ++column) {
      const int number = row * kColumns + column;
      MeshData mesh = Figure(number);
      // In the nearest row, at distance 10, the view asks for a spacing of 0.46 and the minimum of
      // 1.456 wins. In the last, at 55.6, it is 2.58, which puts the outer columns about 18 units
      // from the middle.
      const Vector3 at{static_cast<float>(column - kColumns / 2) * spacing, 0, z};
      // From -24 to 24 degrees in steps of 8. A row has 15 figures, one more than two rounds of
      // seven, so each column turns one step further from row to row.
      const float turn = static_cast<float>(number % 7 - 3) * 8;
      // The calls apply to a vertex in reverse: it is scaled, then turned about the figure's own
      // axis, then moved. Another order would scale or swing the position as well.
      mesh.toWorld = glm::scale(glm::rotate(glm::translate(Matrix4{1}, at), glm::radians(turn), Vector3{0, 1, 0}),
                                Vector3{kFigureScale});
      meshes.push_back(std::move(mesh));
    }
  }
  return meshes;
}

// Under a perspective projection `w` is the depth before the camera, and `fog` holds the start and
// one over the length: depth 40 gives (40 - 15) / 50, a haze of 0.5. The text opens with
// `#version` because GLSL ES accepts nothing before it.
constexpr const char* kVertexShader = R"(#version 300 es
uniform mat4 toClip;
uniform vec2 fog;
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 color;
out vec4 shade;
out float haze;
void main() {
  gl_Position = toClip * vec4(position, 1.0);
  shade = color;
  haze = clamp((gl_Position.w - fog.x) * fog.y, 0.0, 1.0);
}
)";

// GLSL ES has no default precision for floats in a fragment shader, so the shader does not compile
// without the `precision` line.
constexpr const char* kFragmentShader = R"(#version 300 es
precision mediump float;
uniform vec3 fogColor;
in vec4 shade;
in float haze;
out vec4 pixel;
void main() { pixel = vec4(mix(shade.rgb, fogColor, haze), 1.0); }
)";

GLuint Compile(GLenum stage, const char* source) {
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint isCompiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
  if (!isCompiled) {
    std::array<char, 1024> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    // The caller never gets the name when this throws, so the shader is deleted here, after its
    // log is read.
    glDeleteShader(shader);
    throw std::runtime_error(fmt::format("the bare scene's shader does not compile: {}", log.data()));
  }
  return shader;
}

// GL holds an error until it is asked for, so one check covers all calls since the last one;
// `when` names that stretch.
void CheckErrors(const char* when) {
  if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
    throw std::runtime_error(fmt::format("GL error {:#x} {}", error, when));
  }
}

// The meshes and the shader on the GPU.
class Scene {
 public:
  explicit Scene(const std::vector<MeshData>& meshes) {
    program_ = glCreateProgram();
    const GLuint vertex = Compile(GL_VERTEX_SHADER, kVertexShader);
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, kFragmentShader);
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    // An attached shader is only marked for deletion, and goes when the program does.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    toClip_ = glGetUniformLocation(program_, "toClip");
    // `glUniform` writes to the program in use, so this has to come before the fog is set.
    glUseProgram(program_);
    glUniform2f(glGetUniformLocation(program_, "fog"), kFogStart, 1 / (kFogEnd - kFogStart));
    glUniform3f(glGetUniformLocation(program_, "fogColor"), kSky[0], kSky[1], kSky[2]);
    for (const MeshData& data : meshes) {
      Mesh& mesh = meshes_.emplace_back();
      mesh.toWorld = data.toWorld;
      mesh.indexCount = static_cast<GLsizei>(data.indices.size());
      glGenVertexArrays(1, &mesh.array);
      glGenBuffers(2, mesh.buffers.data());
      // Bound before the buffers, because the vertex array records the index buffer and the
      // attribute layout that are set while it is bound.
      glBindVertexArray(mesh.array);
      glBindBuffer(GL_ARRAY_BUFFER, mesh.buffers[0]);
      glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(Vertex)),
                   data.vertices.data(), GL_STATIC_DRAW);
      glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.buffers[1]);
      glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint16_t)),
                   data.indices.data(), GL_STATIC_DRAW);
      glEnableVertexAttribArray(0);
      // This also ties the attribute to the buffer bound to `GL_ARRAY_BUFFER` at this moment.
      glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                            reinterpret_cast<const void*>(offsetof(Vertex, position)));
      glEnableVertexAttribArray(1);
      // `GL_TRUE` maps bytes from 0 to 255 onto 0 to 1 for the shader.
      glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                            reinterpret_cast<const void*>(offsetof(Vertex, color)));
    }
    glBindVertexArray(0);
    CheckErrors("while the bare scene was made");
  }
  // A copy would delete the same GL names a second time.
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene() {
    for (Mesh& mesh : meshes_) {
      glDeleteVertexArrays(1, &mesh.array);
      glDeleteBuffers(2, mesh.buffers.data());
    }
    glDeleteProgram(program_);
  }

  void Draw(int width, int height) const {
    glViewport(0, 0, width, height);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glClearColor(kSky[0], kSky[1], kSky[2], 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The last row is about 56 deep, well within the far plane at 100. `height` must not be zero.
    const Matrix4 worldToClip = glm::perspective(glm::radians(kFieldOfView),
                                                 static_cast<float>(width) / static_cast<float>(height), 0.3f, 100.0f) *
                                glm::lookAt(kEye, kLookAt, Vector3{0, 1, 0});
    glUseProgram(program_);
    for (const Mesh& mesh : meshes_) {
      const Matrix4 toClip = worldToClip * mesh.toWorld;
      glUniformMatrix4fv(toClip_, 1, GL_FALSE, glm::value_ptr(toClip));
      glBindVertexArray(mesh.array);
      glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_SHORT, nullptr);
    }
    glBindVertexArray(0);
  }

 private:
  struct Mesh {
    GLuint array = 0;
    std::array<GLuint, 2> buffers{};
    GLsizei indexCount = 0;
    Matrix4 toWorld{1};
  };

  GLuint program_ = 0;
  GLint toClip_ = -1;
  std::vector<Mesh> meshes_;
};

// A window and context of its own; puts back the one that was current.
class Window {
 public:
  Window(int width, int height) : formerWindow_(SDL_GL_GetCurrentWindow()), formerContext_(SDL_GL_GetCurrentContext()) {
    // Video the game has started is shared; otherwise it is off screen, and the game's own start chooses afresh.
    const bool isFirst = !SDL_WasInit(SDL_INIT_VIDEO);
    if (isFirst) {
      // The override priority wins over a driver named in the environment.
      SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
      SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    const bool isStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // Reset whether or not the start succeeded, so that the choice does not stick to a later start
    // of video.
    if (isFirst) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!isStarted) throw std::runtime_error(fmt::format("no video for the bare scene: {}", SDL_GetError()));
    isVideoStarted_ = true;
    gl_context::AskForAttributes(0);
    window_ = SDL_CreateWindow("bare scene", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
      // Copied first, since the SDL calls in `Close` may replace the message.
      const std::string reason = SDL_GetError();
      // The destructor does not run for an object whose constructor throws, so what has been
      // opened is closed here.
      Close();
      throw std::runtime_error(fmt::format("no OpenGL ES 3.0 context for the bare scene: {}", reason));
    }
    // Without this a swap could wait for the display, and the times would show its refresh rate.
    SDL_GL_SetSwapInterval(0);
  }
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window() { Close(); }

  void Swap() { SDL_GL_SwapWindow(window_); }

 private:
  void Close() {
#if __has_feature(address_sanitizer)
    // Closing the only context unloads the GL driver, whose caches then look like leaks.
    if (context_ && !formerContext_) __lsan_do_leak_check();
#endif
    // The context goes before its window, and the former one is made current after both.
    // `std::exchange` clears each handle, so a second call releases nothing twice.
    if (context_) SDL_GL_DeleteContext(std::exchange(context_, nullptr));
    if (window_) SDL_DestroyWindow(std::exchange(window_, nullptr));
    if (formerContext_) SDL_GL_MakeCurrent(formerWindow_, formerContext_);
    // SDL counts the starts of a subsystem, so this takes back only this window's own.
    if (std::exchange(isVideoStarted_, false)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  SDL_Window* formerWindow_;
  SDL_GLContext formerContext_;
  bool isVideoStarted_ = false;
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
};

}  // namespace

// Gives 300 meshes: 200 of 70 triangles and 100 with a shield of 80, together 22,000.
Counts Count() {
  Counts counts;
  for (const MeshData& mesh : Build()) {
    ++counts.meshes;
    counts.triangles += static_cast<int>(mesh.indices.size() / 3);
  }
  return counts;
}

Result Play(int width, int height, int warmUpFrames, int frames) {
  using Clock = std::chrono::steady_clock;
  Window window(width, height);
  Result result;
  {
    // The inner block ends the scene while the window's context still exists, as its destructor
    // calls GL.
    const Scene scene(Build());
    for (int frame = 0; frame < warmUpFrames + frames; ++frame) {
      const Clock::time_point start = Clock::now();
      scene.Draw(width, height);
      // As the game does: every frame is finished before the next begins.
      glFinish();
      window.Swap();
      // With 10 warm-up frames and 60 timed ones, 70 are drawn and those from index 10 on are
      // kept.
      if (frame >= warmUpFrames) {
        result.frameMilliseconds.push_back(std::chrono::duration<float, std::milli>(Clock::now() - start).count());
      }
    }
    CheckErrors("while the bare scene was drawn");
    // A swap leaves the back buffer undefined, so the picture is drawn again and read before any
    // further swap.
    scene.Draw(width, height);
    result.picture = Bitmap(width, height);
    // GL returns rows from the bottom up, the order `Bitmap` keeps, so nothing is flipped.
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, result.picture.pixels.data());
    CheckErrors("while the bare scene was read");
  }
  return result;
}

}  // namespace platform::bare_scene
