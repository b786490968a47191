/*
 * Moves one clip at a time along its length and calls the events that it crosses. The Play methods
 * go through Begin, which picks the slot and the starting end; each frame Animate advances time_
 * and hands every stretch covered to Pass, which poses the targets and then calls the cues. A cue
 * may call back into this player, so nothing after such a call may assume that the same clip is
 * still running.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/animation/Clip.h"
#include "engine/scene/Description.h"

namespace Quorvale {

QUORVALE_COMPONENT(ClipPlayer);

struct ClipPlayer::Slot : Clip {
  float speed = 1;
};

ClipPlayer::ClipPlayer() : Animated(Turn::Clips) {}
// Defined here because destroying clips_ needs the complete Slot.
ClipPlayer::~ClipPlayer() = default;

void ClipPlayer::Describe(Description<ClipPlayer>& type) {
  type.Field("clips", &ClipPlayer::clips_).AtLeast(1);
  type.Field("playOnAwake", &ClipPlayer::playOnAwake);
  type.Field("realTime", &ClipPlayer::realTime);
  type.Operation("Play", [](ClipPlayer& self) { self.Play(); });
  type.Operation("PlayClip", [](ClipPlayer& self, const std::string& name) { self.Play(name); });
  type.Operation("Stop", &ClipPlayer::Stop);
}

void ClipPlayer::Play(std::string_view name) { Begin(clips_[IndexOf(name)], 1); }

void ClipPlayer::PlayBackwards(std::string_view name) { Begin(clips_[IndexOf(name)], -1); }

bool ClipPlayer::IsPlaying(std::string_view name) const {
  return current_ == &clips_[IndexOf(name)];
}

float ClipPlayer::Length(std::string_view name) const { return clips_[IndexOf(name)].length; }

void ClipPlayer::SetSpeed(std::string_view name, float speed) {
  clips_[IndexOf(name)].speed = speed;
}

void ClipPlayer::OnEnable() {
  Animated::OnEnable();
  if (playOnAwake && !IsPlaying()) Play();
}

std::size_t ClipPlayer::IndexOf(std::string_view name) const {
  const auto found = name.empty() ? clips_.begin() : std::ranges::find(clips_, name, &Slot::name);
  if (found == clips_.end())
    throw ContentError(Label() + " has no clip '" + std::string(name) + "'");
  return found - clips_.begin();
}

void ClipPlayer::Begin(Slot& slot, float direction) {
  // Points into clips_, so that vector must not be resized while a clip plays.
  current_ = &slot;
  direction_ = direction;
  // The signs multiply: a clip of speed -1 played backwards runs forwards from 0.
  time_ = slot.speed * direction < 0 ? slot.length : 0;
  // Lets Pass notice a restart of the same slot, which leaves current_ unchanged.
  ++starts_;
}

void ClipPlayer::Animate() {
  if (current_ == nullptr) return;
  const Slot& slot = *current_;
  float step = Time::Delta(realTime ? Clock::Real : Clock::Game) * slot.speed * direction_;
  const float end = step < 0 ? 0 : slot.length;

  // Each turn finishes one round. In a loop of length 2, a step of 1 from 1.5 passes 1.5 to 2,
  // returns to 0 and leaves 0.5 for the next.
  while (step != 0 && std::abs(step) >= std::abs(end - time_)) {
    step -= end - time_;
    const float from = std::exchange(time_, slot.length - end);
    // Stops before the last events are called, so that one of them can start another clip without
    // having it stopped afterwards.
    if (!slot.loops) Stop();
    if (!Pass(slot, from, end, true) || !slot.loops) return;
  }
  const float from = std::exchange(time_, time_ + step);
  Pass(slot, from, time_, false);
}

bool ClipPlayer::Pass(const Slot& slot, float from, float to, bool reachesEnd) {
  const unsigned run = starts_;
  const Slot* playing = current_;
  slot.Apply(to);

  const float sign = to < from ? -1 : 1;
  for (std::size_t i = 0; i < slot.cues.size(); ++i) {
    const Clip::Cue& cue = slot.cues[sign > 0 ? i : slot.cues.size() - 1 - i];
    // The start counts and the end does not, so a cue exactly between two frames is called once,
    // by the later. Only the clip's own end is included, as no later stretch covers it.
    const bool passed = sign * cue.time >= sign * from &&
                        (sign * cue.time < sign * to || (reachesEnd && cue.time == to));
    if (!passed || !cue.binding.target) continue;
    Guarded(*cue.binding.target, [&] { cue.binding.call(0); });
    if (starts_ != run || current_ != playing) return false;
  }
  return true;
}

}  // namespace Quorvale
