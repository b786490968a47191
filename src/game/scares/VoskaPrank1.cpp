/*
 * Runs a scripted scare in two routines side by side, one for the sounds and the leap, the other
 * for the hero's breath and remarks. EnableJumpScare starts the player trigger checking, and
 * OnActive takes the controls, plays the clip, turns the camera and starts both routines. The
 * controls come back through the camera's callback, not at the end of either routine. Both
 * routines set the blood pressure state, so the latest call holds.
 */
#include "game/scares/VoskaPrank1.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Description.h"
#include "game/player/PlayerControl.h"
#include "game/player/TouchpadFPSLook.h"
#include "game/scares/PlayerTriggerCallBack.h"
#include "game/story/HeartBeatsMan.h"
#include "game/story/Monologue.h"

namespace Quorvale {
namespace {

constexpr float kTurnSeconds = 0.5F;
constexpr float kScaredSeconds = 20;

}  // namespace

QUORVALE_COMPONENT(VoskaPrank1);

void VoskaPrank1::Describe(Description<VoskaPrank1>& type) {
  type.Field("CameraFoucsPoint", &VoskaPrank1::CameraFoucsPoint).Required();
  type.Field("audioSource", &VoskaPrank1::audioSource).Required();
  type.Field("backGroundMusic", &VoskaPrank1::backGroundMusic).Required();
  type.Field("JumpScareAudio", &VoskaPrank1::JumpScareAudio).Required();
  type.Field("VoskaPelmoModel", &VoskaPrank1::VoskaPelmoModel).Required();
  type.Field("BrickFall", &VoskaPrank1::BrickFall);
  type.Field("VentWalk", &VoskaPrank1::VentWalk);
  type.Field("JumpScare", &VoskaPrank1::JumpScare);
  type.Field("PlayVentSoundWait", &VoskaPrank1::PlayVentSoundWait);
  type.Field("JumpScareSoundWait", &VoskaPrank1::JumpScareSoundWait);
  type.Field("fCamShakeImpulse", &VoskaPrank1::fCamShakeImpulse);
  type.Field("PlayerTrigger", &VoskaPrank1::PlayerTrigger).Required();
  type.Operation("EnableJumpScare", &VoskaPrank1::EnableJumpScare);
  type.Operation("OnActive", &VoskaPrank1::OnActive);
}

void VoskaPrank1::Start() { VoskaPelmoModel->SetActive(false); }

void VoskaPrank1::EnableJumpScare() {
  Object().SetActive(true);
  PlayerTrigger->StartCheckRoutine();
}

void VoskaPrank1::OnActive() {
  // Marked at the start, so a second trigger during the prank cannot take the controls or start
  // the routines again.
  if (isComplete) return;
  isComplete = true;
  TakeControl(Control::Hud | Control::Interaction | Control::Body);

  const Ref<ClipPlayer> animation = Object().Get<ClipPlayer>();
  animation->Play();
  AimDoll();
  audioSource->Play(BrickFall);
  backGroundMusic->Play();
  TouchpadFPSLook::Instance->CameraLookAt(CameraFoucsPoint, kTurnSeconds, animation->Length(),
                                          [prank = Ref(this)] { prank->onComplete(); });
  StartRoutine(PlaySounds());
  StartRoutine(PlayReactions());
}

// Must name the same controls that OnActive takes, or some would stay locked.
void VoskaPrank1::onComplete() { GiveControl(Control::Hud | Control::Interaction | Control::Body); }

// So that it comes down the line of sight, wherever the player stands.
void VoskaPrank1::AimDoll() {
  // Moved first, because the direction to look in depends on where the doll stands.
  VoskaPelmoModel->SetPosition(TouchpadFPSLook::Instance->Object().Position());
  VoskaPelmoModel->LookAt(CameraFoucsPoint->Position());
}

Routine VoskaPrank1::PlaySounds() {
  co_await RealSeconds(PlayVentSoundWait);
  AimDoll();  // When the prank began, the camera was still a step behind him.
  audioSource->Play(VentWalk);
  Caption(SubtitleType::VoskaJS_ventilation, 1);

  // Both waits count from the start, so only the difference is left: with 3 and 8, this waits 5
  // more seconds.
  co_await RealSeconds(JumpScareSoundWait - PlayVentSoundWait);
  audioSource->Play(JumpScare);
  JumpScareAudio->Play();
  Speak("taking damage 1", SubtitleType::OMG, 1);
  TouchpadFPSLook::Instance->fCamShakeImpulse = fCamShakeImpulse;
  HeartBeatsMan::Instance->SetBloodPressureState(BloodPressure::kHigh);

  co_await GameSeconds(3);
  Speak("ye kya tha new", SubtitleType::VoskaJS_thatThing, 1);
  // Raised 3 seconds after the leap, so listeners go ahead while the last line is still to come.
  OnPrankComplete.Raise();

  co_await GameSeconds(7);
  Speak("sapna 2", SubtitleType::VoskaJS_stopDream, 2);
  HeartBeatsMan::Instance->SetBloodPressureState(BloodPressure::kNormal);
}

Routine VoskaPrank1::PlayReactions() {
  const Ref<HeartBeatsMan> heart = HeartBeatsMan::Instance;
  // This marks the breath as active, so the next tick of HeartBeatsMan finds it playing and does
  // not swap in the normal breath.
  heart->PlayBreathingVoiceFor(kScaredSeconds, true);
  Speak("taking damage 2", SubtitleType::VoskaJS_whatThe, 2);
  heart->SetBloodPressureState(BloodPressure::kRaised);

  co_await GameSeconds(4);
  Speak("vent me chuha");

  co_await GameSeconds(3);
  Caption(SubtitleType::VoskaJS_ItsRat, 2);
  heart->SetBloodPressureState(BloodPressure::kHigh);

  co_await GameSeconds(4.5F);
  Caption(SubtitleType::VoskaJS_HopeItsRat, 2);

  co_await GameSeconds(3);
  // Comes 4 + 3 + 4.5 + 3 = 14.5 game seconds in, within the 20 of scared breath. From here
  // CalmDown fades the breath, unless the state is raised again.
  heart->SetBloodPressureState(BloodPressure::kNormal);
}

}  // namespace Quorvale
