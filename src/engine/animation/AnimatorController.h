// The state machine of an animator, from content/animators:
//
//   motions: doctor          # content/motions; `like: other` starts from another controller
//   parameters: {flags: [chase], triggers: [Hit], numbers: [speed]}
//   states:                  # the first is the default; each plays the motion of its name
//     Move: {blend: speed, motions: {0: Idle, 1.4: Walk}}   # or blends several by a number
//     Attack: {events: {0.7: OnHit}}
//   transitions:
//     - {from: [Move], to: Attack, when: [Hit], after: 0.5, before: 2, fade: 0.2}
//
// Every frame the first transition that applies decides the state, even if that means staying, so
// the list reads as an order of precedence. `after` and `before` are seconds spent in the state.
#pragma once

#include "engine/animation/MotionSet.h"
#include "engine/scene/Asset.h"

namespace Quorvale {

struct AnimatorController {
  struct Parameter {
    std::string name;
    bool isTrigger = false;
  };

  struct State {
    struct Stop {
      float at = 0;
      const FigureMotion* motion = nullptr;
    };
    struct Cue {
      float time = 0;
      std::string operation;
    };

    std::string name;
    std::size_t blend = 0;  // The parameter that chooses among several stops.
    std::vector<Stop> stops;
    std::vector<Cue> cues;
  };

  struct Transition {
    std::vector<std::size_t> from;  // Any state if empty.
    std::size_t to = 0;
    std::vector<std::size_t> when;  // Parameters that must all be set.
    float after = 0;
    float before = kInfinity;
    float fade = 0;
  };

  static AnimatorController Load(const std::string& name);

  // Both throw ContentError for an unknown name.
  std::size_t StateIndex(std::string_view name) const;
  std::size_t ParameterIndex(std::string_view name) const;

  Asset<const MotionSet> motions;
  std::vector<Parameter> parameters;
  std::vector<State> states;
  std::vector<Transition> transitions;
};

}  // namespace Quorvale
