#pragma once

#include <vector>

#include "platform/animation/curve.h"
#include "platform/animation/gradient.h"
#include "platform/render/renderer.h"
#include "platform/system/random.h"

namespace platform {

class Mesh;
class Sprite;

// In the system's `space`.
struct Particle {
  Vector3 position;
  Vector3 velocity;
  float age = 0, lifetime = 0;
  float rotation = 0, spin = 0;
  Vector3 axis;  // what a mesh tumbles about
  float startSize = 1, size = 1;
  Color startColor, color;
};

// Throws out small pictures or meshes, all in one draw. It runs whether or not it is drawn, and emits from where its
// object stands at the end of the frame. Disabling it stops and clears it.
class ParticleSystem final : public Renderer {
 public:
  // `Hemisphere`, `Cone` and `Box` emit along +Y. A `Circle` lies in the XY plane, a `Ring` in the XZ plane.
  enum class Shape { Sphere, Hemisphere, Cone, Box, Circle, Ring };
  // Particles in `World` stay behind when the object moves.
  enum class Space { Local, World };

  // Content writes a number, or [min, max].
  struct Range {
    static Range FromNode(const Node& node);
    Node ToNode() const;

    float min = 0, max = 0;
  };
  // Content writes a count, or [time, count].
  struct Burst {
    static Burst FromNode(const Node& node);
    Node ToNode() const;

    float time = 0;
    int count = 0;
  };

  static void Describe(Type<ParticleSystem>& type);
  // For the engine's loop.
  static void StepAll();

  // Starts over unless it is emitting. Live particles stay.
  void Play();
  // Ends the emission; live particles play out.
  void Stop() { isEmitting_ = false; }
  // Removes the live particles; the emission goes on.
  void Clear() { particles_.clear(); }
  // For the next `Play`. Without one, each differs.
  void set_seed(int seed) { seed_ = seed; }

  // From `Play` until the last particle has gone, or until `Stop`.
  bool isPlaying() const { return isEmitting_ || (hasPlayedOut_ && isAlive()); }
  bool isAlive() const { return isEmitting_ || !particles_.empty(); }
  // Within `duration`.
  float time() const { return time_; }
  // How long one play can be seen.
  float length() const { return duration + lifetime.max; }
  const std::vector<Particle>& particles() const { return particles_; }

  std::optional<Bounds> bounds() const override;
  void Draw(DrawContext& context) override;

  void OnLoaded() override;
  void OnEnable() override;
  void OnDisable() override;

  float duration = 1;
  bool loop = false;
  bool playOnEnable = true;
  bool unscaledTime = false;
  std::vector<Burst> bursts;
  // In a second.
  float rate = 0;
  int maxParticles = 200;

  Shape shape = Shape::Sphere;
  float radius = 0;
  // Of a cone, from its axis.
  float angle = 25;
  Vector3 box{1};
  Space space = Space::Local;

  Range lifetime{1, 1};
  Range speed{1, 1};
  Range size{1, 1};
  Range rotation;
  // Degrees in a second.
  Range spin;
  // Each particle picks one.
  std::vector<Color> colors;
  // Downward acceleration.
  float gravity = 0;
  // The rate at which speed is lost; at 1, about two thirds in a second.
  float drag = 0;
  Curve sizeOverLife = Curve::Constant(1);
  Gradient colorOverLife;

  // A mesh wins over a sprite. With neither, particles are plain squares.
  AssetRef<Sprite> sprite;
  AssetRef<Mesh> mesh;
  // Off where a UI graphic shows the particles.
  bool isDrawn = true;

 private:
  template <class T>
  friend class StepList;

  const Material& defaultMaterial() const override;
  bool Step();
  void Move(float seconds);
  void Emit(float seconds);
  void EmitBursts(float from, float to);
  void Spawn(int count);
  Ray Launch();
  float Pick(Range range) { return chance_.Range(range.min, range.max); }
  void ApplyAge(Particle& particle) const;
  float WorldScale() const;

  std::vector<Particle> particles_;
  random::Generator chance_{0};
  std::optional<int> seed_;
  float time_ = 0;
  float owed_ = 0;  // the fraction of a particle that `rate` has gathered
  bool isEmitting_ = false;
  bool hasPlayedOut_ = false;
};

}  // namespace platform
