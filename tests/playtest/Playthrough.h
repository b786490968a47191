// Plays the story as a careful player would. Whatever happens, it looks at how things stand and
// does the next thing that needs doing, so it carries on after a chase, a respawn or a retry.
#pragma once

#include <map>
#include <set>
#include <string>

#include "support/Pilot.h"

namespace Quorvale {

class HideSpotInteractable;

class Playthrough {
 public:
  // With a folder, a picture is saved there at each beat of the story.
  Playthrough(Harness& game, std::string shotsFolder);

  // From the home scene's first frame into the play scene.
  void StartNewGame(int character);
  void Continue();

  void PlayUntil(const std::function<bool()>& done);
  // Breaks off in the middle of whatever it is doing when the time is up.
  void PlayFor(float seconds);
  void PlayToEnd();
  // Walks up to the Doctor until he strikes.
  void GetCaught();
  // Presses whichever button the failure panel offers for going on.
  void GoOnAfterFailure();

  void Beat(const std::string& name);
  static bool InLockedWard();

  Pilot pilot;

 private:
  struct Interruption {};
  struct TimeUp {};

  void Watch();
  void PhotographScares();
  void DoNextThing();
  void TreatWounds();
  void LeaveWard();
  void WatchHistory();
  void VisitIlvanesRoom();
  void MendLift();
  void RideDown();
  void Flee();
  void LightTorch();
  void PassHomePage();
  void LookThroughSettings();

  std::string shotsFolder_;
  std::set<std::string> beats_;
  std::map<std::string, float> scareSeconds_;
  float deadline_ = kInfinity;
  bool watchful_ = false;
  bool fleeing_ = false;
};

}  // namespace Quorvale
