// The player's blood pressure. The story sets one of seven states; once a second a reading is drawn
// from that state's range, shown, and heard as heartbeat and breath.
#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace Quorvale {

class AudioClip;
class AudioSource;
class PostVolume;
class Text;

namespace BloodPressure {

inline constexpr int kCollapse = 1;
inline constexpr int kVeryLow = 2;
inline constexpr int kLow = 3;
inline constexpr int kNormal = 4;
inline constexpr int kRaised = 5;
inline constexpr int kHigh = 6;
inline constexpr int kHighest = 7;

}  // namespace BloodPressure

class HeartBeatsMan : public Component {
 public:
  static inline Ref<HeartBeatsMan> Instance;

  static void Describe(Description<HeartBeatsMan>& type);

  void Awake() override;
  void Start() override;

  void SetBloodPressureState(int newState);
  void StartBloodPressureSystem();
  void StopBloodPressureSystem();
  void UpdateBloodPressure();
  void DeathDueLowBP();

  // A play time of 0 means until something else stops it.
  void PlayBreathingVoiceFor(float playTime, bool isHeScared);
  void ForceStopBreathing();

  void ChromaticAndFilmGrainEffect(float duration);
  Routine UnclearVision(float duration);

  static Routine ChangeVolume(Ref<AudioSource> audio, float target, float moveDuration,
                              std::function<void()> done = {});
  static Routine ChangePitch(Ref<AudioSource> audio, float target, float moveDuration);
  static Routine CallBackAfter(float duration, std::function<void()> callBack);

  Ref<PostVolume> postProcessingVolume;
  Ref<SceneObject> BloodPressureArea;
  Asset<AudioClip> NormalBreath;
  Asset<AudioClip> ScaryBreath;
  int currentBP = 0;
  Ref<AudioSource> heartBeatAudio;
  Ref<AudioSource> breathAudio;
  float minPitch = 0.8F;
  float maxPitch = 1.5F;
  float minVolume = 0.5F;
  float maxVolume = 1;
  Ref<Text> bloodPressureText;
  int currentState = BloodPressure::kNormal;
  bool isBreathActive = false;

 private:
  void TuneHeartbeat();
  void CalmDown();
  void ShowStrain();
  void SetShockEffects(bool active);

  RoutineHandle breathFade_;
  RoutineHandle breathTimer_;
};

}  // namespace Quorvale
