/*
 * Advances particles on the CPU and hands the live ones over as one batch per draw. Play resets
 * the clock and the random numbers and puts the system on a shared list, which StepAll advances. A
 * step moves and ages the old particles before it emits new ones, so a newborn is first seen where
 * it was launched. World particles take on the object's transform once, at birth; local ones take
 * it at each draw.
 */
#include "platform/effects/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/step_list.h"
#include "platform/effects/particle_drawing.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/sprite.h"
#include "platform/scene/scene_object.h"

namespace platform {
namespace {

StepList<ParticleSystem> aliveSystems;

}  // namespace

// Sorts the two ends, so [5, 2] reads as 2 to 5.
ParticleSystem::Range ParticleSystem::Range::FromNode(const Node& node) {
  const auto ends = ReadAs<Vector2>(node);
  return {std::min(ends.x, ends.y), std::max(ends.x, ends.y)};
}

Node ParticleSystem::Range::ToNode() const { return detail::ShowPlain(Vector2(min, max)); }

ParticleSystem::Burst ParticleSystem::Burst::FromNode(const Node& node) {
  if (node.isScalar()) return {0, ReadAs<int>(node)};
  if (node.items().size() != 2) node.Fail("a burst is a count, or [time, count]");
  return {node.items()[0].AsFloat(), ReadAs<int>(node.items()[1])};
}

Node ParticleSystem::Burst::ToNode() const { return detail::ShowPlain(Vector2(time, count)); }

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
  type.Base<Renderer>()
      .Field("duration", &ParticleSystem::duration)
      .Field("loop", &ParticleSystem::loop)
      .Field("playOnEnable", &ParticleSystem::playOnEnable)
      .Field("unscaledTime", &ParticleSystem::unscaledTime)
      .Field("seed", &ParticleSystem::seed_)
      .Field("bursts", &ParticleSystem::bursts)
      .Field("rate", &ParticleSystem::rate)
      .Field("maxParticles", &ParticleSystem::maxParticles)
      .Field("shape", &ParticleSystem::shape)
      .Field("radius", &ParticleSystem::radius)
      .Field("angle", &ParticleSystem::angle)
      .Field("box", &ParticleSystem::box)
      .Field("space", &ParticleSystem::space)
      .Field("lifetime", &ParticleSystem::lifetime)
      .Field("speed", &ParticleSystem::speed)
      .Field("size", &ParticleSystem::size)
      .Field("rotation", &ParticleSystem::rotation)
      .Field("spin", &ParticleSystem::spin)
      .Field("colors", &ParticleSystem::colors)
      .Field("gravity", &ParticleSystem::gravity)
      .Field("drag", &ParticleSystem::drag)
      .Field("sizeOverLife", &ParticleSystem::sizeOverLife)
      .Field("colorOverLife", &ParticleSystem::colorOverLife)
      .Field("sprite", &ParticleSystem::sprite)
      .Field("mesh", &ParticleSystem::mesh)
      .Field("isDrawn", &ParticleSystem::isDrawn)
      .State("isPlaying", &ParticleSystem::isPlaying)
      .State("particleCount", [](ParticleSystem& self) { return static_cast<int>(self.particles_.size()); })
      .Action("Play", &ParticleSystem::Play)
      .Action("Stop", &ParticleSystem::Stop)
      .Action("Clear", &ParticleSystem::Clear);
}

void ParticleSystem::StepAll() { aliveSystems.Step(); }

void ParticleSystem::OnLoaded() {
  // ApplyAge divides by the lifetime and Emit wraps time by the duration, so neither may be 0.
  // Checking the lower end is enough for a range that FromNode has sorted.
  if (duration <= 0 || lifetime.min <= 0)
    throw ContentError("a particle system's duration and lifetime must be above 0");
  for (const Burst& burst : bursts) {
    // Emit's last window can reach past the duration; this keeps bursts out of that part.
    if (burst.time < 0 || burst.time >= duration) throw ContentError("a burst must come before the duration is over");
  }
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  if (playOnEnable) Play();
  if (isAlive()) aliveSystems.Add(*this);
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  Stop();
  Clear();
}

void ParticleSystem::Play() {
  if (std::exchange(isEmitting_, true)) return;
  hasPlayedOut_ = false;
  time_ = owed_ = 0;
  chance_ = random::Generator(seed_ ? static_cast<std::uint64_t>(*seed_) : random::cosmetic().NextBits());
  aliveSystems.Add(*this);
}

bool ParticleSystem::Step() {
  const float seconds = StepSeconds(unscaledTime);
  Move(seconds);
  if (isEmitting_) Emit(seconds);
  return isAlive();
}

void ParticleSystem::Move(float seconds) {
  // World particles had their speed scaled at birth, so gravity must scale too. Local ones are
  // scaled when drawn.
  const float fall = gravity * seconds * (space == Space::World ? WorldScale() : 1);
  // The exponential makes the loss independent of the step length: at drag 1, two half-second
  // steps keep about 0.37 of the speed, as does one of a second.
  const float keptSpeed = std::exp(-drag * seconds);
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity = particle.velocity * keptSpeed - kUp * fall;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
    ApplyAge(particle);
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::Emit(float seconds) {
  // Fractions carry over: at a rate of 10 and steps of 0.25 s, the first step gathers 2.5 and
  // spawns 2, the second gathers 3 and spawns 3. Without a loop, the last step counts just the
  // time left.
  owed_ += rate * (loop ? seconds : std::min(seconds, duration - time_));
  const float whole = std::floor(owed_);
  owed_ -= whole;
  Spawn(static_cast<int>(whole));

  EmitBursts(time_, time_ + seconds);
  time_ += seconds;
  if (time_ < duration) return;
  if (loop) {
    time_ = Repeat(time_, duration);
    // The step ran past the end, so the next round's first bursts are due. With duration 1, time
    // 0.9 and a step of 0.3, the windows are 0.9 to 1.2, then 0 to 0.2.
    EmitBursts(0, time_);
  } else {
    time_ = duration;
    isEmitting_ = false;
    // Keeps isPlaying true while the last particles play out. After Stop it stays false.
    hasPlayedOut_ = true;
  }
}

// The window includes `from` but not `to`, so a burst on the border between two steps goes off
// once.
void ParticleSystem::EmitBursts(float from, float to) {
  for (const Burst& burst : bursts) {
    if (burst.time >= from && burst.time < to) Spawn(burst.count);
  }
}

void ParticleSystem::Spawn(int count) {
  // With maxParticles 200 and 195 alive, a burst of 20 spawns 5. A count of 0 or less skips the
  // loop.
  for (count = std::min(count, maxParticles - static_cast<int>(particles_.size())); count > 0; --count) {
    // The random draws follow a fixed order, so moving these lines changes what a given seed looks
    // like.
    const Ray launch = Launch();
    Particle& particle = particles_.emplace_back();
    particle.position = launch.origin;
    particle.velocity = launch.direction * Pick(speed);
    particle.lifetime = Pick(lifetime);
    particle.rotation = Pick(rotation);
    particle.spin = Pick(spin);
    particle.axis = chance_.OnSphere();
    particle.startSize = Pick(size);
    if (!colors.empty()) particle.startColor = colors[chance_.Range(0, static_cast<int>(colors.size()))];
    if (space == Space::World) {
      particle.position = transform().TransformPoint(particle.position);
      particle.velocity = transform().rotation() * particle.velocity * WorldScale();
      particle.startSize *= WorldScale();
    }
    ApplyAge(particle);
  }
}

Ray ParticleSystem::Launch() {
  const float turn = chance_.Range(0.0f, 2 * kPi);
  const Vector3 level(std::cos(turn), 0, std::sin(turn));
  switch (shape) {
    case Shape::Sphere:
    case Shape::Hemisphere: {
      Vector3 outward = chance_.OnSphere();
      if (shape == Shape::Hemisphere) outward.y = std::abs(outward.y);
      // The cube root fills the volume evenly: a draw of 0.125 gives half the radius, which
      // encloses an eighth of the sphere.
      return {outward * radius * std::cbrt(chance_.Value()), outward};
    }
    case Shape::Cone: {
      // The square root fills the base disc evenly. One reach sets both place and tilt: a draw of
      // 0.25 starts at half the radius and, at angle 25, leans 12.5 degrees.
      const float reach = std::sqrt(chance_.Value());
      const float tilt = angle * kDegreesToRadians * reach;
      return {level * radius * reach, kUp * std::cos(tilt) + level * std::sin(tilt)};
    }
    case Shape::Box: return {box * (Vector3{chance_.Value(), chance_.Value(), chance_.Value()} - 0.5f), kUp};
    case Shape::Circle: {
      const Vector3 outward(level.x, level.z, 0);
      return {outward * radius, outward};
    }
    case Shape::Ring: return {level * radius, level};
  }
  return {};
}

void ParticleSystem::ApplyAge(Particle& particle) const {
  // 0 at birth, 1 at death. Move calls this before it removes the dead, so for those it can pass
  // 1.
  const float life = particle.age / particle.lifetime;
  particle.size = particle.startSize * sizeOverLife.Evaluate(life);
  particle.color = particle.startColor * colorOverLife.Evaluate(life);
}

float ParticleSystem::WorldScale() const { return std::abs(transform().worldScale().y); }

std::optional<Bounds> ParticleSystem::bounds() const {
  if (particles_.empty()) return std::nullopt;
  // The farthest a mesh reaches from its origin however it tumbles: bounds from (-1, 0, 0) to (2,
  // 1, 0) give the length of (2, 1, 0), about 2.24.
  const float reach = mesh ? glm::length(glm::max(-mesh->bounds().min, mesh->bounds().max)) : 1;
  Bounds all{particles_[0].position, particles_[0].position};
  for (const Particle& particle : particles_) {
    all.Include(particle.position - particle.size * reach);
    all.Include(particle.position + particle.size * reach);
  }
  return space == Space::World ? all : all.Transformed(transform().localToWorld());
}

const Material& ParticleSystem::defaultMaterial() const {
  return mesh ? Renderer::defaultMaterial() : TranslucentMaterial();
}

void ParticleSystem::Draw(DrawContext& context) {
  if (particles_.empty() || !isDrawn) return;
  const bool isLocal = space == Space::Local;
  // World particles got their transform and scale in Spawn; applying them here again would double
  // them. The batch only views particles_, so the vector must not change during the draw.
  const ParticleBatch batch{particles_, isLocal ? transform().localToWorld() : Matrix4(), isLocal ? WorldScale() : 1,
                            drawnMaterial()};
  if (mesh) return DrawTumbling(context, batch, *mesh);
  DrawBillboards(context, batch, sprite.get());
}

}  // namespace platform
