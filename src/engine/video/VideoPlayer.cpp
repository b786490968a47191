/*
 * Plays a film by its own clock: Update adds scaled real time to elapsed_, and ShowFrame, called
 * before a draw, decodes up to that time. A film that runs out or fails is ended by Update alone,
 * which stops it and raises OnFinished. The reader exists just as long as ShowFrame is listening
 * to the renderer.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Description.h"
#include "engine/scene/Time.h"
#include "engine/video/detail/FilmReader.h"

namespace Quorvale {

QUORVALE_COMPONENT(VideoPlayer);

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Describe(Description<VideoPlayer>& type) {
  type.Field("clip", &VideoPlayer::clip);
  type.Field("target", &VideoPlayer::target);
  type.Field("playbackSpeed", &VideoPlayer::playbackSpeed);
  type.Field("soundEnabled", &VideoPlayer::soundEnabled);
  type.Field("bypassListener", &VideoPlayer::bypassListener);
  type.Field("OnFinished", &VideoPlayer::OnFinished);
  type.Operation("Play", &VideoPlayer::Play);
  type.Operation("Stop", &VideoPlayer::Stop);
}

const std::shared_ptr<Texture>& VideoPlayer::Picture() {
  if (!picture_) picture_ = LoadAsset<Texture>("target/" + target);
  return picture_;
}

void VideoPlayer::Play() {
  // Also removes the listener of a film still running, which would otherwise be added twice.
  Stop();
  if (!clip) return;
  // Set before the file is read, because Update passes over a player that is not playing, and a
  // film that failed to open would never raise OnFinished.
  playing_ = true;
  elapsed_ = 0;
  try {
    reader_ = std::make_unique<FilmReader>(ReadFile(clip->path));
  } catch (const ContentError& error) {
    return Abandon(error);
  }
  Service<Renderer>().OnBeforeDraw.Add(this, &VideoPlayer::ShowFrame);
  // On a child, so that a source which the scene puts beside the player is still the only one
  // there.
  if (!sound_) sound_ = &Object().CreateChild("Sound track").Add<AudioSource>();
  TuneSound();
  sound_->Play(clip->soundTrack);
}

void VideoPlayer::Stop() {
  if (reader_) Service<Renderer>().OnBeforeDraw.RemoveAll(this);
  if (sound_) sound_->Stop();
  reader_.reset();
  playing_ = false;
  Picture()->Update(Bitmap(1, 1, {0, 0, 0}));
}

void VideoPlayer::Update() {
  if (!playing_) return;
  // A negative speed counts as 0. At half speed, a frame of 0.02 s moves the film on by 0.01 s.
  elapsed_ += Time::Delta(Clock::Real) * std::max(playbackSpeed, 0.0F);
  if (reader_ && elapsed_ < reader_->Length()) return TuneSound();
  // Length counts only the frames that could be read, so a film cut short plays that far before
  // the error is logged.
  if (reader_ && !reader_->Whole()) Abandon(ContentError("it breaks off"));
  // Stopping comes first, so that a handler of OnFinished may call Play without having its film
  // stopped here.
  Stop();
  OnFinished.Raise();
}

void VideoPlayer::ShowFrame() {
  try {
    if (reader_ && reader_->AdvanceTo(elapsed_)) Picture()->Update(reader_->Frame());
  } catch (const ContentError& error) {
    Abandon(error);
  }
}

// The next update ends the film, so that the end never comes inside Play or a draw.
void VideoPlayer::Abandon(const std::exception& failure) {
  Log::Error("The film {} is damaged: {}", clip ? clip->path : "", failure.what());
  Service<Renderer>().OnBeforeDraw.RemoveAll(this);
  reader_.reset();
}

void VideoPlayer::TuneSound() const {
  sound_->volume = soundEnabled ? 1 : 0;
  sound_->pitch = playbackSpeed;
  sound_->bypassListener = bypassListener;
}

}  // namespace Quorvale
