// A behaviour attached to a scene object. Its constructor does nothing but set defaults; the work
// begins in Awake, when its fields have been read.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/System.h"

namespace Quorvale {

class Collider;
struct TypeInfo;
template <class T>
class Description;

class Component : public Referent {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  SceneObject& Object() const { return *object_; }
  const TypeInfo* Type() const { return type_; }  // Null for one added in code.
  std::string Label() const override;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Between OnEnable and OnDisable: enabled, and on an active object.
  bool Running() const { return running_; }
  // Removes this component alone, at the end of the frame.
  void DestroyComponent();

  // The first step runs inside this call. A routine ends when its object is deactivated or
  // destroyed, but not when the component is merely disabled; on an inactive object none starts.
  RoutineHandle StartRoutine(Routine routine);
  // Stops the routine that the handle names, and keeps the new one in it.
  void Restart(RoutineHandle& handle, Routine routine);
  void StopAllRoutines();

  // Runs when the scene loads, with every field read and nothing awake, active or not. Throw a
  // ContentError to fail the load; the loader adds where the component stands.
  virtual void Validate() {}
  // Once, when the object is first active, even if the component is disabled.
  virtual void Awake() {}
  virtual void OnEnable() {}
  // Once, before the first update.
  virtual void Start() {}
  // While running. One that a component does not override is noticed the first time, and not
  // called again.
  virtual void FixedUpdate() { idle_ |= kIdleInFixedUpdate; }
  virtual void Update() { idle_ |= kIdleInUpdate; }
  virtual void LateUpdate() { idle_ |= kIdleInLateUpdate; }
  virtual void OnDisable() {}
  // Only for a component that has woken.
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  // Only with --gizmos.
  virtual void OnDrawGizmos() {}

 private:
  friend class SceneObject;
  friend class World;

  void Refresh();
  void Dispose();
  bool Doomed() const { return doomed_ || object_->Doomed(); }

  SceneObject* object_ = nullptr;
  const TypeInfo* type_ = nullptr;
  bool enabled_ = true;
  bool awake_ = false;
  bool running_ = false;
  bool listed_ = false;
  bool hasRoutines_ = false;
  bool doomed_ = false;
  static constexpr std::uint8_t kIdleInFixedUpdate = 1;
  static constexpr std::uint8_t kIdleInUpdate = 2;
  static constexpr std::uint8_t kIdleInLateUpdate = 4;
  std::uint8_t idle_ = 0;
};

}  // namespace Quorvale
