/*
 * Plays a figure's states and writes the result to its joints. Enter pushes a playback onto a
 * stack in which each one fades in over those below it, and Animate does the frame's work: it
 * follows at most one transition, advances the stack, passes on the root motion, poses the joints,
 * applies the goals and fires the events. Parameters are plain floats, with flags and triggers
 * held as 0 or 1. A controller must be set before nearly anything else is called, since states,
 * parameters and motions are looked up in it.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatorController.h"
#include "engine/scene/Description.h"
#include "engine/scene/Joints.h"

namespace Quorvale {
namespace {

constexpr float kPlayFade = 0.2F;

// A fade of 0 counts as complete at once, so the division is never by zero.
float FadedIn(float seconds, float fade) {
  return seconds >= fade ? 1 : SmoothStep(seconds / fade);
}

}  // namespace

QUORVALE_COMPONENT(Animator);

// The two motions that a state plays just now, in step with each other.
struct Animator::Mix {
  // Rates are blended rather than lengths, so that a long idle does not drag a slow walk.
  float Length() const { return 1 / Lerp(1 / slower->length, 1 / faster->length, share); }
  // Both motions are read at the same phase, which keeps them in step although their lengths
  // differ.
  float Travel(float phase) const {
    return Lerp(slower->Travel(phase), faster->Travel(phase), share);
  }

  const FigureMotion* slower;
  const FigureMotion* faster;
  float share;
};

void Animator::Describe(Description<Animator>& type) {
  type.Property("controller", &Animator::SetController).Required();
  type.Property("state", &Animator::StartIn);
  type.Field("speed", &Animator::speed);
  type.Field("applyRootMotion", &Animator::applyRootMotion);
  type.Operation("Play", [](Animator& self, const std::string& state) { self.Play(state); });
  type.Operation("SetTrigger",
                 [](Animator& self, const std::string& name) { self.SetTrigger(name); });
  type.Operation("SetBool", [](Animator& self, const std::string& name, bool value) {
    self.SetBool(name, value);
  });
  type.Operation("SetFloat", [](Animator& self, const std::string& name, float value) {
    self.SetFloat(name, value);
  });
}

void Animator::SetController(const std::string& name) {
  controller_ = LoadAsset<const AnimatorController>(name);
  parameters_.assign(controller_->parameters.size(), 0);
  // One playback of state 0 with no fade. The stack is never left empty after this, which the
  // calls of back() depend on.
  playbacks_.assign(1, {});
  if (!joints_.empty()) FindJoints();
}

void Animator::SetFloat(std::string_view name, float value) {
  parameters_[controller_->ParameterIndex(name)] = value;
}

float Animator::GetFloat(std::string_view name) const {
  return parameters_[controller_->ParameterIndex(name)];
}

void Animator::Play(std::string_view state) { Enter(controller_->StateIndex(state), kPlayFade); }

void Animator::CrossFade(std::string_view state, float shareOfItsLength) {
  const std::size_t index = controller_->StateIndex(state);
  // The length is that of the state at the present parameters: a share of 0.25 of a 2 second state
  // fades for 0.5 seconds.
  Enter(index, shareOfItsLength * MixOf({index}).Length());
}

const std::string& Animator::CurrentState() const {
  return controller_->states[playbacks_.back().state].name;
}

SceneObject& Animator::Bone(std::string_view name) const {
  const auto found = std::ranges::find_if(
      joints_, [name](const Ref<SceneObject>& joint) { return joint->name == name; });
  if (found == joints_.end())
    throw ContentError(Label() + " has no bone '" + std::string(name) + "'");
  return **found;
}

void Animator::Validate() {
  FindJoints();
  // Taken out as it is played, so validating again does not restart the figure.
  if (!startState_.empty()) Play(std::exchange(startState_, {}));
}

void Animator::OnEnable() {
  Animated::OnEnable();
  if (joints_.empty()) FindJoints();
  // Poses at once, so the figure does not wait for the next animation phase to take its pose.
  PoseJoints();
}

void Animator::FindJoints() { joints_ = BuildJoints(Object(), controller_->motions->joints); }

// While the figure is not shown there is nothing to fade from, so the old playbacks go and the new
// one counts fully from the start.
void Animator::Enter(std::size_t state, float fade) {
  if (!shown_) playbacks_.clear();
  playbacks_.push_back({.state = state, .fade = shown_ ? fade : 0});
}

void Animator::Animate() {
  FollowTransitions();
  shown_ = true;
  // A copy, taken after the transitions and before Advance, which changes the phase and may erase
  // playbacks. Its phase is where this frame's events begin.
  const Playback before = playbacks_.back();
  const float travel = Advance(Time::Delta() * speed);
  const float phase = playbacks_.back().phase;

  // Scaled with the object, so that a figure of twice the size covers twice the ground.
  rootMotion_ = Object().Forward() * Object().Scale().z * travel;
  if (!OnRootMotion.Empty()) {
    OnRootMotion.Raise();
  } else if (applyRootMotion) {
    Object().SetPosition(RootPosition());
  }
  // Outside the handler of OnRootMotion, RootPosition is then simply the object's position.
  rootMotion_ = {};

  PoseJoints();
  OnIK.Raise();
  ApplyGoals();
  ClearGoals();
  FireEvents(before, phase);
}

// The first transition in the controller's order that fits is taken, and no other in this frame.
// An empty `from` fits every state, and the time in the state must be at least `after` and below
// `before`.
void Animator::FollowTransitions() {
  if (!followsTransitions) return;
  const Playback current = playbacks_.back();
  for (const AnimatorController::Transition& transition : controller_->transitions) {
    const bool fromHere =
        transition.from.empty() || std::ranges::count(transition.from, current.state) > 0;
    if (!fromHere || current.seconds < transition.after || current.seconds >= transition.before)
      continue;
    if (std::ranges::any_of(transition.when, [this](std::size_t i) { return parameters_[i] == 0; }))
      continue;

    // Triggers are used up even if the transition leads to the current state, which is then not
    // restarted.
    for (const std::size_t i : transition.when) {
      if (controller_->parameters[i].isTrigger) parameters_[i] = 0;
    }
    if (transition.to != current.state) Enter(transition.to, transition.fade);
    return;
  }
}

// Picks the two neighbouring stops around the blend parameter. With stops at 0, 1 and 3, a value
// of 2 gives those at 1 and 3 with a share of 0.5. The search leaves out the first and last stops,
// so a value beyond either end still gets a valid pair.
Animator::Mix Animator::MixOf(const Playback& playback) const {
  const AnimatorController::State& state = controller_->states[playback.state];
  if (state.stops.size() == 1) return {state.stops[0].motion, state.stops[0].motion, 0};
  const float value = parameters_[state.blend];
  const auto upper = std::find_if(state.stops.begin() + 1, state.stops.end() - 1,
                                  [value](const auto& stop) { return stop.at >= value; });
  return {upper[-1].motion, upper->motion, InverseLerp(upper[-1].at, upper->at, value)};
}

// Moves every playback on and returns the blended distance travelled. Phase counts whole lengths
// and is not wrapped: half a second of a 2 second mix adds 0.25, and a third round runs from 2 to
// 3.
float Animator::Advance(float seconds) {
  float travel = 0;
  auto firstVisible = playbacks_.begin();
  for (auto playback = playbacks_.begin(); playback != playbacks_.end(); ++playback) {
    const Mix mix = MixOf(*playback);
    const float from = std::exchange(playback->phase, playback->phase + seconds / mix.Length());
    playback->seconds += seconds;
    const float weight = FadedIn(playback->seconds, playback->fade);
    travel = Lerp(travel, mix.Travel(playback->phase) - mix.Travel(from), weight);
    // A playback that has fully faded in hides all below it. They are erased only after the loop,
    // as erasing would upset its iterators, and the last playback always remains.
    if (weight >= 1) firstVisible = playback;
  }
  playbacks_.erase(playbacks_.begin(), firstVisible);
  return travel;
}

// Blends from the bottom up. The lowest playback has full weight, so nothing of the previous pose
// is left.
void Animator::PoseJoints() {
  for (const Playback& playback : playbacks_) {
    const Mix mix = MixOf(playback);
    const float weight = FadedIn(playback.seconds, playback.fade);
    // The slower motion goes in first and is then partly covered by the faster. With a weight of
    // 0.8 and a share of 0.25, the faster gets 0.2 and the slower goes in at 0.6 / 0.8 = 0.75,
    // which ends as 0.6, leaving 0.2 for what was below. If the faster alone has full weight, the
    // slower is skipped, which also avoids dividing by zero.
    const float fasterWeight = weight * mix.share;
    if (fasterWeight < 1)
      mix.slower->BlendInto(pose_, playback.phase, (weight - fasterWeight) / (1 - fasterWeight));
    mix.faster->BlendInto(pose_, playback.phase, fasterWeight);
  }
  joints_[0]->SetLocalPosition(pose_.hips);
  for (std::size_t i = 0; i < joints_.size(); ++i) joints_[i]->SetLocalRotation(pose_.rotations[i]);
}

// An event calls the operation of its name on each of the object's components that has one.
void Animator::FireEvents(Playback before, float phase) {
  // Holds on to the controller while its cues are read, as an operation called here could set
  // another one.
  const Asset<const AnimatorController> controller = controller_;
  const FigureMotion& motion = *MixOf(before).slower;
  for (const AnimatorController::State::Cue& cue : controller->states[before.state].cues) {
    const float first = cue.time / motion.length;
    // For a loop, the cue's next round at or after the old phase. A cue at 0.5 seconds of a 2
    // second motion has `first` 0.25; from phase 1.1 it is due at 1.25.
    const float due = motion.loops ? first + std::ceil(before.phase - first) : first;
    // The old phase is included and the new one is not, so a cue right on a frame's edge fires
    // once.
    if (due < before.phase || due >= phase) continue;
    // By index, because an operation may add components to the object.
    for (std::size_t i = 0; i < Object().Components().size(); ++i) {
      Component& component = *Object().Components()[i];
      const OperationInfo* operation =
          component.Type() != nullptr ? component.Type()->FindOperation(cue.operation) : nullptr;
      if (operation == nullptr || operation->parameterCount > 0) continue;
      Guarded(component, [&] { operation->bind(InstanceOf(component), nullptr, &Object())(0); });
    }
  }
}

void Animator::ClearGoals() {
  goals_ = {};
  lookAt = {};
}

void Animator::ApplyGoals() {
  // Goals with no weight are passed over, leaving those joints as animated. A limb's bone is found
  // by the name of its enum value.
  if (lookAt.weight > 0) Look(Bone("Head"), lookAt);
  for (const Limb limb : {Limb::LeftFoot, Limb::RightFoot, Limb::LeftHand, Limb::RightHand}) {
    const LimbGoal& goal = Goal(limb);
    if (goal.positionWeight > 0 || goal.rotationWeight > 0) Reach(Bone(EnumName(limb)), goal);
  }
}

}  // namespace Quorvale
