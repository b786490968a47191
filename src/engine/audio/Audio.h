// Everything that is sounding, the mixer and the listener. Sounds advance by the world's real-time
// clock, so the game behaves the same with or without a device to hear it on.
#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"

namespace Quorvale {

class AudioOutput;
struct Hearing;

// One playing of a clip.
struct Voice {
  Ref<AudioSource> source;
  Asset<AudioClip> clip;
  float volume = 1;
  bool oneShot = false;

  std::uint64_t id = 0;
  float time = 0;
  float muffling = -1;  // 0 in the open, 1 behind a floor; negative until it has been looked at.
};

class Audio : public System {
 public:
  static constexpr int kLoopbackRate = 44100;

  Audio();
  ~Audio() override;

  // Until one of these is called nothing is decoded or mixed. With no sound card it stays so.
  void OpenDevice();
  void OpenLoopback();
  // The next stretch of what the loopback device hears, left and right in turn.
  std::vector<float> Listen(float seconds);

  // By the name of a group's parameter: "Game Music Volume", "VFX Volume", "SFX Volume" or
  // "Voice Over Volume". False if there is no such parameter.
  bool SetMixerVolume(std::string_view parameter, float decibels);
  // Where the clips are in balance, and where each group starts.
  static float UsualVolume(MixerGroup group);
  float MixerVolume(MixerGroup group) const { return decibels_[static_cast<int>(group)]; }

  const std::vector<Voice>& Voices() const { return voices_; }

  void Run(Phase phase) override;

  // Of the listener, who is wherever the active camera is.
  float masterVolume = 1;
  bool paused = false;

 private:
  friend class AudioClip;
  friend class AudioSource;

  void Expect(const AudioClip& clip);
  void Begin(Voice voice);
  void Advance();
  Hearing Hear(Voice& voice) const;
  bool Halted(const Voice& voice) const { return paused && !voice.source->bypassListener; }

  std::vector<Voice> voices_;
  std::uint64_t lastId_ = 0;
  std::array<float, 5> decibels_{};
  Vec3 ears_;
  Quat facing_;
  std::unique_ptr<AudioOutput> output_;
};

}  // namespace Quorvale
