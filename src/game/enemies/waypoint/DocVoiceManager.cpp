/*
 * Gives the waypoint Doctor two kinds of sound, both steered by DoctorControl's chase flag.
 * DocVoiceManager speaks a random line from the list that fits the flag, and hangs a copy of
 * creepyAudio on the player once he is known. CreepyAudioOnChase fades that copy up during a chase
 * and down after it.
 */
#include "game/enemies/waypoint/DocVoiceManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Description.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/World.h"
#include "game/enemies/waypoint/DoctorControl.h"

namespace Quorvale {
namespace {

constexpr float kQuietest = 0.9F;
constexpr float kPitchWander = 0.05F;
constexpr float kSwellRate = 2;
constexpr float kInaudible = 0.01F;

}  // namespace

QUORVALE_COMPONENT(DocVoiceManager);
QUORVALE_COMPONENT(CreepyAudioOnChase);

void PlayVaried(AudioSource& source, Asset<AudioClip> clip) {
  source.volume = Random::Range(kQuietest, 1.0F);
  source.pitch = Random::Range(1 - kPitchWander, 1 + kPitchWander);
  source.Play(std::move(clip));
}

void DocVoiceManager::Describe(Description<DocVoiceManager>& type) {
  type.Field("chassing", &DocVoiceManager::chassing);
  type.Field("searching", &DocVoiceManager::searching);
  type.Field("creepyAudio", &DocVoiceManager::creepyAudio).Required();
  type.Field("detectionRange", &DocVoiceManager::detectionRange);
  type.Field("dialogueCooldown", &DocVoiceManager::dialogueCooldown);
}

void DocVoiceManager::Start() {
  audioSource = Object().Get<AudioSource>();
  audioSource->loop = false;
  audioSource->playOnAwake = false;
  doctorControl = Object().Get<DoctorControl>();
}

void DocVoiceManager::Update() {
  // DoctorControl may not have found him in the first frames. Once player is set, no second copy
  // is made.
  if (!player && doctorControl->Player) {
    player = doctorControl->Player;
    const SceneObject& carrier =
        Instantiate(*creepyAudio, player->Position(), player->Rotation(), player.Get());
    Ref(carrier.Get<CreepyAudioOnChase>())->DoctorControl = doctorControl;
  }
  // OnDisable stops the routine, so it is started afresh here once he is enabled again, with a
  // full cooldown before the first line.
  if (!dialogue_.Running()) dialogue_ = StartRoutine(KeepTalking());
}

Routine DocVoiceManager::KeepTalking() {
  while (true) {
    co_await GameSeconds(dialogueCooldown);
    const bool near = player && Distance(Object().Position(), player->Position()) <= detectionRange;
    // Chosen after the wait, so the line suits what he is doing now. If he is too far off or still
    // speaking, this turn is dropped and the next comes a whole cooldown later.
    const auto& lines = doctorControl->chase ? chassing : searching;
    if (near && !lines.empty() && !audioSource->IsPlaying())
      PlayVaried(*audioSource, Random::Pick(lines));
  }
}

void CreepyAudioOnChase::Start() {
  m_AudioSource = Object().Get<AudioSource>();
  m_AudioSource->volume = 0;
}

void CreepyAudioOnChase::Update() {
  AudioSource& source = *m_AudioSource;
  const bool chased = DoctorControl && DoctorControl->chase;
  source.volume = Lerp(source.volume, chased ? 1.0F : 0.0F, kSwellRate * Time::Delta());
  if (chased && !source.IsPlaying()) {
    source.Play();
    isPlaying = true;
  } else if (!chased && isPlaying && source.volume < kInaudible) {
    // The fade only approaches zero, so it is cut off at kInaudible, a little over two seconds
    // after full volume.
    source.Stop();
    isPlaying = false;
  }
}

}  // namespace Quorvale
