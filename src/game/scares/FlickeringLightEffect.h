// Switches a group of lamps with their sounds: steadily, in flickers, in bursts, or dark for a
// while. All its waits are in real time.
#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace Quorvale {

class AudioSource;
class Light;

class FlickeringLightEffect : public Component {
 public:
  static void Describe(Description<FlickeringLightEffect>& type);

  void Start() override;

  void turnOnLight();
  void turnOffLight();
  // Styles 1, 2 and 3 are slow, medium and fast; any above is very fast. 0 seconds is for ever.
  void FlickeringEffect(float seconds, float style);
  void scaryEffect(float seconds, int style);
  // Ends a burst.
  void allRefresh();
  // The lights come back with a burst; after 0 seconds they do not come back.
  void turnOffLightFor(float seconds);

  bool PlayOnAwake = false;
  std::vector<Ref<Light>> lightSources;
  bool lightStage = false;  // How the lights rest.
  float minTSlow = 0;
  float maxTSlow = 0;
  float minTMedium = 0;
  float maxTMedium = 0;
  float minTFast = 0;
  float maxTFast = 0;
  float minTVeryFast = 0;
  float maxTVeryFast = 0;
  Ref<AudioSource> lightOnAS;
  Ref<AudioSource> lightRunAS;
  Ref<AudioSource> lightOffAS;
  RoutineHandle flickeringIE;

 private:
  struct Pace {
    float minT = 0;
    float maxT = 0;
  };

  Pace PaceOf(float style) const;
  void SwitchLights(bool on) const;
  // Gives the time until the next.
  float Blink(bool on, Pace pace) const;
  Routine Flicker(float seconds, float style);
  Routine FlickerForEver();
  Routine Burst(Pace pace);
  Routine EndBurstAfter(float seconds);
  Routine ComeBackAfter(float seconds);

  // The pace set last holds for all that are running; without one each keeps its own. A refresh,
  // or the end of a flicker or a burst, leaves none rather than a shared pace of nothing: that
  // would switch every running lamp each frame, and a flicker that gains no time never ends.
  std::optional<Pace> sharedPace_;
  bool effectPlay_ = false;
};

}  // namespace Quorvale
