/*
 * Wraps a Bullet world and answers rays, sweeps and overlaps with Touches. Each query builds a
 * short-lived callback, and Bullet asks it first whether a candidate is wanted, which the
 * BodyFilter decides, and then hands it the hits. Rays and sweeps keep the nearest hit, while
 * overlaps keep the deepest contact of each body. User pointers lead from Bullet's objects back to
 * a Body and its Collider.
 */
#include "engine/physics/detail/PhysicsWorld.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/detail/Body.h"
#include "engine/physics/detail/Convert.h"

namespace Quorvale {
namespace {

constexpr float kGravity = -9.81F;
// A surface met at a shallower angle than this is being slid along, not run into.
constexpr float kGrazingCosine = 0.002F;
constexpr float kShortestCast = 1e-6F;

// The stock pools hold 4,096 of each, some 4 MB that every new world would have to thread.
btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo info;
  // When a pool is full Bullet falls back on ordinary allocation, so these numbers are not limits.
  info.m_defaultMaxPersistentManifoldPoolSize = 256;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
  return info;
}

// Puts a BodyFilter in place of Bullet's group and mask test.
template <class Callback>
class Filtered : public Callback {
 public:
  explicit Filtered(const BodyFilter& filter) : filter_(filter) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override { return filter_.Accepts(*proxy); }

 private:
  // Held by reference, so the filter must outlive the callback, which lasts for a single query.
  const BodyFilter& filter_;
};

btVector3 WorldNormal(const btCollisionObject& object, const btVector3& normal, bool isWorld) {
  // A normal is a direction, so it is turned by the object's rotation but not shifted by its
  // position.
  return isWorld ? normal : object.getWorldTransform().getBasis() * normal;
}

struct NearestRayHit : Filtered<btCollisionWorld::RayResultCallback> {
  NearestRayHit(const BodyFilter& filter, Vec3 rayFrom, Vec3 rayMotion)
      : Filtered(filter), from(rayFrom), motion(rayMotion) {}

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& hit, bool isWorld) override {
    // Bullet reports a ray hit only if it is nearer than this fraction, so each new hit can
    // replace the last without being compared.
    m_closestHitFraction = hit.m_hitFraction;
    // The fraction runs along the whole motion: 0.25 of a 10 m ray is a hit at 2.5 m.
    touch = Touch{&Body::Of(*hit.m_collisionObject), from + motion * hit.m_hitFraction,
                  FromBullet(WorldNormal(*hit.m_collisionObject, hit.m_hitNormalLocal, isWorld)),
                  glm::length(motion) * hit.m_hitFraction};
    return m_closestHitFraction;
  }

  Vec3 from;
  Vec3 motion;
  std::optional<Touch> touch;
};

struct NearestSweepHit : Filtered<btCollisionWorld::ConvexResultCallback> {
  NearestSweepHit(const BodyFilter& filter, Vec3 motion, StartingContact startingContact)
      : Filtered(filter),
        length(glm::length(motion)),
        direction(motion / length),
        start(startingContact) {}

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& hit, bool isWorld) override {
    const btCollisionObject& object = *hit.m_hitCollisionObject;
    const Vec3 normal = FromBullet(WorldNormal(object, hit.m_hitNormalLocal, isWorld));
    // A fraction of 0 means that the shape was already touching the object where the sweep began.
    const bool ignored = start == StartingContact::Ignore && hit.m_hitFraction <= 0;
    // Only surfaces that face the motion count. Moving straight down onto a floor gives -1 and is
    // a hit, moving along it gives 0 and is not, and moving away gives a positive value. A
    // rejected hit leaves the closest fraction as it was, so something farther along can still be
    // found.
    if (!ignored && glm::dot(normal, direction) < -kGrazingCosine) {
      m_closestHitFraction = hit.m_hitFraction;
      // Despite its name, the hit point arrives in world space.
      touch = Touch{&Body::Of(object), FromBullet(hit.m_hitPointLocal), normal,
                    length * hit.m_hitFraction};
    }
    return m_closestHitFraction;
  }

  // Must stay declared before `direction`, whose initializer divides by it.
  float length;
  Vec3 direction;
  StartingContact start;
  std::optional<Touch> touch;
};

struct DeepestContacts : Filtered<btCollisionWorld::ContactResultCallback> {
  DeepestContacts(const BodyFilter& filter, const btCollisionObject& probeObject,
                  std::vector<Touch>& results)
      : Filtered(filter), probe(probeObject), touches(results) {}

  btScalar addSingleResult(btManifoldPoint& contact, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper* b, int, int) override {
    // Bullet also reports pairs that are merely close, with a positive distance. Zero or less
    // means touching or overlapping.
    if (contact.getDistance() > 0) return 0;
    // The probe may arrive as either object of the pair. Bullet's normal points from B towards A,
    // so it is reversed when the probe is B: a touch's normal points towards the probe, the way
    // out of the overlap.
    const bool probeIsA = a->getCollisionObject() == &probe;
    const Touch touch{
        &Body::Of(*(probeIsA ? b : a)->getCollisionObject()),
        FromBullet(probeIsA ? contact.m_positionWorldOnB : contact.m_positionWorldOnA),
        FromBullet(probeIsA ? contact.m_normalWorldOnB : -contact.m_normalWorldOnB),
        -contact.getDistance()};
    // A body can yield several contact points. Only the deepest is kept, so a body appears once in
    // the results.
    const auto known = std::ranges::find(touches, touch.body, &Touch::body);
    if (known == touches.end()) {
      touches.push_back(touch);
    } else if (touch.distance > known->distance) {
      *known = touch;
    }
    return 0;
  }

  const btCollisionObject& probe;
  std::vector<Touch>& touches;
};

}  // namespace

bool BodyFilter::Accepts(const btBroadphaseProxy& proxy) const {
  const Collider& collider =
      Body::Of(*static_cast<btCollisionObject*>(proxy.m_clientObject)).Owner();
  // Triggers need `query.triggers`, and solid colliders are turned away when `triggersOnly` is
  // set.
  if (collider.isTrigger ? !query.triggers : triggersOnly) return false;
  // The exception is a whole object, so all colliders on it are passed over.
  return &collider.Object() != except && query.layers.Has(collider.Object().layer);
}

RaycastHit Touch::ToHit() const { return {&body->Owner(), point, normal, distance}; }

PhysicsWorld::PhysicsWorld()
    : configuration_(SmallPools()),
      dispatcher_(&configuration_),
      world_(&dispatcher_, &broadphase_, &solver_, &configuration_) {
  world_.setGravity({0, kGravity, 0});
  // Bounds of inactive bodies are not recomputed on each step, which is why `Body::SetPose`
  // updates them itself.
  world_.setForceUpdateAllAabbs(false);
}

std::optional<Touch> PhysicsWorld::Ray(Vec3 from, Vec3 motion, const BodyFilter& filter) const {
  if (glm::length(motion) < kShortestCast) return std::nullopt;
  NearestRayHit nearest(filter, from, motion);
  world_.rayTest(ToBullet(from), ToBullet(from + motion), nearest);
  return nearest.touch;
}

std::optional<Touch> PhysicsWorld::Sweep(const btConvexShape& shape, Vec3 from, Vec3 motion,
                                         const BodyFilter& filter, StartingContact start) const {
  // The callback divides by this length to get a direction, so a motion of practically nothing has
  // to stop here.
  if (glm::length(motion) < kShortestCast) return std::nullopt;
  NearestSweepHit nearest(filter, motion, start);
  // Both poses are unrotated, so the shape is swept upright and does not turn on the way.
  world_.convexSweepTest(&shape, PlacedAt(from), PlacedAt(from + motion), nearest);
  return nearest.touch;
}

const std::vector<Touch>& PhysicsWorld::Overlaps(btCollisionShape& shape, const btTransform& pose,
                                                 const BodyFilter& filter) {
  btCollisionObject probe;
  probe.setCollisionShape(&shape);
  probe.setWorldTransform(pose);
  // One buffer serves all overlap queries. The returned reference shows new contents after the
  // next call, so a caller must finish with it or copy it before asking again.
  overlaps_.clear();
  DeepestContacts contacts(filter, probe, overlaps_);
  // The probe is tested without being added to the world, so other queries never meet it.
  world_.contactTest(&probe, contacts);
  return overlaps_;
}

}  // namespace Quorvale
