/*
 * Drives the play scene's interface from button clicks, named operations and calls by other code.
 * Timed effects run as routines, and those that may be asked for again while running keep a
 * handle: a new dialog line, quick note or list movement restarts its routine, whereas a second
 * countdown is refused. Pausing, resuming and respawning change the time scale and the HUD within
 * the scene, while quitting and retrying load a scene. Hiding the HUD also stops the player from
 * walking, so the two are restored together.
 */
#include "game/ui/UIManager.h"

#include "engine/base/Log.h"
#include "engine/scene/Description.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Fade.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/LodingScreen.h"
#include "game/core/QuorvaleGameEvents.h"
#include "game/core/SceneNames.h"
#include "game/player/FirstPersonController.h"
#include "game/player/GameCanvas.h"
#include "game/player/TouchpadFPSLook.h"
#include "game/story/PlaySceneManager.h"
#include "game/ui/Cursor.h"
#include "game/ui/InterfaceSound.h"
#include "game/ui/ObjectiveTextList.h"
#include "game/ui/SubtitlesController.h"
#include "game/ui/TagClass.h"

namespace Quorvale {
namespace {

constexpr float kDialogFade = 0.5F;

constexpr int kEdgeOn = 90;  // Degrees, as is the step.
constexpr int kFlipStep = 10;
constexpr float kFlipStepTime = 0.01F;
constexpr float kQuickMsgTime = 2;

constexpr float kProcessFade = 0.3F;
constexpr float kBannerFade = 2;
constexpr float kGoalFade = 1;
constexpr float kPanelFade = 0.5F;
constexpr float kListOpenTime = 0.2F;
constexpr float kListCloseTime = 0.3F;

// The object must hold a label, since the result is dereferenced at once.
Text& LabelIn(const SceneObject& object) { return *Ref(object.GetInChildren<Text>()); }

// A scene left while paused never passes through ResumeBtnCE, so the time scale has to be put back
// to 1 here.
void BeginLeavingScene() {
  Time::SetScale(1);
  LodingScreen::Instance->SetLoadingPanel(true);
}

}  // namespace

QUORVALE_COMPONENT(UIManager);

void UIManager::Describe(Description<UIManager>& type) {
  type.Field("PlayUIgroup", &UIManager::PlayUIgroup).Required();
  type.Field("SortMessageObj", &UIManager::SortMessageObj).Required();
  type.Field("PlayerDialog", &UIManager::PlayerDialog).Required();
  type.Field("DoingProcessGroup", &UIManager::DoingProcessGroup).Required();
  type.Field("OnRespawnEvent", &UIManager::OnRespawnEvent);
  type.Field("OnGameFinishEvent", &UIManager::OnGameFinishEvent);
  type.Field("playerDataUI", &UIManager::playerDataUI).Required();
  type.Field("subtitlesController", &UIManager::subtitlesController).Required();
  type.Field("CutSceneVideoUI", &UIManager::CutSceneVideoUI).Required();
  type.Field("ObjectiveUI", &UIManager::ObjectiveUI).Required();
  type.Field("GameFinishUI", &UIManager::GameFinishUI).Required();
  type.Field("PauseUI", &UIManager::PauseUI).Required();
  // Operations are registered under text names, so renaming a method does not rename its
  // operation.
  type.Operation("HidePlayUI", &UIManager::HidePlayUI);
  type.Operation("ShowPlayUI", &UIManager::ShowPlayUI);
  type.Operation("ShowSubtitle", &UIManager::ShowSubtitle);
  type.Operation("showPlayerDialog", &UIManager::showPlayerDialog);
  type.Operation("showQuickMsg", &UIManager::showQuickMsg);
  type.Operation("CurrentObjectiveHasFinished", &UIManager::CurrentObjectiveHasFinished);
  type.Operation("ObjectiveBtnClickDown", &UIManager::ObjectiveBtnClickDown);
  type.Operation("ObjectiveBtnClickUP", &UIManager::ObjectiveBtnClickUP);
  type.Operation("PauseBtnCE", &UIManager::PauseBtnCE);
  type.Operation("ResumeBtnCE", &UIManager::ResumeBtnCE);
  type.Operation("QuitBtnCE", &UIManager::QuitBtnCE);
  type.Operation("RetryBtnCE", &UIManager::RetryBtnCE);
}

void UIManager::Awake() {
  Instance = this;
  ObjectiveUI.OkBtn->OnClick.Add(this, &UIManager::HideNewObjective);
}

void UIManager::Start() {
  GameFinishUI.QuitBtn->OnClick.Add(this, &UIManager::QuitBtnCE);
  GameFinishUI.ResapwnBtn->OnClick.Add(this, &UIManager::RespawnBtnCE);
  GameFinishUI.RetryBtn->OnClick.Add(this, &UIManager::RetryBtnCE);
  PauseUI.PuaseBtn->OnClick.Add(this, &UIManager::PauseBtnCE);
  PauseUI.Initilize();
  playerDataUI.Initilize();
  GameFinishUI.Initialize();
  ObjectiveUI.ObjectiveViewBtnObj->SetActive(false);
}

void UIManager::HidePlayUI() { SetPlayUI(false); }

void UIManager::ShowPlayUI() { SetPlayUI(true); }

void UIManager::SetPlayUI(bool shown) const {
  SetShown(*PlayUIgroup, shown);
  // The kit's own scenes have no director.
  if (PlaySceneManager::Instance) PlaySceneManager::Instance->BodyController->canMove = shown;
}

// Goes by the object's active state, not by alpha: a fully transparent group on an active object
// still counts as active.
bool UIManager::IsCanvasGroupActive(const CanvasGroup& group) { return group.Object().Active(); }

void UIManager::SetActiveCanvasGroup(CanvasGroup& group, bool state) { SetShown(group, state); }

// Not static like the form above, because the timed change is given this component along with the
// duration.
void UIManager::SetActiveCanvasGroup(CanvasGroup& group, bool state, float duration) {
  SetShown(group, state, duration, *this);
}

Motion UIManager::ChangeAlpha(Ref<CanvasGroup> target, float targetAlpha, float moveDuration,
                              std::function<void()> callBack) {
  return Fade(target, targetAlpha, moveDuration, Clock::Real, std::move(callBack));
}

Motion UIManager::MoveUI(Ref<RectTransform> uiElement, Vec2 targetPos, float moveDuration,
                         std::function<void()> onReach) {
  // The starting place is taken when the motion is made. Going from x 100 to x 300, a t of 0.25
  // gives 150.
  const auto step = [uiElement, from = uiElement->ScreenPosition(), targetPos](float t) {
    uiElement->SetScreenPosition(Lerp(from, targetPos, t));
  };
  return Ease(moveDuration, Clock::Real, step, std::move(onReach));
}

void UIManager::ShowSubtitle(SubtitleType subtitleType, float duration) {
  // A missing entry and an empty one are treated alike: both are logged, and the dialog is still
  // shown, without words, for its full time.
  const std::string text = subtitlesController->GetSubtitleText(subtitleType).value_or("");
  if (text.empty()) Log::Info("No Text Found for : {}", EnumName(subtitleType));
  showPlayerDialog(text, duration);
}

// The text changes at once, even under a line that is still showing, and the new line gets its
// whole time because the old wait is dropped.
void UIManager::showPlayerDialog(const std::string& msg, float visibleTime) {
  LabelIn(PlayerDialog->Object()).text = msg;
  Restart(showPlayerDialogIE, HoldDialog(visibleTime));
}

// The fade in is not awaited, so it counts towards the visible time. With 3 seconds, the line is
// fully shown from 0.5 to 3 and gone at 3.5.
Routine UIManager::HoldDialog(float visibleTime) {
  StartRoutine(ChangeAlpha(PlayerDialog, 1, kDialogFade));
  co_await RealSeconds(visibleTime);
  StartRoutine(ChangeAlpha(PlayerDialog, 0, kDialogFade));
}

void UIManager::showQuickMsg(const std::string& msg) {
  LabelIn(*SortMessageObj).text = msg;
  Restart(showQuickMsgIE, FlipQuickMsg());
}

Routine UIManager::FlipQuickMsg() {
  SortMessageObj->SetActive(true);
  // Ten angles from 90 down to 0, at 0.01 seconds each, take about 0.1 seconds. The note starts
  // and ends edge-on, where it cannot be seen, so switching its object on and off does not show as
  // a jump.
  for (int angle = kEdgeOn; angle >= 0; angle -= kFlipStep) {
    SortMessageObj->SetRotation(Euler(angle, 0, 0));
    co_await RealSeconds(kFlipStepTime);
  }
  co_await RealSeconds(kQuickMsgTime);
  for (int angle = 0; angle <= kEdgeOn; angle += kFlipStep) {
    SortMessageObj->SetRotation(Euler(angle, 0, 0));
    co_await RealSeconds(kFlipStepTime);
  }
  SortMessageObj->SetActive(false);
}

// The callback belongs to the countdown that was started; when this returns false it is dropped
// without being called.
bool UIManager::StartDoingProcess(float totalSeconds, std::function<void()> completeCallBack) {
  if (DoingProcessIE.Running()) return false;
  DoingProcessIE = StartRoutine(CountDown(totalSeconds, std::move(completeCallBack)));
  return true;
}

Routine UIManager::CountDown(float totalSeconds, std::function<void()> completeCallBack) {
  StartRoutine(ChangeAlpha(DoingProcessGroup, 1, kProcessFade));
  const Ref<Image> bar = DoingProcessGroup->Object().Get<Image>();
  const float total = totalSeconds * 10;
  // 2.5 seconds give a total of 25, so the label runs from 2.4 to 0.0 in 25 steps and the bar
  // starts at 24/25. A part of a tenth is rounded up: 0.25 seconds take three steps. A total of 0
  // skips the loop, and with it the division.
  for (int tenths = static_cast<int>(std::ceil(total)) - 1; tenths >= 0; --tenths) {
    LabelIn(DoingProcessGroup->Object()).text = fmt::format("{}.{}", tenths / 10, tenths % 10);
    bar->fillAmount = tenths / total;
    co_await RealSeconds(0.1F);
  }
  StartRoutine(ChangeAlpha(DoingProcessGroup, 0, kProcessFade));
  // This routine is still running while it calls back, so with the handle left in place
  // StartDoingProcess would refuse the next countdown.
  DoingProcessIE = {};  // The callback may start another.
  if (completeCallBack) completeCallBack();
}

void UIManager::CurrentObjectiveHasFinished() {
  ShowObjectiveCOmpleteTxt();
  // The object is switched off only when the fade ends, since doing it at once would cut the fade
  // short.
  StartRoutine(ChangeAlpha(ObjectiveUI.TaskListBtnCG, 0, kPanelFade,
                           [this] { ObjectiveUI.ObjectiveViewBtnObj->SetActive(false); }));
  ObjectiveUI.ClearTasks();
}

void UIManager::ShowObjectiveCOmpleteTxt() {
  const Ref<CanvasGroup> banner = ObjectiveUI.ObjectiveFinish;
  banner->Object().SetActive(true);
  PlayInterfaceSound("goal done");
  // The fade away starts from the callback of the fade in, so the banner takes 2 seconds to come
  // and 2 more to go. The banner is captured by value because both outlast this call.
  StartRoutine(ChangeAlpha(banner, 1, kBannerFade, [this, banner] {
    StartRoutine(FadeAway(banner, kBannerFade, Clock::Real));
  }));
  SetActiveCanvasGroup(*ObjectiveUI.GoalFrameCG, false, kGoalFade);
}

// The old tasks must be cleared before the new one is added, or it would be cleared with them. The
// result is the list that AddSubTask returns, for the caller to go on with.
ObjectiveTextList& UIManager::SetNewObjective(const std::string& text, bool isCheckTask2) {
  ObjectiveUI.ObjectiveViewBtnObj->SetActive(true);
  // Starts from nothing even if the button was still showing from the last goal.
  ObjectiveUI.TaskListBtnCG->alpha = 0;
  StartRoutine(ChangeAlpha(ObjectiveUI.TaskListBtnCG, 1, kGoalFade));
  ObjectiveUI.ClearTasks();
  ObjectiveUI.GoalTxt->text.clear();
  ObjectiveUI.GoalFrameCG->alpha = 0;
  return ObjectiveUI.MainObjectiveList->AddSubTask(text, isCheckTask2);
}

void UIManager::HideNewObjective() {
  SetActiveCanvasGroup(*ObjectiveUI.NewObjectiveShowObj, false, kPanelFade);
}

void UIManager::ObjectiveBtnClickDown() {
  ChangeRectScale(1, kListOpenTime);
  ObjectiveUI.NotificationDot->SetActive(false);
}

void UIManager::ObjectiveBtnClickUP() { ChangeRectScale(0, kListCloseTime); }

void UIManager::ChangeRectScale(float targetScale, float moveDuration) {
  const Ref<TagClassA> list = ObjectiveUI.ObjectiveViewBtnObj->GetInChildren<TagClassA>();
  // Starts from the present scale, so letting go of the button halfway through opening closes the
  // list from there without a jump. Opening and closing share one handle, which keeps them from
  // pulling against each other.
  const auto step = [list, from = list->Object().LocalScale(), targetScale](float t) {
    list->Object().SetLocalScale(Lerp(from, Vec3(targetScale), t));
  };
  Restart(ObjectiveScaleChangeIE, Ease(moveDuration, Clock::Real, step));
}

void UIManager::PauseBtnCE() {
  SetActiveCanvasGroup(*PauseUI.MainCanvas, true);
  // Must be read before the HUD is hidden. If something else had already hidden it, resuming
  // leaves it hidden and does not give walking back.
  OnResumeNeedToShowPlayUI = IsPlayUIGroupActive();
  if (OnResumeNeedToShowPlayUI) HidePlayUI();
  TouchpadFPSLook::Instance->isStickRotation = false;
  FreeCursor();
  Time::SetScale(0);
}

void UIManager::ResumeBtnCE() {
  TouchpadFPSLook::Instance->isStickRotation = true;
  SetActiveCanvasGroup(*PauseUI.MainCanvas, false);
  if (OnResumeNeedToShowPlayUI) ShowPlayUI();
  Time::SetScale(1);
}

void UIManager::QuitBtnCE() {
  BeginLeavingScene();
  World::Current().LoadScene(kHomeScene);
}

void UIManager::RetryBtnCE() {
  BeginLeavingScene();
  // Raised before the load is asked for, so that listeners in the scene being left can still
  // respond.
  QuorvaleGameEvents::OnGameRetryed.Raise();
  World::Current().LoadScene(kPlayScene);
}

// Unlike a retry, this keeps the scene and only puts the player back, so the state that failure
// changed has to be undone here. It needs the scene's director, which SetPlayUI can do without.
void UIManager::RespawnBtnCE() {
  Time::SetScale(1);
  // Locked as it fades, or a second click would start a second respawn.
  SetActiveCanvasGroup(*GameFinishUI.GameOverGroup, false, kPanelFade);
  OnRespawnEvent.Raise();
  PlaySceneManager::Instance->RespawnPlayer();
  GameCanvas::Instance->CanInteract = true;
}

}  // namespace Quorvale
