// The projector. Given the tape and power, it shows the hospital's history on the wall while the
// camera looks on.
#pragma once

#include "engine/scene/Component.h"
#include "game/level/PacedSubtitle.h"

namespace Quorvale {

class AudioClip;
class AudioSource;
class ElectricBox;
class InteractCalling;
class VideoPlayer;

class ProjectorMan : public Component {
 public:
  static void Describe(Description<ProjectorMan>& type);

  void Start() override;

  void OnTouch();
  void SetCanAccess(bool state);
  void OnHandleOn();
  bool InsertVideoTape();
  void ShowDialog(SubtitleType msg, int time) { ShowDialogIE.Show(*this, msg, time); }
  void OnVideoFinish();

  bool CanAccess = false;
  bool HasVideoTape = false;
  bool HasElecticity = false;
  Asset<AudioClip> EnglishAudioClip;
  Ref<VideoPlayer> videoPlayer;
  Ref<SceneObject> LensObj;
  Ref<ElectricBox> electricBox;
  Ref<SceneObject> ScreenPos;
  Ref<InteractCalling> interact;
  Event<> OnTapeInsert;
  Event<> OnVideoFinishEvent;

 private:
  void TurnToScreen();
  void PlayFilm();
  Routine HoldPictureForEnglish();

  Ref<AudioSource> audioSource;
  PacedSubtitle ShowDialogIE;
};

}  // namespace Quorvale
