// The play scene's interface: the HUD group, the dialog line, the quick note, goals, the pause menu
// and the failure panel. Its waits and fades use real time, so they go on in a pause.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ease.h"
#include "game/ui/CutSceneVideoUIDS.h"
#include "game/ui/GameFinishUIDS.h"
#include "game/ui/ObjectiveUIDS.h"
#include "game/ui/PauseUIDS.h"
#include "game/ui/PlayerDataUIDS.h"
#include "game/ui/SubtitleType.h"

namespace Quorvale {

class RectTransform;
class SubtitlesController;

class UIManager : public Component {
 public:
  static void Describe(Description<UIManager>& type);
  void Awake() override;
  void Start() override;

  // These also forbid and allow walking. Calls are not counted: the last one wins.
  void HidePlayUI();
  void ShowPlayUI();
  bool IsPlayUIGroupActive() const { return IsCanvasGroupActive(*PlayUIgroup); }

  static bool IsCanvasGroupActive(const CanvasGroup& group);
  static void SetActiveCanvasGroup(CanvasGroup& group, bool state);
  void SetActiveCanvasGroup(CanvasGroup& group, bool state, float duration);
  static Motion ChangeAlpha(Ref<CanvasGroup> target, float targetAlpha, float moveDuration,
                            std::function<void()> callBack = {});
  // To a place on the screen, in pixels.
  static Motion MoveUI(Ref<RectTransform> uiElement, Vec2 targetPos, float moveDuration,
                       std::function<void()> onReach = {});

  void ShowSubtitle(SubtitleType subtitleType, float duration);
  void showPlayerDialog(const std::string& msg, float visibleTime);
  void showQuickMsg(const std::string& msg);
  // False, with nothing started, while another countdown runs.
  bool StartDoingProcess(float totalSeconds, std::function<void()> completeCallBack);

  void CurrentObjectiveHasFinished();
  void ShowObjectiveCOmpleteTxt();
  ObjectiveTextList& SetNewObjective(const std::string& text, bool isCheckTask2);
  void ShowNewObjective(const std::string& /*bodyText*/) {}
  void HideNewObjective();
  void ObjectiveBtnClickDown();
  void ObjectiveBtnClickUP();

  void PauseBtnCE();
  void ResumeBtnCE();
  void QuitBtnCE();
  void RetryBtnCE();
  void RespawnBtnCE();

  static inline Ref<UIManager> Instance;

  Ref<CanvasGroup> PlayUIgroup;
  Ref<SceneObject> SortMessageObj;
  Ref<CanvasGroup> PlayerDialog;
  Ref<CanvasGroup> DoingProcessGroup;
  Event<> OnRespawnEvent;     // Before the respawn sequence starts.
  Event<> OnGameFinishEvent;  // When the failure or game-over panel shows.
  PlayerDataUIDS playerDataUI;
  Ref<SubtitlesController> subtitlesController;
  CutSceneVideoUIDS CutSceneVideoUI;
  ObjectiveUIDS ObjectiveUI;
  GameFinishUIDS GameFinishUI;
  PauseUIDS PauseUI;

 private:
  void SetPlayUI(bool shown) const;
  Routine HoldDialog(float visibleTime);
  Routine FlipQuickMsg();
  Routine CountDown(float totalSeconds, std::function<void()> completeCallBack);
  void ChangeRectScale(float targetScale, float moveDuration);

  bool OnResumeNeedToShowPlayUI = false;
  RoutineHandle DoingProcessIE;
  RoutineHandle ObjectiveScaleChangeIE;
  RoutineHandle showQuickMsgIE;
  RoutineHandle showPlayerDialogIE;
};

}  // namespace Quorvale
