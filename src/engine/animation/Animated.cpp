/*
 * Runs all Animated components in the animation phase, in two rounds over one shared list that
 * each component joins when it is first enabled.
 */
#include "engine/animation/Animated.h"

namespace Quorvale {

class AnimationSystem : public System {
 public:
  void Run(Phase phase) override {
    if (phase != Phase::Animation) return;
    // Destroyed members are dropped only here, before the loops, so indices stay valid while
    // members animate.
    std::erase_if(members, [](const Ref<Animated>& member) { return !member; });
    for (const Animated::Turn turn : {Animated::Turn::Clips, Animated::Turn::Figures}) {
      // By index, as a clip may wake further members.
      for (std::size_t i = 0; i < members.size(); ++i) {
        Animated* member = members[i].Get();
        if (member == nullptr || member->turn_ != turn || !member->Running()) continue;
        Guarded(*member, [member] { member->Animate(); });
      }
    }
  }

  std::vector<Ref<Animated>> members;
};

void Animated::OnEnable() {
  // A component enabled again is already listed; a second entry would animate it twice a frame.
  if (!std::exchange(enlisted_, true)) Service<AnimationSystem>().members.emplace_back(this);
}

}  // namespace Quorvale
