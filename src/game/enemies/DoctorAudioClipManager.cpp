/*
 * Chooses and plays sounds on three sources: speech, footsteps and music. Footsteps run by
 * themselves: a half-second event reads the gait from the animator, and Update times the steps by
 * it. Speech and music wait for callers, who draw a clip with a getter and pass it to a play
 * method, or let Say do both. Start may swap the spoken sets for the English ones, so the getters
 * need not know the language.
 */
#include "game/enemies/DoctorAudioClipManager.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Description.h"
#include "game/core/AudioClipData.h"
#include "game/core/TimedGameEvents.h"
#include "game/story/Monologue.h"

namespace Quorvale {
namespace {

constexpr float kEnglishMusicVolume = 0.15F;
constexpr float kEnglishVoiceRange = 28;
constexpr float kStepPitchWander = 0.05F;

// A set that was not assigned gives an empty clip, which the play methods ignore, so the optional
// sets need no checks elsewhere.
Asset<AudioClip> NextOf(const Asset<AudioClipData>& set) {
  return set ? set->GetDifferentClipInSequence() : nullptr;
}

Asset<AudioClip> AnyOf(const Asset<AudioClipData>& set) {
  return set ? set->GetRandomClip() : nullptr;
}

}  // namespace

QUORVALE_COMPONENT(DoctorAudioClipManager);

void DoctorAudioClipManager::Describe(Description<DoctorAudioClipManager>& type) {
  using Self = DoctorAudioClipManager;
  type.Field("footStepClipData", &Self::footStepClipData).Required();
  type.Field("StepInterval", &Self::StepInterval);
  type.Field("SprintStepInterval", &Self::SprintStepInterval);
  type.Field("operationClipData", &Self::operationClipData);
  type.Field("chaseClipsData", &Self::chaseClipsData);
  type.Field("searchingClipsData", &Self::searchingClipsData);
  type.Field("noiseDetactionClipsData", &Self::noiseDetactionClipsData);
  type.Field("playerHidingClipsData", &Self::playerHidingClipsData);
  type.Field("operationClipDataEnglish", &Self::operationClipDataEnglish);
  type.Field("chaseClipsDataEnglish", &Self::chaseClipsDataEnglish);
  type.Field("searchingClipsDataEnglish", &Self::searchingClipsDataEnglish);
  type.Field("noiseDetactionClipsDataEnglish", &Self::noiseDetactionClipsDataEnglish);
  type.Field("playerHidingClipsDataEnglish", &Self::playerHidingClipsDataEnglish);
  type.Field("onHitClipData", &Self::onHitClipData);
  type.Field("ChaseBgmData", &Self::ChaseBgmData);
  type.Field("dailogSource", &Self::dailogSource).Required();
  type.Field("footStepSource", &Self::footStepSource).Required();
  type.Field("bgmAudioSource", &Self::bgmAudioSource).Required();
}

void DoctorAudioClipManager::Validate() {
  // PlayStep never repeats a clip, so it needs a second one to turn to. With a single clip its
  // index would run past the end.
  if (!footStepClipData || footStepClipData->audioClips.size() < 2) {
    throw ContentError("footStepClipData needs at least two clips");
  }
}

void DoctorAudioClipManager::Awake() { animator_ = Object().Get<Animator>(); }

void DoctorAudioClipManager::OnEnable() {
  // Subscribed only while enabled; OnDisable removes it, so that enabling again does not add a
  // second call.
  TimedGameEvents::OnHalfSecondTimedEvent.Add(this, &DoctorAudioClipManager::ReadGait);
}

void DoctorAudioClipManager::OnDisable() {
  TimedGameEvents::OnHalfSecondTimedEvent.RemoveAll(this);
}

void DoctorAudioClipManager::Start() {
  // Any other language keeps the sets already in the fields. For English all five spoken sets are
  // replaced, even by one left unassigned, which makes those lines silent. The hit sounds and
  // chase music serve both.
  if (!HeroSpeaksEnglish()) return;
  operationClipData = operationClipDataEnglish;
  chaseClipsData = chaseClipsDataEnglish;
  searchingClipsData = searchingClipsDataEnglish;
  noiseDetactionClipsData = noiseDetactionClipsDataEnglish;
  playerHidingClipsData = playerHidingClipsDataEnglish;
  dailogSource->volume = 1;
  dailogSource->maxDistance = kEnglishVoiceRange;
  bgmAudioSource->volume = kEnglishMusicVolume;
}

void DoctorAudioClipManager::ReadGait() {
  isChasing = animator_->GetBool("chase");
  // Chasing counts as moving on its own, because D_NoiseDetectionState makes him run by setting
  // "chase" without touching "move".
  isMoving = isChasing || animator_->GetBool("move");
}

void DoctorAudioClipManager::Update() {
  // The gait can be up to half a second old, so steps may start or stop that much late. After a
  // pause longer than the interval, the first step sounds at once.
  if (!isMoving || Time::Now() <= nextStepTime_) return;
  PlayStep();
  // The interval is fixed when a step sounds, so a change of gait takes effect from the step after
  // next at the latest.
  nextStepTime_ = Time::Now() + (isChasing ? SprintStepInterval : StepInterval);
}

// Any step but the last one.
void DoctorAudioClipManager::PlayStep() {
  const auto& steps = footStepClipData->audioClips;
  // Between 0.95 and 1.05, so that a few clips sound less alike.
  footStepSource->pitch = Random::Range(1 - kStepPitchWander, 1 + kStepPitchWander);
  // Draws from one index fewer than there are clips, and the next line skips over the last one
  // played. With four clips and lastStep_ at 1, the draws 0, 1 and 2 become 0, 2 and 3, each
  // equally likely.
  const int other = Random::Range(0, static_cast<int>(steps.size()) - 1);
  lastStep_ = other >= lastStep_ ? other + 1 : other;
  PlayFootStepSource(steps[lastStep_]);
}

Asset<AudioClip> DoctorAudioClipManager::GetOperationClip() const {
  return NextOf(operationClipData);
}

Asset<AudioClip> DoctorAudioClipManager::GetOnChaseStartClip() const {
  return NextOf(chaseClipsData);
}

Asset<AudioClip> DoctorAudioClipManager::GetNoiseDetactionStateClip() const {
  return NextOf(noiseDetactionClipsData);
}

Asset<AudioClip> DoctorAudioClipManager::GetSearchingStateClip() const {
  return NextOf(searchingClipsData);
}

Asset<AudioClip> DoctorAudioClipManager::GetPlayerHidingClip() const {
  return NextOf(playerHidingClipsData);
}

Asset<AudioClip> DoctorAudioClipManager::GetOnHitClip() const { return AnyOf(onHitClipData); }

Asset<AudioClip> DoctorAudioClipManager::GetChaseBgmClip() const { return AnyOf(ChaseBgmData); }

void DoctorAudioClipManager::PlayAudioSource(const Asset<AudioClip>& clip) {
  if (clip) dailogSource->Play(clip);
}

void DoctorAudioClipManager::PlayFootStepSource(const Asset<AudioClip>& clip) {
  if (clip) footStepSource->PlayOneShot(clip);
}

void DoctorAudioClipManager::PlayBgmSource(const Asset<AudioClip>& clip) {
  // An empty clip leaves the current music as it is; it does not stop it.
  if (clip) bgmAudioSource->Play(clip);
}

void DoctorAudioClipManager::StopBgmSource() { bgmAudioSource->Stop(); }

// Takes the getter and not a clip, because drawing moves a set on in its sequence. A line refused
// while he speaks is therefore not used up.
bool DoctorAudioClipManager::Say(Asset<AudioClip> (DoctorAudioClipManager::*draw)() const) {
  if (dailogSource->IsPlaying()) return false;
  PlayAudioSource((this->*draw)());
  // True even when the draw came up empty: the chance was taken, and D_ChaseState will not try
  // again during that chase.
  return true;
}

}  // namespace Quorvale
