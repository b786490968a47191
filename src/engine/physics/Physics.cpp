/*
 * Answers casts and overlaps and, on each fixed step, moves the bodies and tells components about
 * triggers. Queries go through `Synced`, which first brings the bodies to their objects. A step
 * does the same, then simulates, collects the trigger contacts and reports them, in that order.
 * Entering, staying and leaving are told apart by comparing this step's contacts with those of the
 * step before.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/Body.h"
#include "engine/physics/detail/Convert.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace Quorvale {
namespace {

using TriggerCallback = void (Component::*)(Collider&);

std::optional<RaycastHit> ToHit(const std::optional<Touch>& touch) {
  if (!touch) return std::nullopt;
  return touch->ToHit();
}

bool IsLive(const Ref<Collider>& collider) { return collider && collider->Running(); }

void Tell(Collider& collider, TriggerCallback callback, Collider& other) {
  // The size is read anew on each turn, so a component that a callback appends is told as well,
  // provided it is running.
  const auto& components = collider.Object().Components();
  // By index, because a callback may add components.
  for (std::size_t i = 0; i < components.size(); ++i) {
    Component& component = *components[i];
    if (component.Running()) Guarded(component, [&] { (component.*callback)(other); });
  }
}

}  // namespace

Physics::Physics() : world_(std::make_unique<PhysicsWorld>()) {}

Physics::~Physics() = default;

std::optional<RaycastHit> Physics::Raycast(const Vec3& origin, const Vec3& direction,
                                           float maxDistance, const QueryFilter& filter) {
  // The direction is brought to unit length first, so `maxDistance` is in metres: (0, 0, 5) with a
  // distance of 2 reaches 2 m, not 10.
  return ToHit(Synced().Ray(origin, Normalized(direction) * maxDistance, {filter}));
}

std::optional<RaycastHit> Physics::SphereCast(const Vec3& origin, float radius,
                                              const Vec3& direction, float maxDistance,
                                              const QueryFilter& filter) {
  return ToHit(Synced().Sweep(btSphereShape(radius), origin, Normalized(direction) * maxDistance,
                              {filter}, StartingContact::Ignore));
}

bool Physics::CheckSphere(const Vec3& center, float radius, const QueryFilter& filter) {
  btSphereShape sphere(radius);
  return !Synced().Overlaps(sphere, PlacedAt(center), {filter}).empty();
}

std::vector<Ref<Collider>> Physics::OverlapSphere(const Vec3& center, float radius,
                                                  const QueryFilter& filter) {
  btSphereShape sphere(radius);
  std::vector<Ref<Collider>> found;
  // `Overlaps` gives one touch per body, so no collider is listed twice. Its result is a buffer
  // that the next overlap query reuses, hence the copy into `found`.
  for (const Touch& touch : Synced().Overlaps(sphere, PlacedAt(center), {filter})) {
    found.emplace_back(&touch.body->Owner());
  }
  return found;
}

void Physics::Run(Phase phase) {
  if (phase != Phase::FixedStep) return;
  // Called for its effect. `Simulate` may return early, yet the trigger search still reads the
  // bodies' transforms.
  Synced();
  Simulate();
  FindTriggerContacts();
  ReportTriggerContacts();
}

PhysicsWorld& Physics::Synced() {
  // Colliders whose object has not changed cost one comparison of versions.
  for (Collider* collider : colliders_) collider->FollowObject();
  return *world_;
}

void Physics::Simulate() {
  bool anyAwake = false;
  // `|=` does not short-circuit, so `PrepareStep` runs for every rigidbody and applies its mass
  // and gravity even after one has been found awake.
  for (Rigidbody* rigidbody : rigidbodies_) anyAwake |= rigidbody->PrepareStep();
  if (!anyAwake) return;

  // `isTrigger` is a plain field that can change unnoticed, so Bullet's flag is refreshed before
  // each simulated step. Queries do not depend on that flag: their filter reads the field itself.
  for (Collider* collider : colliders_) collider->body_->SetTrigger(collider->isTrigger);
  // With 0 substeps Bullet advances once by exactly the time given, without accumulating or
  // interpolating.
  world_->Native().stepSimulation(Time::kFixedStep, 0);
  for (Collider* collider : colliders_) collider->LeadObject();
}

void Physics::FindTriggerContacts() {
  // The previous contacts become the former ones, and the older list is emptied for reuse.
  contacts_.swap(formerContacts_);
  contacts_.clear();
  for (Collider* visitor : colliders_) {
    if (!visitor->visitsTriggers_) continue;
    btRigidBody& body = visitor->body_->Native();
    // Visitors look for triggers on all layers. Leaving out their own object keeps a body from
    // visiting a trigger that sits beside it.
    const BodyFilter triggers{
        .query = {LayerMask::All(), true}, .except = &visitor->Object(), .triggersOnly = true};
    for (const Touch& touch :
         world_->Overlaps(*body.getCollisionShape(), body.getWorldTransform(), triggers)) {
      Collider* trigger = &touch.body->Owner();
      // Two moving triggers find each other twice.
      if (std::ranges::count(contacts_, TriggerContact{visitor, trigger}) == 0) {
        contacts_.push_back({trigger, visitor});
      }
    }
  }
}

void Physics::ReportTriggerContacts() {
  // A contact with something that has been switched off just ends: nothing has left anything.
  const auto report = [](const TriggerContact& contact, TriggerCallback callback) {
    if (!IsLive(contact.trigger) || !IsLive(contact.visitor)) return;
    Tell(*contact.trigger, callback, *contact.visitor);
    Tell(*contact.visitor, callback, *contact.trigger);
  };
  // Departures are reported before arrivals. A pair found only in the former list has ended, one
  // only in the new list has begun, and one in both is staying.
  for (const TriggerContact& contact : formerContacts_) {
    if (std::ranges::count(contacts_, contact) == 0) report(contact, &Component::OnTriggerExit);
  }
  for (const TriggerContact& contact : contacts_) {
    const bool isNew = std::ranges::count(formerContacts_, contact) == 0;
    report(contact, isNew ? &Component::OnTriggerEnter : &Component::OnTriggerStay);
  }
}

}  // namespace Quorvale
