/*
 * Plays a random clip at a random spot after random waits. StartEnvironmentSoundHandler draws the
 * first time and subscribes to the one-second tick; each tick compares the game time with
 * nextSoundTime and, once that is reached, draws the next time and plays. Without a source, clips
 * or spots it never subscribes.
 */
#include "game/core/EnvironmentSoundHandler.h"

#include "engine/base/Log.h"
#include "engine/scene/Description.h"
#include "engine/scene/Time.h"
#include "game/core/TimedGameEvents.h"

namespace Quorvale {

QUORVALE_COMPONENT(EnvironmentSoundHandler);

void EnvironmentSoundHandler::Describe(Description<EnvironmentSoundHandler>& type) {
  using Self = EnvironmentSoundHandler;
  type.Field("environmentAudioSource", &Self::environmentAudioSource);
  type.Field("EnvironmentAudioClips", &Self::EnvironmentAudioClips);
  type.Field("AudioPointLocation", &Self::AudioPointLocation);
  type.Field("IsEnvironmentSoundEnabled", &Self::IsEnvironmentSoundEnabled);
  type.Field("MinSecondsBetweenSounds", &Self::MinSecondsBetweenSounds);
  type.Field("MaxSecondsBetweenSounds", &Self::MaxSecondsBetweenSounds);
}

void EnvironmentSoundHandler::Start() {
  if (IsEnvironmentSoundEnabled) StartEnvironmentSoundHandler();
}

void EnvironmentSoundHandler::StartEnvironmentSoundHandler() {
  if (!environmentAudioSource) return Log::Error("Environment Audio Source is not assigned.");
  // Random::Pick later draws from both lists without a test, so neither may be empty once the
  // ticks arrive.
  if (EnvironmentAudioClips.empty()) return Log::Error("No environment audio clips assigned.");
  if (AudioPointLocation.empty()) return Log::Error("No audio point locations assigned.");
  SetNextSoundTime();
  TimedGameEvents::OnOneSecondTimedEvent.Add(this, &EnvironmentSoundHandler::EnvironmentSoundEvent);
}

void EnvironmentSoundHandler::StopEnvironmentSoundHandler() {
  TimedGameEvents::OnOneSecondTimedEvent.RemoveAll(this);
}

void EnvironmentSoundHandler::EnvironmentSoundEvent() {
  // Clearing the flag works at the next tick, which takes the handler off the event. A clip that
  // is already playing is not stopped.
  if (!IsEnvironmentSoundEnabled) return StopEnvironmentSoundHandler();
  if (static_cast<int>(Time::Now()) < nextSoundTime) return;
  // Drawn before the clip starts, so the wait counts from start to start, whatever the clip's
  // length.
  SetNextSoundTime();
  PlayEnvironmentSound();
}

void EnvironmentSoundHandler::SetNextSoundTime() {
  // Whole seconds: at 37.8 a draw of 25 gives 37 + 25 = 62, and the first tick at or after 62
  // plays.
  nextSoundTime = static_cast<int>(Time::Now()) +
                  Random::Range(MinSecondsBetweenSounds, MaxSecondsBetweenSounds);
}

void EnvironmentSoundHandler::PlayEnvironmentSound() {
  const Asset<AudioClip>& clip = Random::Pick(EnvironmentAudioClips);
  environmentAudioSource->Object().SetPosition(Random::Pick(AudioPointLocation)->Position());
  environmentAudioSource->Play(clip);
}

}  // namespace Quorvale
