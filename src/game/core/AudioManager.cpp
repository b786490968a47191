/*
 * Holds the game's shared sounds under the names by which they are described, and plays them by
 * two routes. Footsteps go through audioSourceWalk, which sets their pitch and limits how often
 * they come, while the Play methods send a clip, or one picked from a list, to audioSource as a
 * one-shot. Either route is silent while its source is unset.
 */
#include "game/core/AudioManager.h"

#include "engine/scene/Description.h"
#include "engine/scene/Time.h"

namespace Quorvale {

QUORVALE_COMPONENT(AudioManager);

void AudioManager::Describe(Description<AudioManager>& type) {
  // The quoted names are plain strings that the compiler does not tie to the members, so renaming
  // a member leaves the name it is described by unchanged.
  type.Field("Door_Wooden_Open", &AudioManager::Door_Wooden_Open);
  type.Field("Door_Close", &AudioManager::Door_Close);
  type.Field("PlayerShock", &AudioManager::PlayerShock);
  type.Field("Audio_DemonKilling", &AudioManager::Audio_DemonKilling);
  type.Field("Audio_WoodBreakable", &AudioManager::Audio_WoodBreakable);
  type.Field("Audio_StaminaBreathing", &AudioManager::Audio_StaminaBreathing);
  type.Field("Audio_Breathing", &AudioManager::Audio_Breathing);
  type.Field("Audio_Jump", &AudioManager::Audio_Jump);
  type.Field("Audio_Hide", &AudioManager::Audio_Hide);
  type.Field("Audio_Healing", &AudioManager::Audio_Healing);
  type.Field("Item_Grab", &AudioManager::Item_Grab);
  type.Field("Audio_GoLeftRightButton", &AudioManager::Audio_GoLeftRightButton);
  type.Field("Audio_Inventory_Select", &AudioManager::Audio_Inventory_Select);
  type.Field("Note_Reading", &AudioManager::Note_Reading);
  type.Field("Item_Close", &AudioManager::Item_Close);
  type.Field("Flashlight", &AudioManager::Flashlight);
  type.Field("Audio_BaseBallHit", &AudioManager::Audio_BaseBallHit);
  type.Field("Audio_PistolFire", &AudioManager::Audio_PistolFire);
  type.Field("Audio_PistolEmpty", &AudioManager::Audio_PistolEmpty);
  type.Field("Audio_Reload", &AudioManager::Audio_Reload);
  type.Field("Door_UnLock", &AudioManager::Door_UnLock);
  type.Field("Door_TryOpen", &AudioManager::Door_TryOpen);
  type.Field("Audio_Cabinet_Open", &AudioManager::Audio_Cabinet_Open);
  type.Field("Audio_Drawer_Open", &AudioManager::Audio_Drawer_Open);
  type.Field("Audio_PadlockTry", &AudioManager::Audio_PadlockTry);
  type.Field("Audio_TreasureOpen", &AudioManager::Audio_TreasureOpen);
  type.Field("Audio_PressAndHoldMaintainDone", &AudioManager::Audio_PressAndHoldMaintainDone);
  type.Field("audioSourceWalk", &AudioManager::audioSourceWalk);
}

void AudioManager::Play_Player_Walk() {
  constexpr float kHighestPitch = 1.5F;
  constexpr float kShortestStride = 0.4F;
  constexpr float kLongestStride = 0.75F;
  // This makes it fit to be called at every frame of a walk. After a step at 10 s with a period of
  // 0.5 s, calls up to and including 10.5 s do nothing, and the next one sounds.
  if (Time::Now() <= LastTimeWalkSound + WalkSoundPeriod) return;
  if (audioSourceWalk) {
    // The pitch is drawn anew for each step, from the recorded one upwards, so that repeats of one
    // clip sound less alike.
    audioSourceWalk->pitch = Random::Range(1.0F, kHighestPitch);
    audioSourceWalk->Play();
  }
  LastTimeWalkSound = Time::Now();
  // The next gap is drawn now and kept until it has passed. Drawing it at each call would let
  // frequent calls favour the short gaps.
  WalkSoundPeriod = Random::Range(kShortestStride, kLongestStride);
}

void AudioManager::Play(const Asset<AudioClip>& clip) {
  if (audioSource) audioSource->PlayOneShot(clip);
}

void AudioManager::Play(const std::vector<Asset<AudioClip>>& clips) {
  // An empty list has nothing to pick from, so it plays nothing.
  if (!clips.empty()) Play(Random::Pick(clips));
}

}  // namespace Quorvale
