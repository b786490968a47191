// Plays keyed clips (see Clip.h) on its object and those around it, one at a time. The first clip
// is the default. Naming a clip that it does not hold is an error.
#pragma once

#include "engine/animation/Animated.h"

namespace Quorvale {

class ClipPlayer : public Animated {
 public:
  ClipPlayer();
  ~ClipPlayer() override;
  static void Describe(Description<ClipPlayer>& type);

  // Starts the clip afresh: from its end if its speed is negative.
  void Play(std::string_view name = {});
  void PlayBackwards(std::string_view name = {});
  // Leaves everything where the clip has put it.
  void Stop() { current_ = nullptr; }

  bool IsPlaying() const { return current_ != nullptr; }
  bool IsPlaying(std::string_view name) const;
  float Length(std::string_view name = {}) const;
  void SetSpeed(std::string_view name, float speed);

  void OnEnable() override;
  void OnDisable() override { Stop(); }

  bool playOnAwake = false;
  bool realTime = false;

 private:
  struct Slot;

  std::size_t IndexOf(std::string_view name) const;
  void Begin(Slot& slot, float direction);
  void Animate() override;
  // False if one of the events started or stopped a clip.
  bool Pass(const Slot& slot, float from, float to, bool reachesEnd);

  std::vector<Slot> clips_;
  Slot* current_ = nullptr;
  float time_ = 0;
  float direction_ = 1;
  unsigned starts_ = 0;
};

}  // namespace Quorvale
