/*
 * Turns a stored blood pressure state into a number, sound and effects, once per timed event.
 * SetBloodPressureState only stores the state; the next UpdateBloodPressure draws a reading,
 * writes it out, tunes the heartbeat, then either calms the breath or keeps it going. A reading of
 * 0 leads on to DeathDueLowBP. isBreathActive and the fade handle carry the breath's state from
 * one tick to the next. The vision effects stand apart and run on timings of their own.
 */
#include "game/story/HeartBeatsMan.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/render/PostVolume.h"
#include "engine/scene/Description.h"
#include "engine/scene/Ease.h"
#include "engine/ui/Text.h"
#include "game/core/TimedGameEvents.h"
#include "game/story/PlaySceneManager.h"
#include "game/ui/TagClass.h"
#include "game/ui/UIManager.h"

namespace Quorvale {
namespace {

using namespace BloodPressure;

// State n reads between entries n - 1 and n, except that a collapse always reads 0.
constexpr std::array<float, kHighest + 1> kReadingLimits{0, 20, 50, 80, 120, 180, 220, 260};

constexpr float kHeartbeatWander = 0.05F;
constexpr float kBreathVolume = 0.65F;
constexpr float kCalmingSeconds = 7;
constexpr float kCollapseSeconds = 1;
constexpr float kClearFocus = 2;

bool IsState(int state) { return state >= kCollapse && state <= kHighest; }

int DrawReading(int state) {
  // The table alone would give a collapse anything from 0 to 20, but it takes a reading of exactly
  // 0 to set off the death.
  if (state == kCollapse) return 0;
  // State 4, kNormal, draws from 80 to 120 and drops the fraction. The state must be in range, as
  // it indexes the table.
  return static_cast<int>(Random::Range(kReadingLimits[state - 1], kReadingLimits[state]));
}

float Around(float value) {
  return Random::Range(value - kHeartbeatWander, value + kHeartbeatWander);
}

Routine PullFocus(Ref<PostVolume> volume, float to, float seconds) {
  const float from = volume->effects.depthOfField.focusDistance;
  // With seconds at 0 the loop is skipped, so there is no division by zero and the focus stays
  // put.
  for (float elapsed = 0; elapsed < seconds; co_await NextFrame()) {
    elapsed += Time::Delta();
    volume->effects.depthOfField.focusDistance = Lerp(from, to, elapsed / seconds);
  }
}

}  // namespace

QUORVALE_COMPONENT(HeartBeatsMan);

void HeartBeatsMan::Describe(Description<HeartBeatsMan>& type) {
  type.Field("postProcessingVolume", &HeartBeatsMan::postProcessingVolume).Required();
  type.Field("BloodPressureArea", &HeartBeatsMan::BloodPressureArea).Required();
  type.Field("NormalBreath", &HeartBeatsMan::NormalBreath);
  type.Field("ScaryBreath", &HeartBeatsMan::ScaryBreath);
  type.Field("minPitch", &HeartBeatsMan::minPitch);
  type.Field("maxPitch", &HeartBeatsMan::maxPitch);
  type.Field("minVolume", &HeartBeatsMan::minVolume);
  type.Field("maxVolume", &HeartBeatsMan::maxVolume);
  type.Operation("SetBloodPressureState", &HeartBeatsMan::SetBloodPressureState);
  type.Operation("ChromaticAndFilmGrainEffect", &HeartBeatsMan::ChromaticAndFilmGrainEffect);
  // UnclearVision returns a routine, which has to be started on the component to run.
  type.Operation("UnclearVision", [](HeartBeatsMan& self, float duration) {
    self.StartRoutine(self.UnclearVision(duration));
  });
}

void HeartBeatsMan::Awake() {
  Instance = this;
  heartBeatAudio = Object().Get<AudioSource>();
  // The breath has a source of its own on the child marked by TagClassA, as the heartbeat uses the
  // one on this object.
  breathAudio = Ref(Object().GetInChildren<TagClassA>())->Object().Get<AudioSource>();
  bloodPressureText = BloodPressureArea->GetInChildren<Text>();
}

void HeartBeatsMan::Start() {
  StartBloodPressureSystem();
  postProcessingVolume->effects.depthOfField.active = false;
  SetShockEffects(false);
}

void HeartBeatsMan::SetBloodPressureState(int newState) {
  if (IsState(newState)) {
    currentState = newState;
  } else {
    Log::Warning("Invalid blood pressure state! Use a value between 1 and 7.");
  }
}

void HeartBeatsMan::StartBloodPressureSystem() {
  TimedGameEvents::OnOneSecondTimedEvent.Add(this, &HeartBeatsMan::UpdateBloodPressure);
}

void HeartBeatsMan::StopBloodPressureSystem() {
  TimedGameEvents::OnOneSecondTimedEvent.Remove(this, &HeartBeatsMan::UpdateBloodPressure);
}

void HeartBeatsMan::UpdateBloodPressure() {
  // currentState is public and can be set past the check in SetBloodPressureState; a bad value
  // reads as normal rather than indexing outside the table.
  currentBP = DrawReading(IsState(currentState) ? currentState : kNormal);
  bloodPressureText->text = std::to_string(currentBP);
  TuneHeartbeat();
  currentState == kNormal ? CalmDown() : ShowStrain();
  if (currentBP == 0) DeathDueLowBP();
}

void HeartBeatsMan::TuneHeartbeat() {
  // A reading of 130 out of 260 gives 0.5, so with the default limits the pitch lies around 1.15
  // and the volume around 0.75.
  const float strain = static_cast<float>(currentBP) / kReadingLimits.back();
  heartBeatAudio->pitch = Around(Lerp(minPitch, maxPitch, strain));
  heartBeatAudio->volume = Around(Lerp(minVolume, maxVolume, strain));
}

void HeartBeatsMan::CalmDown() {
  // The fade outlasts several ticks, and isBreathActive stays set until it is done, so the check
  // for a running fade keeps each tick from starting another.
  if (isBreathActive && !breathFade_.Running()) {
    breathFade_ = StartRoutine(
        ChangeVolume(breathAudio, 0, kCalmingSeconds, [this] { isBreathActive = false; }));
  }
  UIManager::Instance->playerDataUI.LowBPEffectPanel->SetActive(false);
}

void HeartBeatsMan::ShowStrain() {
  // Breath that has been faded out is still playing, and must be taken up again like any other.
  if (!breathAudio->IsPlaying() || !isBreathActive) PlayBreathingVoiceFor(0, false);

  // The lower the state, the likelier the panel. At kLow the roll must be even and above 42, as 28
  // rolls in 100 are; at kCollapse the bar is 14, which lets 42 through. Nothing here hides the
  // panel again; CalmDown does that.
  const int roll = Random::Range(0, 100);
  if (currentState <= kLow && roll > currentState * 100 / kHighest && roll % 2 == 0) {
    UIManager::Instance->playerDataUI.LowBPEffectPanel->SetActive(true);
  }
}

void HeartBeatsMan::DeathDueLowBP() {
  StartRoutine(ChangeVolume(heartBeatAudio, 0, kCollapseSeconds));
  StartRoutine(ChangeVolume(breathAudio, 0, kCollapseSeconds));
  PlaySceneManager::Instance->Failed();
}

void HeartBeatsMan::PlayBreathingVoiceFor(float playTime, bool isHeScared) {
  // Or the calm after one chase would silence the start of the next.
  breathFade_.Stop();
  // A fade or an earlier timer may have left the volume low.
  breathAudio->volume = kBreathVolume;
  breathAudio->loop = true;
  breathAudio->Play(isHeScared ? ScaryBreath : NormalBreath);
  isBreathActive = true;
  // The timer only mutes: the source plays on and isBreathActive stays set, so ShowStrain does not
  // start the breath again when the time is up. A new timer replaces the old one, which could
  // otherwise cut the new breath short.
  if (playTime != 0) {
    Restart(breathTimer_, After(playTime, Clock::Game, [this] { breathAudio->volume = 0; }));
  }
}

// isBreathActive is left alone, but under strain the next tick finds the source stopped and starts
// the normal breath again.
void HeartBeatsMan::ForceStopBreathing() { breathAudio->Stop(); }

void HeartBeatsMan::ChromaticAndFilmGrainEffect(float duration) {
  SetShockEffects(true);
  StartRoutine(CallBackAfter(duration, [this] { SetShockEffects(false); }));
}

void HeartBeatsMan::SetShockEffects(bool active) {
  auto& effects = postProcessingVolume->effects;
  effects.chromaticAberration.active = active;
  effects.splitToning.active = active;
  effects.filmGrain.active = active;
}

Routine HeartBeatsMan::UnclearVision(float duration) {
  // Half the time goes to blurring and half to clearing, and depth of field is on for just that
  // long.
  postProcessingVolume->effects.depthOfField.active = true;
  co_await PullFocus(postProcessingVolume, Random::Range(0.1F, 0.8F), duration / 2);
  co_await PullFocus(postProcessingVolume, kClearFocus, duration / 2);
  postProcessingVolume->effects.depthOfField.active = false;
}

Routine HeartBeatsMan::ChangeVolume(Ref<AudioSource> audio, float target, float moveDuration,
                                    std::function<void()> done) {
  // The starting volume is read when this is called, not when the routine first runs. The real
  // clock keeps the fade going if game time stops.
  return Ease(
      moveDuration, Clock::Real,
      [=, from = audio->volume](float t) { audio->volume = Lerp(from, target, t); },
      std::move(done));
}

Routine HeartBeatsMan::ChangePitch(Ref<AudioSource> audio, float target, float moveDuration) {
  // Unlike the volume, the pitch follows the game clock, so its change slows and halts with game
  // time.
  return Ease(moveDuration, Clock::Game,
              [=, from = audio->pitch](float t) { audio->pitch = Lerp(from, target, t); });
}

Routine HeartBeatsMan::CallBackAfter(float duration, std::function<void()> callBack) {
  return After(duration, Clock::Real, std::move(callBack));
}

}  // namespace Quorvale
