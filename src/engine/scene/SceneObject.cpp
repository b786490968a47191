/*
 * Keeps the tree of scene objects: who owns whom, which are active and where each stands in the
 * world. World transforms are pulled: a setter marks the object and those below it stale, and the
 * next reading works them out from the parent's. Activity is pushed down at once when a flag or a
 * parent changes. FindNearest resolves the paths of scene files by widening its search one
 * ancestor at a time, up to the root.
 */
#include "engine/scene/SceneObject.h"

#include <fmt/core.h>

#include "engine/base/Data.h"
#include "engine/scene/World.h"

namespace Quorvale {
namespace {

// Whether the object has the path's last name and, in order, ancestors with the others.
bool Matches(const SceneObject& object, std::string_view path) {
  const std::size_t slash = path.rfind('/');
  // Without a slash, npos + 1 wraps to 0 and the whole path is compared.
  if (object.name != path.substr(slash + 1)) return false;
  if (slash == std::string_view::npos) return true;
  // The ancestors need not be adjacent: 'Ward/Leaf' matches an object at Ward/Door/Leaf, since
  // each object above is tried for the rest of the path.
  for (const SceneObject* above = object.Parent(); above != nullptr; above = above->Parent()) {
    if (Matches(*above, path.substr(0, slash))) return true;
  }
  return false;
}

// Holds the best match so far and a rival of the same rank. The rank is the depth below the scope,
// plus the penalty for another tag: a match with the right tag at depth 7 has rank 7 and beats one
// with the wrong tag at depth 0, which has 1000.
struct Search {
  static constexpr int kOtherTagPenalty = 1000;

  void Below(SceneObject& object, int depth) {
    // The scope searched last time lies within this one and need not be walked again.
    if (&object == searched || object.Doomed()) return;
    if (path.ends_with(object.name) && Matches(object, path)) {
      const int rank = depth + (tag.empty() || object.tag == tag ? 0 : kOtherTagPenalty);
      if (best != nullptr && rank == bestRank) rival = &object;
      // Starting afresh also drops the rival: two matches at depth 2 no longer clash once one at
      // depth 1 is found.
      if (best == nullptr || rank < bestRank) *this = {path, tag, searched, &object, nullptr, rank};
    }
    for (const auto& child : object.Children()) Below(*child, depth + 1);
  }

  std::string_view path;
  std::string_view tag;
  const SceneObject* searched = nullptr;
  SceneObject* best = nullptr;
  SceneObject* rival = nullptr;
  int bestRank = 0;
};

}  // namespace

SceneObject::SceneObject(std::string objectName) : name(std::move(objectName)) {}

SceneObject::~SceneObject() {
  // While this object is still whole, for the sake of destructors that look at it.
  children_.clear();
  components_.clear();
}

std::string SceneObject::Label() const {
  std::string path = name;
  for (const SceneObject* above = Parent(); above != nullptr; above = above->Parent()) {
    path = fmt::format("{}/{}", above->name, path);
  }
  return fmt::format("'{}'", path);
}

void SceneObject::SetActive(bool active) {
  activeSelf_ = active;
  RefreshActivity();
}

void SceneObject::Destroy() {
  if (doomed_) return;
  // The whole tree is marked now, so searches pass over it at once and a later Destroy on an
  // object below does nothing. Only the top one is queued, as it owns the rest.
  ForEachInTree([](SceneObject& object) { object.doomed_ = true; });
  World::Current().doomedObjects_.emplace_back(this);
}

void SceneObject::MakePersistent() {
  persistent_ = true;
  // Persistent looks at the topmost object's flag alone, so the object has to become topmost.
  if (Parent() != nullptr) SetParent(nullptr);
}

bool SceneObject::Persistent() const {
  const SceneObject* top = this;
  while (top->Parent() != nullptr) top = top->Parent();
  return top->persistent_;
}

SceneObject* SceneObject::Parent() const {
  // A top-level object's parent_ is the root, which has no parent_ itself. Hiding it here ends the
  // walks up through Parent before they reach the root.
  return parent_ != nullptr && parent_->parent_ != nullptr ? parent_ : nullptr;
}

SceneObject& SceneObject::CreateChild(std::string childName) {
  SceneObject& child = *children_.emplace_back(std::make_unique<SceneObject>(std::move(childName)));
  child.parent_ = this;
  // Set directly, without a refresh, because the new child has no components to tell. The layer is
  // likewise copied once and does not follow later changes of the parent's.
  child.active_ = active_;
  child.layer = layer;
  return child;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPose) {
  if (parent == nullptr) parent = &World::Current().Root();
  // Must come before Detach: a loop would leave the object owning itself, cut off from the tree.
  if (parent->IsWithin(*this)) throw std::logic_error(Label() + " cannot go below itself");
  // A copy, because the steps below overwrite the placement that the reference leads to.
  const WorldPlacement before = Placement();
  parent->children_.push_back(Detach());
  parent_ = parent;
  InvalidatePlacement();
  if (keepWorldPose) {
    SetPose(before.matrix[3], before.rotation);
    const Vec3 above = parent->Scale();
    // A parent flattened on some axis would mean dividing by zero, so the local scale then stays
    // as it was. Otherwise a world scale of 2 below a parent of 4 becomes a local 0.5.
    if (above.x * above.y * above.z != 0) SetLocalScale(before.scale / above);
  }
  // Comes last, so that callbacks find the object already in its new place.
  RefreshActivity();
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (parent_ != nullptr && parent_->IsWithin(ancestor));
}

// Goes deep first: a match anywhere below the first child comes before the second child itself.
SceneObject* SceneObject::FindChild(std::string_view childName) const {
  for (const auto& child : children_) {
    if (child->name == childName) return child.get();
    if (SceneObject* below = child->FindChild(childName)) return below;
  }
  return nullptr;
}

Component& SceneObject::Add(std::unique_ptr<Component> component, const TypeInfo* type) {
  Component& added = *components_.emplace_back(std::move(component));
  added.object_ = this;
  added.type_ = type;
  // Refresh may wake the component, whose code can then already reach its object and type.
  added.Refresh();
  return added;
}

void SceneObject::SetLocalPosition(const Vec3& position) {
  localPosition_ = position;
  InvalidatePlacement();
}

void SceneObject::SetLocalRotation(const Quat& rotation) {
  localRotation_ = rotation;
  InvalidatePlacement();
}

void SceneObject::SetLocalScale(const Vec3& scale) {
  localScale_ = scale;
  InvalidatePlacement();
}

void SceneObject::SetPosition(const Vec3& position) {
  SetLocalPosition(Parent() != nullptr ? parent_->ToLocal(position) : position);
}

void SceneObject::SetRotation(const Quat& rotation) {
  const Quat above = Parent() != nullptr ? parent_->Rotation() : Quat();
  // The conjugate undoes the parent's unit rotation: 120 degrees in the world below a parent
  // turned by 90 about the same axis gives a local 30. Normalizing keeps rounding errors from
  // building up over repeated calls.
  SetLocalRotation(glm::normalize(glm::conjugate(above) * rotation));
}

void SceneObject::SetPose(const Vec3& position, const Quat& rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

Vec3 SceneObject::ToLocal(const Vec3& worldPoint) const {
  const Vec3 local = TransformPoint(Inverse(WorldMatrix()), worldPoint);
  // The sum is not finite if any one of the three is not, so one test covers them all.
  return std::isfinite(local.x + local.y + local.z) ? local : Vec3(0);  // Scaled to nothing.
}

void SceneObject::UpdatePlacement() const {
  // The version goes up once for each recomputation, not for each setter: three changes before one
  // reading add 1.
  placement_ = {Compose(localPosition_, localRotation_, localScale_), localRotation_, localScale_,
                placement_.version + 1, false};
  if (Parent() == nullptr) return;
  const WorldPlacement& above = parent_->Placement();
  placement_.matrix = above.matrix * placement_.matrix;
  placement_.rotation = above.rotation * localRotation_;
  placement_.scale *= above.scale;
}

// Stopping early relies on a rule: an object below another becomes fresh only after its parent
// has, so nothing fresh lies below a stale one.
void SceneObject::InvalidatePlacement() {
  if (std::exchange(placement_.stale, true)) return;  // Then so is everything below.
  for (const auto& child : children_) child->InvalidatePlacement();
}

// Needs a parent_, and leaves it pointing at the old one for the caller to replace. The result is
// the sole owner, so dropping it would destroy the object.
std::unique_ptr<SceneObject> SceneObject::Detach() {
  auto& siblings = parent_->children_;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
  std::unique_ptr<SceneObject> self = std::move(*place);
  siblings.erase(place);
  return self;
}

// All flags settle before any callback runs, so a callback sees the hierarchy as it will be.
void SceneObject::RefreshActivity() {
  std::vector<Ref<Component>> affected;
  SpreadActivity(affected);
  for (const Ref<Component>& component : affected) component->Refresh();
}

void SceneObject::SpreadActivity(std::vector<Ref<Component>>& affected) {
  const bool active = activeSelf_ && (parent_ == nullptr || parent_->active_);
  // If this flag stays the same, nothing below can change either. A child switched off by itself
  // thus stays untouched when its parent is switched on.
  if (std::exchange(active_, active) == active) return;
  for (const auto& component : components_) affected.emplace_back(component.get());
  for (const auto& child : children_) child->SpreadActivity(affected);
}

SceneObject& FindNearest(SceneObject& from, std::string_view path, std::string_view tag) {
  if (path == ".") return from;
  if (path == ".." && from.Parent() != nullptr) return *from.Parent();
  Search search{path, tag};
  // Follows parent_ and not Parent, so that the last scope is the root and takes in all top-level
  // objects.
  for (SceneObject* scope = &from; scope != nullptr; scope = scope->parent_) {
    search.Below(*scope, 0);
    // A match with another tag is kept but does not end the search, as a wider scope may hold one
    // with the right tag.
    if (search.best != nullptr && search.bestRank < Search::kOtherTagPenalty) break;
    search.searched = scope;
  }
  if (search.best == nullptr) throw ContentError(fmt::format("no object is named '{}'", path));
  if (search.rival != nullptr) {
    throw ContentError(
        fmt::format("'{}' could be {} or {}", path, search.best->Label(), search.rival->Label()));
  }
  return *search.best;
}

}  // namespace Quorvale
