// Casts, overlaps, trigger contacts and falling bodies. Every query sees the colliders where their
// objects are at that moment.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Query.h"

namespace Quorvale {

class PhysicsWorld;
class Rigidbody;

class Physics : public System {
 public:
  Physics();
  ~Physics() override;

  // Neither cast meets anything that it starts inside of.
  std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                    const QueryFilter& filter = {});
  std::optional<RaycastHit> SphereCast(const Vec3& origin, float radius, const Vec3& direction,
                                       float maxDistance, const QueryFilter& filter = {});

  bool CheckSphere(const Vec3& center, float radius, const QueryFilter& filter = {});
  std::vector<Ref<Collider>> OverlapSphere(const Vec3& center, float radius,
                                           const QueryFilter& filter = {});

  void Run(Phase phase) override;

 private:
  friend class CharacterController;
  friend class Collider;
  friend class Rigidbody;

  struct TriggerContact {
    Ref<Collider> trigger;
    Ref<Collider> visitor;

    bool operator==(const TriggerContact&) const = default;
  };

  // The world, with every collider brought to where its object is.
  PhysicsWorld& Synced();
  void Simulate();
  void FindTriggerContacts();
  void ReportTriggerContacts();

  std::unique_ptr<PhysicsWorld> world_;
  std::vector<Collider*> colliders_;
  std::vector<Rigidbody*> rigidbodies_;
  std::vector<TriggerContact> contacts_;
  std::vector<TriggerContact> formerContacts_;
};

}  // namespace Quorvale
