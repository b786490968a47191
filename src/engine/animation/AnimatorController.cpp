/*
 * Reads an animator's description and turns its names into indices and pointers, so that playing
 * it needs few searches. A file may build on another through "like"; the merged data is then read
 * in the order motions, parameters, states, transitions, since each part refers to those before
 * it. Unknown names are refused on loading, and the two lookups at the end serve callers that ask
 * by name later.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/Curve.h"
#include "engine/base/Files.h"

namespace Quorvale {
namespace {

constexpr float kDefaultFade = 0.25F;

// With `where`, the failure is reported against that entry of the file; without it, as for lookups
// after loading, a plain ContentError is thrown.
template <class Named>
std::size_t IndexOf(const std::vector<Named>& list, std::string_view name, std::string_view kind,
                    const Data* where = nullptr) {
  const auto found = std::ranges::find(list, name, &Named::name);
  if (found != list.end()) return found - list.begin();
  const std::string why =
      "the animator has no " + std::string(kind) + " '" + std::string(name) + "'";
  if (where != nullptr) where->Fail(why);
  throw ContentError(why);
}

template <class Named>
std::vector<std::size_t> IndicesOf(const std::vector<Named>& list, const Data& names,
                                   std::string_view kind) {
  std::vector<std::size_t> indices;
  for (const Data& name : names.Items()) indices.push_back(IndexOf(list, name.Text(), kind, &name));
  return indices;
}

// The file named by "like" is loaded first, with any that it is like in turn, and this file's
// entries are merged over it. The result can still hold "like", so Load has to allow that key.
Data LoadFile(const std::string& name) {
  Data file = Data::Load(ContentPath("animators/" + name + ".yaml"));
  if (!file.Has("like")) return file;
  Data whole = LoadFile(file["like"].Text());
  whole.Merge(file);
  return whole;
}

AnimatorController::State ReadState(const Data& entry, const AnimatorController& controller) {
  entry.AllowOnly({"blend", "motions", "events"});
  const std::vector<FigureMotion>& motions = controller.motions->motions;
  AnimatorController::State state;
  state.name = entry.Key();
  if (entry.Has("blend"))
    state.blend = IndexOf(controller.parameters, entry["blend"].Text(), "parameter", &entry);
  // The keys are the blend values: "0: Idle" and "1.5: Walk" would give stops at 0 and 1.5. They
  // are not sorted here, and Animator::MixOf searches upwards, so the file must list them in
  // rising order.
  for (const Data& stop : entry.Optional("motions").Entries()) {
    // The pointer leads into the motion set, which the controller keeps alive by holding the
    // asset.
    state.stops.push_back(
        {KeyAsNumber(stop), &motions[IndexOf(motions, stop.Text(), "motion", &stop)]});
  }
  // A state without motions plays the one that bears its own name.
  if (state.stops.empty())
    state.stops.push_back({0, &motions[IndexOf(motions, state.name, "motion", &entry)]});
  // A single stop never reads the blend parameter, so only several need one.
  if (state.stops.size() > 1 && !entry.Has("blend"))
    entry.Fail("several motions need a parameter to blend by");
  for (const Data& cue : entry.Optional("events").Entries())
    state.cues.push_back({KeyAsNumber(cue), cue.Text()});
  return state;
}

}  // namespace

AnimatorController AnimatorController::Load(const std::string& name) {
  const Data file = LoadFile(name);
  file.AllowOnly({"like", "motions", "parameters", "states", "transitions"});
  file.Optional("parameters").AllowOnly({"flags", "triggers", "numbers"});

  AnimatorController controller;
  controller.motions = LoadAsset<const MotionSet>(file["motions"].Text());
  for (const Data& kind : file.Optional("parameters").Entries()) {
    // Flags and numbers are stored alike; only triggers are marked, so that a transition clears
    // them.
    for (const Data& parameter : kind.Items())
      controller.parameters.push_back({parameter.Text(), kind.Key() == "triggers"});
  }
  // All the states are read before any transition, so a transition may name any of them. The first
  // one is where an Animator starts.
  for (const Data& entry : file["states"].Entries())
    controller.states.push_back(ReadState(entry, controller));
  if (controller.states.empty()) file.Fail("there are no states");
  for (const Data& item : file.Optional("transitions").Items()) {
    item.AllowOnly({"from", "to", "when", "after", "before", "fade"});
    // Left out, "from" fits every state, "when" asks for nothing, and "after" and "before" set no
    // limit on the time.
    controller.transitions.push_back(
        {.from = IndicesOf(controller.states, item.Optional("from"), "state"),
         .to = IndexOf(controller.states, item["to"].Text(), "state", &item),
         .when = IndicesOf(controller.parameters, item.Optional("when"), "parameter"),
         .after = item.Get("after", 0.0F),
         .before = item.Get("before", kInfinity),
         .fade = item.Get("fade", kDefaultFade)});
  }
  return controller;
}

std::size_t AnimatorController::StateIndex(std::string_view name) const {
  return IndexOf(states, name, "state");
}

std::size_t AnimatorController::ParameterIndex(std::string_view name) const {
  return IndexOf(parameters, name, "parameter");
}

}  // namespace Quorvale
