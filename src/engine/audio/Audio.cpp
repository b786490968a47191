/*
 * Keeps the list of playing voices, moves them on and works out how each one reaches the listener.
 * In the Pointers phase Run advances the voices and drops the finished ones. In the EndOfFrame
 * phase it takes the ears from the active camera and passes a Hearing for each voice that is not
 * halted to the output. Advancing needs no output, so voices end on time in silence too.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/detail/AudioOutput.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"

namespace Quorvale {
namespace {

// The table of these is indexed by MixerGroup, as is decibels_, so the three must keep the same
// order. Master's parameter is empty, and SetMixerVolume refuses an empty name.
struct Group {
  std::string_view parameter;
  float usual;  // Where the settings put its slider at first, in decibels.
};

// The clips are balanced against one another for the sliders' usual places.
constexpr std::array<Group, 5> kGroups{{{"", 0},
                                        {"Game Music Volume", -10},
                                        {"VFX Volume", -15},
                                        {"SFX Volume", -15},
                                        {"Voice Over Volume", 0}}};
// Hear adds this to every voice, so a group at its usual place plays at about 0.71 of its sources'
// volume.
constexpr float kHeadroom = -3;

// How much stands between the ears and a sound. What either is inside or leaning on does not count.
float MufflingBetween(const Vec3& ears, const Vec3& sound) {
  constexpr float kClearance = 0.7F;
  constexpr float kAboveFeet = 0.3F;
  constexpr float kOtherFloor = 2.2F;
  constexpr float kWall = 0.55F;
  const Vec3 way = sound + kUp * kAboveFeet - ears;
  // The ray is cut short at both ends: for a way of 5 it covers the middle 3.6. Up to 1.4 there is
  // nothing left to test, and leaving early also keeps a zero vector from being normalized.
  const float reach = glm::length(way) - 2 * kClearance;
  if (reach <= 0) return 0;
  const Vec3 direction = Normalized(way);
  if (!Service<Physics>().Raycast(
          ears + direction * kClearance, direction, reach,
          {.layers = {Layer::Default, Layer::Ground, Layer::Wall, Layer::Door}})) {
    return 0;
  }
  return std::abs(way.y) > kOtherFloor ? 1 : kWall;
}

}  // namespace

Audio::Audio() { std::ranges::transform(kGroups, decibels_.begin(), &Group::usual); }

Audio::~Audio() = default;

void Audio::OpenDevice() { output_ = AudioOutput::OpenDevice(); }

void Audio::OpenLoopback() { output_ = AudioOutput::OpenLoopback(kLoopbackRate); }

std::vector<float> Audio::Listen(float seconds) {
  return output_ ? output_->Render(static_cast<int>(seconds * kLoopbackRate))
                 : std::vector<float>();
}

bool Audio::SetMixerVolume(std::string_view parameter, float decibels) {
  const auto* group = std::ranges::find(kGroups, parameter, &Group::parameter);
  if (group == kGroups.end() || parameter.empty()) return false;
  decibels_[group - kGroups.begin()] = decibels;
  return true;
}

float Audio::UsualVolume(MixerGroup group) { return kGroups[static_cast<int>(group)].usual; }

void Audio::Expect(const AudioClip& clip) {
  if (output_) output_->Prepare(clip);
}

void Audio::Begin(Voice voice) {
  // Ids start at 1, because the output's channels use 0 to mean free.
  voice.id = ++lastId_;
  voices_.push_back(std::move(voice));
}

void Audio::Run(Phase phase) {
  if (phase == Phase::Pointers) Advance();
  if (phase != Phase::EndOfFrame || !output_) return;
  // With no active camera the ears stay where they last were.
  if (const Camera* camera = Camera::Active()) {
    ears_ = camera->Object().Position();
    facing_ = camera->Object().Rotation();
  }
  for (Voice& voice : voices_) {
    // A halted voice is not sounded, so EndFrame takes its channel away. Its time stands still
    // meanwhile, and it later resumes from there.
    if (voice.source && !Halted(voice)) output_->Sound(voice, Hear(voice));
  }
  output_->EndFrame();
}

void Audio::Advance() {
  const float delta = Time::Delta(Clock::Real);
  for (Voice& voice : voices_) {
    if (!voice.source || Halted(voice)) continue;
    // A pitch of zero or less holds the voice in place, so it does not finish until the pitch
    // rises.
    voice.time += delta * std::max(voice.source->pitch, 0.0F);
    // Wrapping keeps a loop below its length, so the removal below spares it: at 4.1 in a clip of
    // 4 seconds it goes on from 0.1.
    if (voice.source->loop && !voice.oneShot)
      voice.time = std::fmod(voice.time, voice.clip->Length());
  }
  std::erase_if(voices_, [](const Voice& voice) {
    return !voice.source || voice.time >= voice.clip->Length();
  });
}

Hearing Audio::Hear(Voice& voice) const {
  constexpr float kMufflingSpeed = 3;  // A second; a sound that rounds a corner must not jump.
  const AudioSource& source = *voice.source;
  const int group = static_cast<int>(source.group);
  // Only the distance from the usual place counts. SFX moved from -15 to -9 gives 6 - 3 = 3
  // decibels, a gain of about 1.41.
  const float decibels = decibels_[group] - kGroups[group].usual + kHeadroom;
  Hearing hearing{.gain = Clamp01(source.volume) * voice.volume * std::pow(10.0F, decibels / 20) *
                          (source.bypassListener ? 1 : Clamp01(masterVolume)),
                  .pitch = source.pitch,
                  .loop = source.loop && !voice.oneShot,
                  .reverb = source.reverb};
  const float blend = Clamp01(source.spatialBlend);
  if (blend == 0) return hearing;

  const Vec3 place = source.Object().Position();
  const float attenuation = source.Attenuation(Distance(ears_, place));
  if (attenuation > 0) {
    const float muffling = MufflingBetween(ears_, place);
    // The first look is taken outright, so a sound that starts behind a wall starts muffled. Later
    // changes are gradual: from 0 to 0.55 takes about 0.18 seconds.
    voice.muffling = voice.muffling < 0 ? muffling
                                        : MoveTowards(voice.muffling, muffling,
                                                      kMufflingSpeed * Time::Delta(Clock::Real));
  }
  // The room's answer fades more slowly than the sound itself, which is how distance is heard.
  const float left = Lerp(1.0F, attenuation, blend);
  // The root goes into both the gain and the direct share, so the direct sound gets the whole
  // attenuation and the room only its root. With 0.25 left, the ears get a quarter and a fully
  // positioned sound's room share is a half.
  hearing.gain *= std::sqrt(left);
  hearing.direct = std::sqrt(left);
  hearing.reverb = std::max(source.reverb, blend);
  hearing.muffling = std::max(voice.muffling, 0.0F) * blend;
  // The conjugate turns the offset from world space into the listener's own.
  hearing.direction = Lerp(kForward, Normalized(glm::conjugate(facing_) * (place - ears_)), blend);
  return hearing;
}

}  // namespace Quorvale
