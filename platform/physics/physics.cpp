/*
 * Owns the Bullet world and runs its fixed step. A step brings obstacles and bodies up to date,
 * simulates, gathers contacts and trigger overlaps into `touches_`, and reports them last. The
 * free functions forward to a single `World`, which the first registration creates and `Shutdown`
 * destroys. Between steps, `Interpolate` only moves what is shown.
 */
#include "platform/physics/physics.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/content/type.h"
#include "platform/physics/collider_proxy.h"
#include "platform/physics/simulated_body.h"
#include "platform/physics/touches.h"
#include "platform/scene/time.h"

namespace platform {
namespace {

// Contact points outlive the touch by a little; those further apart than this no longer count.
constexpr float kTouchDistance = 0.05f;
// Slower impacts do not bounce, so that a piece comes to rest.
constexpr float kSlowestBounce = 8;

class World {
 public:
  World() {
    // Bullet then refreshes the bounds of active objects only, which spares the resting obstacles.
    // `ColliderProxy::Follow` updates theirs.
    bullet_.setForceUpdateAllAabbs(false);
    bullet_.getSolverInfo().m_restitutionVelocityThreshold = kSlowestBounce;
  }

  Ref<PhysicsSettings> settings;

  // Appending keeps `colliders_` sorted, because a collider takes a new highest serial just before
  // it is added.
  void Add(Collider& collider) { colliders_.push_back(std::make_unique<ColliderProxy>(collider, bullet_)); }
  void Remove(const Collider& collider) {
    if (const auto proxy = Find(collider.serial()); proxy != colliders_.end()) colliders_.erase(proxy);
  }
  void Add(RigidBody& body) { bodies_.push_back(std::make_unique<SimulatedBody>(body, bullet_)); }
  void Remove(const RigidBody& body) {
    std::erase_if(bodies_, [&](const auto& simulated) { return simulated->component() == &body; });
  }

  // The callbacks run after all loops over `colliders_` and `bodies_`, since a listener may
  // disable things and so erase from both. Overlaps are sought even without bodies, as triggers
  // need none.
  void Step() {
    if (!bodies_.empty()) {
      Simulate();
      FindContacts();
    }
    FindOverlaps();
    touches_.Report();
  }

  void Interpolate() {
    // Done for all bodies before the first is shown, since showing a parent moves the bodies below
    // it.
    for (const auto& body : bodies_) body->FollowTeleport();
    Show(time::fixedStepFraction());
  }

 private:
  using Colliders = std::vector<std::unique_ptr<ColliderProxy>>;

  // The default pools are made for thousands of contacts.
  static btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = 512;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return pools;
  }

  Colliders::iterator Find(int serial) {
    // Finds the first serial that is not smaller, which may be a different one: among 2, 5 and 9,
    // a search for 6 stops at 9 and must count as not found.
    const auto found = std::ranges::lower_bound(colliders_, serial, {}, &ColliderProxy::serial);
    return found != colliders_.end() && (*found)->serial() == serial ? found : colliders_.end();
  }

  void Simulate() {
    for (const auto& proxy : colliders_) proxy->SyncObstacle();
    for (const auto& body : bodies_) body->BeginStep(settings ? settings->gravity : kDefaultGravity);
    // With 0 substeps Bullet advances once by exactly this time, and keeps no clock of its own
    // beside the engine's.
    bullet_.stepSimulation(time::kFixedDelta, 0);
    for (const auto& body : bodies_) body->EndStep();
    // Puts the objects at the end of the step, so that overlaps and callbacks see the new poses
    // and not those of the last frame.
    Show(1);
  }

  // Parents go first, since placing one moves the bodies below it.
  void Show(float fraction) {
    byDepth_.clear();
    for (const auto& body : bodies_) byDepth_.emplace_back(body->depth(), body.get());
    std::ranges::sort(byDepth_);
    for (const auto& [depth, body] : byDepth_) body->Show(fraction);
  }

  void FindContacts() {
    for (int index = 0; index < dispatcher_.getNumManifolds(); ++index) {
      const btPersistentManifold& manifold = *dispatcher_.getManifoldByIndexInternal(index);
      for (int number = 0; number < manifold.getNumContacts(); ++number) {
        const btManifoldPoint& point = manifold.getContactPoint(number);
        // A point with a gap of 0.03 still counts as touching, one with 0.06 does not.
        if (point.getDistance() > kTouchDistance) continue;
        // The result of `Find` is used unchecked, so both user indices must be serials of
        // colliders that are still registered. Bullet gives the point on the second party, with
        // the normal pointing towards the first.
        touches_.AddContact(*(*Find(manifold.getBody0()->getUserIndex()))->component(),
                            *(*Find(manifold.getBody1()->getUserIndex()))->component(),
                            FromBullet(point.getPositionWorldOnB()), FromBullet(point.m_normalWorldOnB));
        // One point is enough to report the pair.
        break;
      }
    }
  }

  // Triggers are few, so they are tested pair by pair. That works whatever moved them, and with no body at all.
  void FindOverlaps() {
    triggers_.clear();
    LayerMask triggerLayers;
    for (const auto& proxy : colliders_) {
      if (!proxy->component()->isTrigger) continue;
      proxy->Follow();
      triggers_.push_back(proxy.get());
      // Gathers the layers of all triggers, so that the next loop can pass over colliders that
      // none of them could meet. This relies on `LayersMetBy` being symmetric.
      triggerLayers.Add(proxy->layer());
    }

    for (const auto& proxy : colliders_) {
      if ((LayersMetBy(proxy->layer()).bits() & triggerLayers.bits()) == 0) continue;
      proxy->Follow();
      // `triggers_` has the order of `colliders_`. With triggers A and B, A's turn ends at once
      // and B's tests A, so the pair comes up once, while a solid collider is tested against both.
      for (ColliderProxy* trigger : triggers_) {
        if (trigger == proxy.get()) break;  // a later trigger makes this pair in its own turn
        if (trigger->Overlaps(*proxy)) touches_.AddOverlap(*trigger->component(), *proxy->component());
      }
    }
  }

  // The order of these members matters: `bullet_` uses the four above it, and the proxies below
  // leave it in their destructors, so it must outlive them.
  btDefaultCollisionConfiguration configuration_{SmallPools()};
  btCollisionDispatcher dispatcher_{&configuration_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld bullet_{&dispatcher_, &broadphase_, &solver_, &configuration_};

  Colliders colliders_;  // by serial
  std::vector<std::unique_ptr<SimulatedBody>> bodies_;
  Touches touches_;

  // These two are scratch lists, refilled at each use and kept only to reuse their memory.
  std::vector<std::pair<int, SimulatedBody*>> byDepth_;
  std::vector<ColliderProxy*> triggers_;
};

std::unique_ptr<World> world;

World& EnsureWorld() {
  if (!world) world = std::make_unique<World>();
  return *world;
}

}  // namespace

void PhysicsSettings::Describe(Type<PhysicsSettings>& type) {
  type.Base<Component>().Field("gravity", &PhysicsSettings::gravity);
}

// The settings enabled last win.
void PhysicsSettings::OnEnable() { EnsureWorld().settings = this; }

void PhysicsSettings::OnDisable() {
  // Settings that were replaced by others in the meantime must not clear those.
  if (EnsureWorld().settings == this) world->settings = nullptr;
}

namespace physics {

void Add(Collider& collider) { EnsureWorld().Add(collider); }

void Remove(const Collider& collider) { EnsureWorld().Remove(collider); }

void Add(RigidBody& body) { EnsureWorld().Add(body); }

void Remove(const RigidBody& body) { EnsureWorld().Remove(body); }

void Step() {
  if (world) world->Step();
}

void Interpolate() {
  if (world) world->Interpolate();
}

// A later `Remove` gets a new, empty `World` and finds nothing there.
void Shutdown() { world.reset(); }

}  // namespace physics
}  // namespace platform
