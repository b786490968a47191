// The sound card, or a loopback in its place, through OpenAL. Each frame it is told how every voice
// is to be heard, and makes its channels agree.
#pragma once

#include <future>
#include <map>
#include <memory>
#include <vector>

#include <AL/al.h>
#include <AL/alc.h>

#include "engine/audio/Audio.h"

namespace Quorvale {

struct Hearing {
  float gain = 1;
  float pitch = 1;
  bool loop = false;
  float direct = 1;  // The shares of the gain that reach the ears and the room.
  float reverb = 0;
  float muffling = 0;
  Vec3 direction;  // As the listener faces; zero is inside his head.
};

class AudioOutput {
 public:
  // Each gives null, with a warning, if there is no such device.
  static std::unique_ptr<AudioOutput> OpenDevice();
  static std::unique_ptr<AudioOutput> OpenLoopback(int rate);

  AudioOutput(ALCdevice* device, ALCcontext* context);
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  // Starts decoding a long clip in the background, so that playing it costs no frame.
  void Prepare(const AudioClip& clip);

  void Sound(const Voice& voice, const Hearing& hearing);
  // Silences the voices that were not sounded since the last call.
  void EndFrame();

  std::vector<float> Render(int frames);

 private:
  struct Channel {
    ALuint source = 0;
    std::uint64_t voice = 0;  // 0 when it is free.
    bool sounded = false;
  };
  struct Buffer {
    std::future<AudioClip::Samples> decoding;
    ALuint name = 0;
  };

  ALuint BufferOf(const AudioClip& clip);
  void Adjust(ALuint source, const Hearing& hearing) const;

  ALCdevice* device_;
  ALCcontext* context_;
  std::vector<Channel> channels_;
  std::map<std::string, Buffer> buffers_;
  ALuint room_ = 0;
  ALuint filter_ = 0;
};

}  // namespace Quorvale
