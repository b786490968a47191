// A named thing in the scene: a place in the hierarchy, a transform and a list of components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

namespace Quorvale {

class Component;
struct TypeInfo;

class SceneObject : public Referent {
 public:
  // Use CreateObject or CreateChild, which give the object its place.
  explicit SceneObject(std::string objectName);
  ~SceneObject() override;

  std::string Label() const override;  // Its path, in quotes.

  bool ActiveSelf() const { return activeSelf_; }
  bool Active() const { return active_; }  // This object and all above it.
  void SetActive(bool active);

  // The object and all below it go at the end of the frame; until then they are not updated.
  void Destroy();
  bool Doomed() const { return doomed_; }
  // Moves the object to the top level, where it survives every change of scene.
  void MakePersistent();
  // Whether it survives a change of scene, of itself or with an object above it.
  bool Persistent() const;

  SceneObject* Parent() const;  // Null at the top level.
  const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children_; }
  SceneObject& CreateChild(std::string childName);
  // Makes this the last child of a parent, or with null a top-level object.
  void SetParent(SceneObject* parent, bool keepWorldPose = true);
  bool IsWithin(const SceneObject& ancestor) const;          // Or is that object itself.
  SceneObject* FindChild(std::string_view childName) const;  // At any depth, in file order.

  // Calls visit(SceneObject&) on this object and all below, in file order.
  template <class Visit>
  void ForEachInTree(Visit&& visit) {
    visit(*this);
    for (const auto& child : children_) child->ForEachInTree(visit);
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  // On an active object the new component wakes inside this call.
  Component& Add(std::unique_ptr<Component> component, const TypeInfo* type = nullptr);
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Add(std::make_unique<T>(std::forward<Args>(args)...)));
  }

  // Each gives the first T, enabled or not, or null. The searches include this object.
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found != nullptr || parent_ == nullptr ? found : parent_->GetInParents<T>();
  }
  template <class T>
  T* GetInChildren() const {
    T* found = Get<T>();
    for (auto child = children_.begin(); found == nullptr && child != children_.end(); ++child) {
      found = (*child)->template GetInChildren<T>();
    }
    return found;
  }
  template <class T>
  std::vector<Ref<T>> GetAllInChildren() {
    std::vector<Ref<T>> all;
    ForEachInTree([&](SceneObject& object) {
      for (const auto& component : object.components_) {
        if (T* found = dynamic_cast<T*>(component.get())) all.emplace_back(found);
      }
    });
    return all;
  }

  const Vec3& LocalPosition() const { return localPosition_; }
  const Quat& LocalRotation() const { return localRotation_; }
  const Vec3& LocalScale() const { return localScale_; }
  void SetLocalPosition(const Vec3& position);
  void SetLocalRotation(const Quat& rotation);
  void SetLocalScale(const Vec3& scale);

  Vec3 Position() const { return WorldMatrix()[3]; }
  Quat Rotation() const { return Placement().rotation; }
  Vec3 Scale() const { return Placement().scale; }
  const Mat4& WorldMatrix() const { return Placement().matrix; }
  // Changes whenever the world transform may have.
  std::uint32_t TransformVersion() const { return Placement().version; }
  void SetPosition(const Vec3& position);
  void SetRotation(const Quat& rotation);
  void SetPose(const Vec3& position, const Quat& rotation);
  void LookAt(const Vec3& point) { SetRotation(LookRotation(point - Position())); }

  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 ToWorld(const Vec3& localPoint) const { return TransformPoint(WorldMatrix(), localPoint); }
  Vec3 ToLocal(const Vec3& worldPoint) const;

  std::string name;
  std::string tag;
  Layer layer = Layer::Default;

 private:
  friend class World;
  friend SceneObject& FindNearest(SceneObject& from, std::string_view path, std::string_view tag);

  struct WorldPlacement {
    Mat4 matrix;
    Quat rotation;
    Vec3 scale{1};
    std::uint32_t version = 0;
    bool stale = true;
  };

  const WorldPlacement& Placement() const {
    if (placement_.stale) UpdatePlacement();
    return placement_;
  }
  void UpdatePlacement() const;
  void InvalidatePlacement();
  std::unique_ptr<SceneObject> Detach();
  void RefreshActivity();
  void SpreadActivity(std::vector<Ref<Component>>& affected);

  SceneObject* parent_ = nullptr;  // A top-level object's is the unnamed root.
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<SceneObject>> children_;
  Vec3 localPosition_;
  Quat localRotation_;
  Vec3 localScale_{1};
  mutable WorldPlacement placement_;
  bool activeSelf_ = true;
  bool active_ = false;
  bool doomed_ = false;
  bool persistent_ = false;
};

// The object that a scene file means by a path: ".", "..", "Name" or "Ancestor/Name". It is sought
// below `from`, then below each of its ancestors, then in the whole scene; the least deep match
// wins, after any with the given tag. Throws ContentError if there is none, or two as good.
SceneObject& FindNearest(SceneObject& from, std::string_view path, std::string_view tag = {});

}  // namespace Quorvale
