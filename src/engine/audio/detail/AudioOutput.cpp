/*
 * Plays voices through a fixed set of OpenAL sources, called channels. Each frame Sound is called
 * for the voices to be heard, claiming or updating a channel for each, and EndFrame then frees the
 * channels that were not claimed again. Buffers are kept by clip name, filled at first use or
 * decoded ahead by Prepare. The define must stand before the OpenAL headers, which otherwise do
 * not declare the extension functions called here.
 */
#define AL_ALEXT_PROTOTYPES
#include "engine/audio/detail/AudioOutput.h"

#include <AL/alext.h>
#include <AL/efx.h>

#include "engine/base/Data.h"
#include "engine/base/Log.h"

namespace Quorvale {
namespace {

constexpr std::size_t kChannels = 48;
// About 60 decibels below full volume.
constexpr float kInaudible = 1e-3F;
// About 18 decibels above full volume. OpenAL caps a source's gain at 1 unless told otherwise.
constexpr float kLoudest = 8;  // A slider at its top; the device's limiter keeps it from clipping.

std::unique_ptr<AudioOutput> Open(ALCdevice* device, const ALCint* attributes) {
  ALCcontext* context = device != nullptr ? alcCreateContext(device, attributes) : nullptr;
  // The new object owns the device and the context from here on. If only the context failed, the
  // device is closed below.
  if (context != nullptr) return std::make_unique<AudioOutput>(device, context);
  if (device != nullptr) alcCloseDevice(device);
  Log::Warning("No sound device: the game runs silent");
  return nullptr;
}

// Tiled corridors and bare wards.
ALuint MakeRoom() {
  ALuint effect = 0;
  alGenEffects(1, &effect);
  alEffecti(effect, AL_EFFECT_TYPE, AL_EFFECT_REVERB);
  alEffectf(effect, AL_REVERB_GAIN, 0.25F);
  alEffectf(effect, AL_REVERB_GAINHF, 0.5F);
  alEffectf(effect, AL_REVERB_DECAY_TIME, 1.7F);
  alEffectf(effect, AL_REVERB_DECAY_HFRATIO, 0.65F);
  alEffectf(effect, AL_REVERB_REFLECTIONS_GAIN, 0.7F);
  alEffectf(effect, AL_REVERB_REFLECTIONS_DELAY, 0.013F);
  alEffectf(effect, AL_REVERB_LATE_REVERB_GAIN, 1.1F);
  alEffectf(effect, AL_REVERB_LATE_REVERB_DELAY, 0.02F);
  ALuint slot = 0;
  alGenAuxiliaryEffectSlots(1, &slot);
  alAuxiliaryEffectSloti(slot, AL_EFFECTSLOT_EFFECT, static_cast<ALint>(effect));
  // The slot has its own copy of the effect's settings, so the effect can go at once.
  alDeleteEffects(1, &effect);
  return slot;
}

}  // namespace

std::unique_ptr<AudioOutput> AudioOutput::OpenDevice() {
  const ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
  return Open(alcOpenDevice(nullptr), attributes);
}

std::unique_ptr<AudioOutput> AudioOutput::OpenLoopback(int rate) {
  // Render relies on this format: two floats for each frame.
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                               ALC_STEREO_SOFT,
                               ALC_FORMAT_TYPE_SOFT,
                               ALC_FLOAT_SOFT,
                               ALC_FREQUENCY,
                               rate,
                               0};
  return Open(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

AudioOutput::AudioOutput(ALCdevice* device, ALCcontext* context)
    : device_(device), context_(context), channels_(kChannels) {
  alcMakeContextCurrent(context_);
  // Hear has already applied the distance, so OpenAL must not fade by position as well.
  alDistanceModel(AL_NONE);
  room_ = MakeRoom();
  alGenFilters(1, &filter_);
  alFilteri(filter_, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
  for (Channel& channel : channels_) {
    alGenSources(1, &channel.source);
    // Positions are given relative to the listener, since Hear has already turned them to his
    // facing.
    alSourcei(channel.source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcei(channel.source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alSourcef(channel.source, AL_MAX_GAIN, kLoudest);
  }
}

AudioOutput::~AudioOutput() {
  // Sources go before buffers, because OpenAL refuses to delete a buffer that a source still uses.
  // All of these need the context, which must in turn be gone before the device closes.
  for (const Channel& channel : channels_) alDeleteSources(1, &channel.source);
  for (const auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer.name);
  alDeleteFilters(1, &filter_);
  alDeleteAuxiliaryEffectSlots(1, &room_);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

void AudioOutput::Prepare(const AudioClip& clip) {
  constexpr float kLongSeconds = 6;
  // Short clips are left to BufferOf, which decodes them when first sounded. An entry in the map
  // means that the clip is already decoding or decoded.
  if (clip.Length() < kLongSeconds || buffers_.contains(clip.Name())) return;
  // The task works on its own copy of the clip. Destroying the future waits for the task, so
  // closing the output may pause until decoding ends.
  buffers_[clip.Name()].decoding = std::async(std::launch::async, [clip] { return clip.Decode(); });
}

ALuint AudioOutput::BufferOf(const AudioClip& clip) {
  Buffer& buffer = buffers_[clip.Name()];
  // The name is set before decoding, so a clip that fails is reported once and then stays an empty
  // buffer, instead of being tried again.
  if (buffer.name != 0) return buffer.name;
  alGenBuffers(1, &buffer.name);
  try {
    const AudioClip::Samples samples =
        buffer.decoding.valid() ? buffer.decoding.get() : clip.Decode();
    alBufferData(buffer.name, samples.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                 samples.values.data(),
                 static_cast<ALsizei>(samples.values.size() * sizeof(std::int16_t)), samples.rate);
  } catch (const ContentError& error) {
    Log::Error("{}", error.what());
  }
  return buffer.name;
}

// A voice out of earshot gives up its channel, and takes up again from where it has got to.
void AudioOutput::Sound(const Voice& voice, const Hearing& hearing) {
  // Leaving before the channel is marked lets EndFrame free it.
  if (hearing.gain < kInaudible || hearing.pitch <= 0) return;
  auto channel = std::ranges::find(channels_, voice.id, &Channel::voice);
  const bool begins = channel == channels_.end();
  if (begins) channel = std::ranges::find(channels_, std::uint64_t{0}, &Channel::voice);
  // With all channels taken, the voice stays silent this frame and asks again in the next, while
  // its time runs on.
  if (channel == channels_.end()) return;
  channel->voice = voice.id;
  channel->sounded = true;
  // The settings go in before the source starts, so its first samples are already at the right
  // volume.
  Adjust(channel->source, hearing);
  if (!begins) return;
  alSourcei(channel->source, AL_BUFFER, static_cast<ALint>(BufferOf(*voice.clip)));
  alSourcef(channel->source, AL_SEC_OFFSET, voice.time);
  alSourcePlay(channel->source);
}

void AudioOutput::Adjust(ALuint source, const Hearing& hearing) const {
  constexpr float kThroughFloor = 0.3F;
  constexpr float kTrebleThroughFloor = 0.02F;
  // Behind a wall, with muffling 0.55, the gain falls to 0.615 and the treble to about 0.12 of the
  // rest.
  alSourcef(source, AL_GAIN, hearing.gain * Lerp(1.0F, kThroughFloor, hearing.muffling));
  alSourcef(source, AL_PITCH, hearing.pitch);
  alSourcei(source, AL_LOOPING, hearing.loop ? AL_TRUE : AL_FALSE);
  // OpenAL's listener faces negative z by default, so z changes sign.
  alSource3f(source, AL_POSITION, hearing.direction.x, hearing.direction.y, -hearing.direction.z);

  // A source keeps a copy of a filter, so one serves them all.
  const auto filter = static_cast<ALint>(filter_);
  // The treble cut stays set for both uses of the filter, so the room's share is muffled too.
  alFilterf(filter_, AL_LOWPASS_GAINHF, std::pow(kTrebleThroughFloor, hearing.muffling));
  alFilterf(filter_, AL_LOWPASS_GAIN, hearing.direct);
  alSourcei(source, AL_DIRECT_FILTER, filter);
  alFilterf(filter_, AL_LOWPASS_GAIN, Clamp01(hearing.reverb));
  alSource3i(source, AL_AUXILIARY_SEND_FILTER, static_cast<ALint>(room_), 0, filter);
}

void AudioOutput::EndFrame() {
  for (Channel& channel : channels_) {
    // A channel survives only if Sound marked it since the last call. The mark is cleared below,
    // so it has to be earned each frame.
    if (!channel.sounded && channel.voice != 0) {
      alSourceStop(channel.source);
      channel.voice = 0;
    }
    channel.sounded = false;
  }
}

std::vector<float> AudioOutput::Render(int frames) {
  std::vector<float> samples(2 * static_cast<std::size_t>(frames));
  alcRenderSamplesSOFT(device_, samples.data(), frames);
  return samples;
}

}  // namespace Quorvale
