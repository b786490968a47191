// The play scene's director, and the one place that knows where a run stands. It opens with the
// intro and the wake-up or resumes at the checkpoint, owns the objectives, and counts the lives.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/story/Objective1.h"
#include "game/story/Objective3.h"
#include "game/story/Objective4.h"
#include "game/story/Objective5.h"
#include "game/story/Objective6.h"
#include "game/story/SavedProgress.h"

namespace Quorvale {

class FirstPersonController;
class UIManager;
struct VideoClip;
class VideoPlayer;

struct OnRespawns {
  static void Describe(Description<OnRespawns>& type);

  std::vector<Ref<SceneObject>> ItemsList;
};

class PlaySceneManager : public Component {
 public:
  static inline Ref<PlaySceneManager> Instance;

  static void Describe(Description<PlaySceneManager>& type);

  void Awake() override { Instance = this; }
  void Start() override;
  void OnDestroy() override;

  void PlayIntroScene();
  Routine GameTimeStart();
  void LoadGameOnPreviousCheckPoint();

  // Each costs a life, and does nothing between a failure and the end of its respawn.
  void CatchByDoctor();
  void Failed();
  void RespawnPlayer();
  void PlayGameOverScene();

  void ExecuteAfterSomeTime(float seconds, std::function<void()> action);
  static bool GetRandomBool(int truePercent);

  int CurrentObjective = 0;
  bool IsGameFinish = false;  // From a failure until the end of its respawn.
  int totaLifes = 0;
  Ref<ClipPlayer> CameraAnimations;
  Ref<FirstPersonController> BodyController;
  Ref<VideoPlayer> CutScenePlayer;
  Asset<VideoClip> IntroClip;
  Asset<VideoClip> GameOverClip;
  std::vector<OnRespawns> RespawnsItems;  // Entry k is switched on when k + 1 lives are left.
  Ref<UIManager> UIMan;
  std::string Saved_checkpoint_Key{SavedProgress::kCheckpointKey};
  std::string PreviousCheckPoint;
  float AudioListenerVolume = 1;
  Event<> OnPlayerHide;
  Event<> OnPlayerUnHide;

  Objective1 Objective1Man;
  Objective Objective2Man;  // A gap in the chain: nothing starts it.
  Objective3 Objective3Man;
  Objective4 Objective4Man;
  Objective5 Objective5Man;
  Objective6 Objective6Man;

 private:
  Routine BeginPlay();
  void PlayFilm(Asset<VideoClip> film);
  void OnIntroEnd();
  void LeaveIntro();
  void Unmute();

  void LoseLife();
  void ResetBody();
  Routine WakeAgain();
  void OnGameOverEnd();

  Ref<SceneObject> wakeUpSpot_;
  bool muted_ = false;
};

}  // namespace Quorvale
