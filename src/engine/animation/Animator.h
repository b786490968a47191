// Poses a figure's joints from a state machine (see AnimatorController.h), with cross-fades,
// events, root motion and inverse kinematics. Unknown names of states, parameters and bones throw.
#pragma once

#include <array>

#include "engine/animation/Animated.h"
#include "engine/animation/InverseKinematics.h"
#include "engine/animation/MotionSet.h"

namespace Quorvale {

struct AnimatorController;

class Animator : public Animated {
 public:
  Animator() : Animated(Turn::Figures) {}
  static void Describe(Description<Animator>& type);

  // Starts in the new controller's default state, with every parameter clear.
  void SetController(const std::string& name);

  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
  // It stays set until a transition uses it.
  void SetTrigger(std::string_view name) { SetBool(name, true); }

  // Each starts the state from its beginning; a figure that is not being shown cuts straight to it.
  void Play(std::string_view state);
  void CrossFade(std::string_view state, float shareOfItsLength);
  const std::string& CurrentState() const;

  SceneObject& Bone(std::string_view name) const;
  // Where this frame's root motion would put the object.
  Vec3 RootPosition() const { return Object().Position() + rootMotion_; }
  // Goals, and `lookAt`, hold for the next pose only.
  LimbGoal& Goal(Limb limb) { return goals_[static_cast<std::size_t>(limb)]; }
  void ClearGoals();

  void Validate() override;
  void OnEnable() override;
  void OnDisable() override { shown_ = false; }

  float speed = 1;
  bool applyRootMotion = false;
  // Off, the figure stays in whichever state it was put in, as a contact sheet wants.
  bool followsTransitions = true;
  // Every frame. While it has a handler, moving the object is left to that.
  Event<> OnRootMotion;
  // Every frame, with the joints in their animated pose: the time to set goals.
  Event<> OnIK;
  LookGoal lookAt;

 private:
  struct Playback {
    std::size_t state = 0;
    float phase = 0;
    float seconds = 0;
    float fade = 0;
  };
  struct Mix;

  void Animate() override;
  // Fields are read in file order, so the state waits for the controller.
  void StartIn(const std::string& state) { startState_ = state; }
  void FindJoints();
  void Enter(std::size_t state, float fade);
  void FollowTransitions();
  Mix MixOf(const Playback& playback) const;
  float Advance(float seconds);
  void PoseJoints();
  void FireEvents(Playback before, float phase);
  void ApplyGoals();

  Asset<const AnimatorController> controller_;
  std::vector<float> parameters_;
  std::vector<Playback> playbacks_;  // Each fades in over those before it; the last is current.
  std::vector<Ref<SceneObject>> joints_;
  Pose pose_;
  Vec3 rootMotion_;
  std::array<LimbGoal, 4> goals_;
  std::string startState_;
  bool shown_ = false;
};

}  // namespace Quorvale
