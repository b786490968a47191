// Everything that runs: the scene's objects, the systems, the clocks and the order of a frame.
// It is told how long each frame is, so a run with no window is repeatable and as fast as it can
// be.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/base/RandomSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scheduler.h"

namespace Quorvale {

class Data;
struct ObjectPlan;
struct Prefab;

class World {
 public:
  struct ClockReading {
    double now = 0;
    float delta = 0;
  };

  // There is one world at a time.
  explicit World(std::uint64_t seed = 1);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  static World& Current();

  // Runs one frame. Throws ContentError if a scene that is loading proves faulty.
  void Step(float seconds);

  // Builds "scenes/<name>.yaml" over the next frames, then replaces the present scene with it.
  // A load that is under way is dropped.
  void LoadScene(const std::string& name);
  // The same, but the present scene goes on until ReleaseScene has been called.
  void LoadSceneAndHold(const std::string& name);
  void ReleaseScene();
  bool Loading() const { return load_ != nullptr; }
  // Whether the present scene is on its way out: a load is under way and not held.
  bool Leaving() const;
  // These replace the scene at once, and so are only for use between frames.
  void LoadSceneNow(const std::string& name);
  void LoadSceneNow(const std::string& name, const Data& objects);
  const std::string& SceneName() const { return sceneName_; }
  // Lets go of the loaded assets of one type that nothing else holds, such as the last scene's, and
  // says how many.
  std::size_t ForgetUnusedAssets(const std::type_info& type);

  // The unnamed parent of all top-level objects.
  SceneObject& Root() { return *root_; }
  const ClockReading& Reading(Clock clock) const { return clock == Clock::Game ? game_ : real_; }
  std::uint64_t Frame() const { return frame_; }

  // Calls a method of every component that is running and has started.
  void Broadcast(void (Component::*method)());

  // With the scene's name, after its components have woken and before any has started.
  Event<const std::string&> OnSceneLoaded;
  float timeScale = 1;
  RandomSource random;

 private:
  friend class Component;
  friend class SceneObject;
  friend System& Detail::FindOrMakeSystem(std::size_t, std::unique_ptr<System> (*)());
  friend std::shared_ptr<void>& Detail::AssetSlot(const std::type_info&, const std::string&);

  struct Load;

  // The started components that may override one of the methods called every frame or step, in
  // the order that they started.
  struct Listeners {
    void (Component::*method)();
    std::uint8_t idleFlag;
    std::vector<Ref<Component>> components;
  };

  static void CallEach(const std::vector<Ref<Component>>& components, void (Component::*method)());
  void Call(Listeners& listeners);
  std::array<Listeners*, 3> PerFrameListeners();
  void Enlist(Component& component);
  void RunSystems(Phase phase);
  void StartNewComponents();
  void RunFixedSteps();
  void DestroyDoomed();
  void ContinueLoad(std::size_t componentCount);

  std::unique_ptr<SceneObject> root_;
  std::string sceneName_;
  std::unique_ptr<Load> load_;

  std::vector<Ref<Component>> unstarted_;
  std::vector<Ref<Component>> started_;
  Listeners fixedUpdaters_{&Component::FixedUpdate, Component::kIdleInFixedUpdate, {}};
  Listeners updaters_{&Component::Update, Component::kIdleInUpdate, {}};
  Listeners lateUpdaters_{&Component::LateUpdate, Component::kIdleInLateUpdate, {}};
  std::vector<Ref<Component>> doomedComponents_;
  std::vector<Ref<SceneObject>> doomedObjects_;
  Scheduler scheduler_;

  std::vector<std::unique_ptr<System>> systems_;
  std::vector<System*> systemsByIndex_;
  std::map<std::pair<std::string_view, std::string>, std::shared_ptr<void>> assets_;

  ClockReading game_;
  ClockReading real_;
  float unsimulated_ = 0;
  std::uint64_t frame_ = 0;
};

// A new, empty top-level object.
SceneObject& CreateObject(std::string name);
// A copy of a prefab at a place in the world. It wakes inside this call, already in place.
SceneObject& Instantiate(const Prefab& prefab, const Vec3& position = {}, const Quat& rotation = {},
                         SceneObject* parent = nullptr);

// Each gives the first active one, or null.
SceneObject* FindObject(std::string_view name);
SceneObject* FindWithTag(std::string_view tag);

}  // namespace Quorvale
