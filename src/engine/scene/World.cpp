/*
 * Runs the world frame by frame. Step moves the two clocks, carries on a pending load, then takes
 * systems and components through a fixed order of phases. New components wait in unstarted_ until
 * StartNewComponents puts them on started_ and the per-frame lists; doomed objects and components
 * stay in place until DestroyDoomed. A scene is built under a holder outside the tree, and
 * ContinueLoad swaps it in whole. The free functions below reach all this through the one current
 * world.
 */
#include "engine/scene/World.h"

#include "engine/scene/SceneBuilder.h"

namespace Quorvale {
namespace {

// Bounds the catching up after a slow frame, which would otherwise make the next frame slow too.
constexpr int kMostFixedStepsInFrame = 6;
// By count rather than by time, so that a load takes the same frames on every machine.
constexpr std::size_t kComponentsLoadedInFrame = 160;

World* currentWorld = nullptr;

// Depth first, a parent before its children. An inactive or doomed object hides its whole branch,
// even a child that would match.
template <class Predicate>
SceneObject* FindActive(const SceneObject& parent, const Predicate& matches) {
  for (const auto& child : parent.Children()) {
    if (!child->Active() || child->Doomed()) continue;
    if (matches(*child)) return child.get();
    if (SceneObject* below = FindActive(*child, matches)) return below;
  }
  return nullptr;
}

}  // namespace

// A scene in the making. The builder fills the holder over several frames, so the Load stays at
// one heap address while its pointer is moved about.
struct World::Load {
  explicit Load(std::string sceneName) : name(std::move(sceneName)) {}

  std::string name;
  SceneObject holder{""};
  std::optional<SceneBuilder> builder;
  bool held = false;
};

World::World(std::uint64_t seed) : random(seed), root_(std::make_unique<SceneObject>("")) {
  if (currentWorld != nullptr) throw std::logic_error("there is a world already");
  currentWorld = this;
  root_->SetActive(true);
}

World::~World() {
  load_.reset();
  // Repeated because a parting callback may create new objects. The world stays current until the
  // last line, so such callbacks and the systems' destructors can still reach it.
  while (!root_->children_.empty()) {
    for (const auto& object : root_->children_) object->Destroy();
    DestroyDoomed();
  }
  assets_.clear();
  // Last made goes first. The index entry is nulled before the system is freed at the end of the
  // pass, so nobody finds a system that is half gone.
  while (!systems_.empty()) {
    const std::unique_ptr<System> last = std::move(systems_.back());
    systems_.pop_back();
    std::ranges::replace(systemsByIndex_, last.get(), nullptr);
  }
  currentWorld = nullptr;
}

World& World::Current() {
  if (currentWorld == nullptr) throw std::logic_error("there is no world");
  return *currentWorld;
}

void World::Step(float seconds) {
  ++frame_;
  real_ = {real_.now + seconds, seconds};
  // At a timeScale of 0 the game clock stands still and no fixed steps build up, while updates
  // still run.
  game_ = {game_.now + seconds * timeScale, seconds * timeScale};

  if (load_) ContinueLoad(kComponentsLoadedInFrame);
  RunSystems(Phase::Pointers);
  StartNewComponents();
  RunFixedSteps();
  RunSystems(Phase::Navigation);
  Call(updaters_);
  scheduler_.Advance();
  // A second time, so that whatever an Update or the scheduler woke has had its Start before
  // LateUpdate.
  StartNewComponents();
  RunSystems(Phase::Animation);
  Call(lateUpdaters_);
  RunSystems(Phase::Late);
  DestroyDoomed();
  RunSystems(Phase::EndOfFrame);
}

void World::LoadScene(const std::string& name) { load_ = std::make_unique<Load>(name); }

void World::LoadSceneAndHold(const std::string& name) {
  LoadScene(name);
  load_->held = true;
}

bool World::Leaving() const { return load_ && !load_->held; }

void World::ReleaseScene() {
  if (load_) load_->held = false;
}

void World::LoadSceneNow(const std::string& name) {
  // The first call only plans the scene and the second reads it, hence the loop. The name is
  // compared because a callback may have asked for a different scene, which then loads at its own
  // pace.
  LoadScene(name);
  while (load_ && load_->name == name) ContinueLoad(SIZE_MAX);
}

void World::LoadSceneNow(const std::string& name, const Data& objects) {
  auto load = std::make_unique<Load>(name);
  // With the plan made here, a single ContinueLoad reads and swaps. A faulty plan throws before
  // load_ is touched.
  load->builder.emplace(PlanObjects(objects), load->holder);
  load_ = std::move(load);
  ContinueLoad(SIZE_MAX);
}

void World::ContinueLoad(std::size_t componentCount) {
  std::unique_ptr<Load> load = std::move(load_);  // A load that fails is over.
  const bool planned = load->builder.has_value();
  if (!planned) load->builder.emplace(PlanScene(load->name), load->holder);
  // Planning takes a call to itself. A held load is still read, so that it is ready to swap once
  // released.
  if (!planned || !load->builder->Read(componentCount) || load->held) {
    load_ = std::move(load);
    return;
  }

  for (const auto& object : root_->children_) {
    if (!object->persistent_) object->Destroy();
  }
  // The old scene is gone before the new one moves in, so the two never share the root.
  DestroyDoomed();
  sceneName_ = load->name;
  std::vector<Ref<Component>> arrivals;
  for (auto& object : std::exchange(load->holder.children_, {})) {
    object->parent_ = root_.get();
    root_->children_.emplace_back(std::move(object))->SpreadActivity(arrivals);
  }
  // Only after the last object is in the tree, so that a callback run from here can find the whole
  // scene.
  for (const Ref<Component>& component : arrivals) component->Refresh();
  OnSceneLoaded.Raise(sceneName_);
}

void World::Broadcast(void (Component::*method)()) { CallEach(started_, method); }

void World::CallEach(const std::vector<Ref<Component>>& components, void (Component::*method)()) {
  for (const Ref<Component>& each : components) {
    Component* component = each.Get();
    // Tested at each one's turn, since an earlier call may have stopped or doomed it. The list
    // itself holds still: new components go to unstarted_, and dead ones are struck out later.
    if (component == nullptr || !component->running_ || component->Doomed()) continue;
    Guarded(*component, [&] { (component->*method)(); });
  }
}

void World::Call(Listeners& listeners) {
  CallEach(listeners.components, listeners.method);
  // A component flagged as idle leaves this list only; it stays in started_ and keeps receiving
  // broadcasts. Dead references are left for DestroyDoomed.
  std::erase_if(listeners.components, [&](const Ref<Component>& each) {
    return each && (each->idle_ & listeners.idleFlag) != 0;
  });
}

std::array<World::Listeners*, 3> World::PerFrameListeners() {
  return {&fixedUpdaters_, &updaters_, &lateUpdaters_};
}

void World::Enlist(Component& component) { unstarted_.emplace_back(&component); }

void World::RunSystems(Phase phase) {
  // By index: a system may be the first to use another.
  for (std::size_t i = 0; i < systems_.size(); ++i) {
    Guarded(*systems_[i], [&] { systems_[i]->Run(phase); });
  }
}

void World::StartNewComponents() {
  // By index: a Start may wake more components.
  for (std::size_t i = 0; i < unstarted_.size(); ++i) {
    Component* component = unstarted_[i].Get();
    if (component == nullptr) continue;
    // One that stopped before its turn drops out here without a Start.
    component->listed_ = component->running_ && !component->Doomed();
    if (!component->listed_) continue;
    started_.emplace_back(component);
    // It joins the three lists whatever it overrides; Call weeds it out after the first round.
    for (Listeners* listeners : PerFrameListeners()) listeners->components.emplace_back(component);
    Guarded(*component, [&] { component->Start(); });
  }
  unstarted_.clear();
}

void World::RunFixedSteps() {
  // A frame of two and a half steps runs two and carries the half over. One of ten steps is cut to
  // six, and the rest is dropped.
  unsimulated_ = std::min(unsimulated_ + game_.delta, kMostFixedStepsInFrame * Time::kFixedStep);
  // Code run in a step reads the step's length as the game delta; the frame's own is put back
  // afterwards.
  const float frameDelta = std::exchange(game_.delta, Time::kFixedStep);
  for (; unsimulated_ >= Time::kFixedStep; unsimulated_ -= Time::kFixedStep) {
    Call(fixedUpdaters_);
    RunSystems(Phase::FixedStep);
  }
  game_.delta = frameDelta;
}

// Everything is disabled before anything is told that it is destroyed, and told before anything is
// freed, so that parting callbacks still find their neighbours.
void World::DestroyDoomed() {
  scheduler_.Sweep();
  // A parting callback may doom more. Those land in the emptied lists and get a pass of their own.
  while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
    const std::vector<Ref<SceneObject>> objects = std::exchange(doomedObjects_, {});
    std::vector<Ref<Component>> components = std::exchange(doomedComponents_, {});
    std::erase(components, Ref<Component>());
    // The components before this mark were doomed singly and must be cut out of their objects.
    // Those added after it are freed along with theirs.
    const std::size_t singly = components.size();
    for (const Ref<SceneObject>& object : objects) {
      if (!object) continue;
      object->SetActive(false);
      std::ranges::copy(object->GetAllInChildren<Component>(), std::back_inserter(components));
    }
    for (const Ref<Component>& component : components) component->Dispose();
    scheduler_.Sweep();

    for (std::size_t i = 0; i < singly; ++i) {
      std::erase_if(components[i]->object_->components_,
                    [doomed = components[i].Get()](auto& each) { return each.get() == doomed; });
    }
    for (const Ref<SceneObject>& object : objects) {
      // Tested again, since freeing a parent may have taken this object with it.
      if (object) object->Detach();
    }
    std::erase(started_, Ref<Component>());
    for (Listeners* listeners : PerFrameListeners())
      std::erase(listeners->components, Ref<Component>());
  }
}

std::size_t Detail::NewSystemIndex() {
  // Counts for the whole process, so a system type keeps its index from one world to the next.
  static std::size_t count = 0;
  return count++;
}

System& Detail::FindOrMakeSystem(std::size_t index, std::unique_ptr<System> (*make)()) {
  World& world = World::Current();
  if (index >= world.systemsByIndex_.size()) world.systemsByIndex_.resize(index + 1);
  if (world.systemsByIndex_[index] == nullptr) {
    // Made before it is stored, so a system that asks for another in its constructor comes after
    // it in systems_ and is destroyed before it.
    std::unique_ptr<System> system = make();
    world.systemsByIndex_[index] = world.systems_.emplace_back(std::move(system)).get();
  }
  return *world.systemsByIndex_[index];
}

std::shared_ptr<void>& Detail::AssetSlot(const std::type_info& type, const std::string& name) {
  // The first request creates an empty slot. Map entries don't move, so the reference holds while
  // other assets are added.
  return World::Current().assets_[{type.name(), name}];
}

std::size_t World::ForgetUnusedAssets(const std::type_info& type) {
  return std::erase_if(assets_, [&](const auto& entry) {
    // A count of 1 means that only the map holds it. An empty slot counts 0 and stays.
    return entry.first.first == type.name() && entry.second.use_count() == 1;
  });
}

SceneObject& CreateObject(std::string name) {
  return World::Current().Root().CreateChild(std::move(name));
}

SceneObject& Instantiate(const Prefab& prefab, const Vec3& position, const Quat& rotation,
                         SceneObject* parent) {
  SceneObject& holder = CreateObject("");
  // Kept inactive so that nothing wakes until the copy is complete and posed; SetParent then takes
  // it out of the holder.
  holder.SetActive(false);
  try {
    SceneBuilder({prefab.plan}, holder).Read();
  } catch (const ContentError&) {
    holder.Destroy();
    throw;
  }
  SceneObject& object = *holder.Children().front();
  object.SetPose(position, rotation);
  object.SetParent(parent);
  holder.Destroy();
  return object;
}

SceneObject* FindObject(std::string_view name) {
  return FindActive(World::Current().Root(), [&](auto& object) { return object.name == name; });
}

SceneObject* FindWithTag(std::string_view tag) {
  return FindActive(World::Current().Root(), [&](auto& object) { return object.tag == tag; });
}

}  // namespace Quorvale
