// Plays a film, on real time, into a texture that an image or a model can show. Frames are decoded
// only while something is being drawn. A film that proves damaged logs an error and ends.
#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/video/VideoClip.h"

namespace Quorvale {

class AudioSource;
class FilmReader;
class Texture;

class VideoPlayer : public Component {
 public:
  VideoPlayer();
  ~VideoPlayer() override;
  static void Describe(Description<VideoPlayer>& type);

  void Play();  // From the start.
  void Stop();  // Blacks the picture out, and raises nothing.
  bool IsPlaying() const { return playing_; }
  float Elapsed() const { return elapsed_; }

  // Scene files know it as the texture "target/<target>".
  const std::shared_ptr<Texture>& Picture();

  void Update() override;
  void OnDisable() override { Stop(); }

  Asset<VideoClip> clip;
  std::string target = "film";
  float playbackSpeed = 1;  // 0 holds the picture.
  bool soundEnabled = true;
  bool bypassListener = false;  // The sound track is heard whatever the master volume.
  Event<> OnFinished;

 private:
  void ShowFrame();
  void Abandon(const std::exception& failure);
  void TuneSound() const;

  std::unique_ptr<FilmReader> reader_;  // None once the film has proved damaged.
  std::shared_ptr<Texture> picture_;
  Ref<AudioSource> sound_;
  float elapsed_ = 0;
  bool playing_ = false;
};

}  // namespace Quorvale
