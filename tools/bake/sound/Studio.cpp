/*
 * Turns a recipe into samples by walking its steps in order. Follow offers each step to Generate,
 * whose sound replaces the signal so far, and then to Apply, which alters that signal. Mixes,
 * speech and used recipes call Follow again for the steps inside them. Record sets the clip, the
 * channel and the random sources that those steps share. Since the sources are seeded from the
 * clip's name, a clip comes out the same each time, but adding, removing or moving a random draw
 * changes what is drawn after it.
 */
#include "bake/sound/Studio.h"

#include <algorithm>

#include <fmt/core.h>

#include "bake/sound/Generators.h"
#include "bake/sound/SoundFiles.h"
#include "bake/sound/Speech.h"
#include "bake/sound/VoiceEffects.h"

namespace Quorvale::Bake {
namespace {

constexpr const char* kSampleFolder = "/usr/share/sonic-pi/samples/";

// Keys that are no steps: they are read by a step beside them, by a mix or by the planner.
const std::set<std::string_view> kSettings{
    "length", "pitch", "ring", "q",     "notes",    "beat",     "hold",  "by",
    "within", "typed", "at",   "every", "until",    "gain",     "level", "loop",
    "stereo", "takes", "part", "set",   "language", "languages"};

std::uint64_t SeedFor(std::string_view name) {
  std::uint64_t seed = 0;
  // Each letter is mixed with the result of those before it, so their order counts. The bytes are
  // read as unsigned so that letters beyond ASCII give the same seed on every platform.
  for (const unsigned char letter : name) seed = RandomSource(seed + letter).Next();
  return seed;
}

// Says the words in the time they are given, if they are given one.
Signal SpeakInTime(const std::string& words, const Data& voice, float seconds, bool exactly,
                   const Data& step) {
  constexpr float kMostHaste = 1.35F;
  constexpr float kMargin = 1.02F;
  // The first reading, at the voice's own pace, measures the words. If 2.4 s of speech must fit 2
  // s, the haste is 1.2 and they are said again at 1.224, which takes about 1.96 s. With no limit
  // the time is infinite and the haste 0, so the first reading stands.
  Signal speech = Speak(words, voice, 1);
  const float haste = Seconds(speech.size()) / seconds;
  if (haste > kMostHaste) {
    step.Fail(fmt::format("'{}' takes {:.1f} s, too long for its {:.1f} s", words, haste * seconds,
                          seconds));
  }
  // Speech that must fit exactly is also slowed down when it is too short.
  return haste > 1 || exactly ? Speak(words, voice, haste * kMargin) : speech;
}

}  // namespace

std::vector<Signal> Studio::Record(const Recipe& recipe, const Recipe::Clip& clip) {
  const bool loop = recipe.steps.Get("loop", false);
  clip_ = clip;
  // A speech is kept under its speaker and words but not its language, so none may pass from one
  // clip to the next. Both channels of a clip do share them.
  speeches_.clear();
  std::vector<Signal> channels;
  for (channel_ = 0; channel_ < (recipe.steps.Get("stereo", false) ? 2 : 1); ++channel_) {
    // Seeding inside the loop makes the second channel draw the same events as the first. The
    // noise seeds of the two differ by one.
    events_ = RandomSource(SeedFor(clip.name));
    noise_ = RandomSource(events_.Next() + channel_);
    Signal& signal = channels.emplace_back(Follow(recipe.steps));
    // Written this way round, the test also catches a loudness that is not a number.
    if (!(Loudness(signal) > 0)) recipe.steps.Fail(clip.name + " is silent");
    // A loop must keep its end, which runs on into its start, and a cut has already settled the
    // length.
    if (!loop && !recipe.steps.Has("cut")) TrimEnd(signal, 1e-3F);
  }
  // The channels are mastered together, once both exist.
  Master(channels, recipe.steps["level"].As<float>(), loop);
  return channels;
}

Signal Studio::Follow(const Data& steps, Signal signal) {
  for (const Data& step : steps.Entries()) {
    // Settings are looked up by name, so they may stand before or after the step that reads them.
    if (kSettings.contains(step.Key())) continue;
    if (std::optional<Signal> generated = Generate(step, steps)) {
      signal = std::move(*generated);
    } else if (!Apply(step, steps, signal)) {
      step.Fail("'" + step.Key() + "' is no step of a sound recipe");
    }
  }
  return signal;
}

std::optional<Signal> Studio::Generate(const Data& step, const Data& steps) {
  const std::string& key = step.Key();
  if (key == "mix") return Mix(step);
  // The other recipe starts from an empty signal but goes on drawing from this clip's random
  // sources.
  if (key == "use") return Follow(book_.Find(step).steps);
  if (key == "say" || key == "lines" || key == "subtitle" || key == "read") return Say(step, steps);
  if (key == "sample") return ReadSound(kSampleFolder + step.Text() + ".flac");
  if (key == "play") {
    return sampler_.Play(step, steps["notes"], steps.Get("beat", 1.0F), steps.Get("hold", 1.0F));
  }
  if (key == "strike") {
    // Drawn in a statement of its own, because C++ does not fix the order in which arguments are
    // evaluated. Two draws within one call could change places between compilers, and the clip
    // with them.
    const float pitch = Number(steps["pitch"]);
    return Strike(step.As<Body>(), pitch, Number(steps["ring"]), events_);
  }
  // Read only by the steps that ask for it, so the steps above need no length.
  const auto length = [&] { return steps["length"].As<float>(); };
  if (key == "noise") return Hiss(step.As<NoiseColor>(), length(), noise_);
  if (key == "tone") return Tone(step.As<Wave>(), ReadCurve(steps["pitch"]), length());
  // Steps that draw from events_ come out alike in both channels, while those that draw from
  // noise_ differ.
  if (key == "throat") return Throat(ReadCurve(step), length(), events_);
  if (key == "creak") return Creak(ReadCurve(step), length(), events_);
  if (key == "crackle") return Crackle(ReadCurve(step), length(), noise_);
  // Nothing has failed yet: Follow tries the step as an effect next.
  return std::nullopt;
}

bool Studio::Apply(const Data& step, const Data& steps, Signal& signal) {
  constexpr float kWowHertz = 2.5F;
  constexpr float kHauntSeconds = 0.7F;
  const std::string& key = step.Key();
  if (key == "lowpass" || key == "highpass") {
    signal = Filter(std::move(signal), key == "lowpass" ? Pass::Low : Pass::High, ReadCurve(step));
  } else if (key == "band") {
    signal = Filter(std::move(signal), Pass::Band, ReadCurve(step), steps["q"].As<float>());
  } else if (key == "vowel") {
    signal = Mouth(signal, step.As<Vowel>());
  } else if (key == "body") {
    // The pitch is drawn before the ring, in a fixed order, as for "strike".
    const float pitch = Number(steps["pitch"]);
    signal = Resonate(signal, step.As<Body>(), pitch, Number(steps["ring"]), events_);
  } else if (key == "shape") {
    Envelop(signal, ReadCurve(step));
  } else if (key == "decay") {
    Decay(signal, Number(step));
  } else if (key == "drive") {
    Drive(signal, Number(step));
  } else if (key == "tremolo" || key == "rasp") {
    Tremolo(signal, Number(step), key == "rasp" ? 0.45F : 0.3F);
  } else if (key == "flutter" || key == "swell") {
    Flutter(signal, Number(step), key == "swell" ? 0.35F : 0.85F, events_);
  } else if (key == "wow") {
    signal = Waver(signal, kWowHertz, Number(step), events_);
  } else if (key == "speed") {
    signal = Resample(signal, ReadCurve(step));
  } else if (key == "reverse") {
    // "reverse: false" is a valid step that does nothing.
    if (step.As<bool>()) std::ranges::reverse(signal);
  } else if (key == "room") {
    // Both numbers of this pair are used; it is no range to draw from.
    signal = Reverberate(signal, step.As<Vec2>().x, step.As<Vec2>().y, channel_);
  } else if (key == "haunt") {
    // Reverberating the sound backwards and turning it round again puts the echo's tail in front,
    // so that it swells into the sound. TrimStart then drops the faintest part of that tail.
    std::ranges::reverse(signal);
    signal = Reverberate(signal, kHauntSeconds, Number(step), channel_);
    std::ranges::reverse(signal);
    TrimStart(signal, 3e-3F);
  } else if (key == "skip") {
    // A skip longer than the sound leaves it empty instead of erasing past its end.
    signal.erase(signal.begin(), signal.begin() + std::min(signal.size(), Samples(Number(step))));
  } else if (key == "cut") {
    Cut(signal, Number(step));
  } else if (key == "fold") {
    Fold(signal, Number(step));
  } else if (key == "crossfade") {
    Crossfade(signal, Number(step));
  } else {
    return false;
  }
  return true;
}

// Every layer comes in at the same loudness, so that its gain says how it stands to the others.
Signal Studio::Mix(const Data& layers) {
  Signal mix;
  for (const Data& layer : layers.Items()) {
    const Data& at = layer.Optional("at");
    std::vector<float> times =
        at.IsList() ? at.As<std::vector<float>>() : std::vector{layer.Get("at", 0.0F)};
    while (const Data* every = layer.Find("every")) {
      // Each gap is drawn anew. From 0, with 2 for "every" and 5 for "until", the layer sounds at
      // 0, 2 and 4.
      const float next = times.back() + Number(*every);
      // This also catches a gap too small to change the sum, with which the loop would never end.
      if (next <= times.back()) every->Fail("must be above 0");
      if (next > layer["until"].As<float>()) break;
      times.push_back(next);
    }
    for (const float time : times) {
      // The layer is followed again for each time, so its repeats differ wherever it draws at
      // random.
      const Signal sound = Follow(layer);
      const float loudness = Loudness(sound);
      if (!(loudness > 0)) layer.Fail("this layer is silent");
      // Dividing by the loudness brings the layer to 1 before its gain: 0 dB leaves it there, and
      // -6 dB about halves it.
      MixInto(mix, sound, Samples(time), FromDecibels(Number(layer, "gain", 0)) / loudness);
    }
  }
  return mix;
}

Signal Studio::Say(const Data& step, const Data& steps) {
  constexpr float kTrembleHertz = 13;
  const Data& speaker = book_.Speaker(steps["by"]);
  const std::string words = book_.Words(step, clip_.language, clip_.take);
  // What is kept is the plain speech. Tremble, breath and effects are added below at each use,
  // with draws of their own. References into a map stay good when other entries are added.
  Signal& speech = speeches_[speaker.Key() + ": " + words];
  if (speech.empty()) {
    const auto letters = std::ranges::count_if(words, [](char byte) {
      return (byte & 0xc0) != 0x80;  // Each begins with a byte that continues no other.
    });
    const bool typed = steps.Has("typed");
    // At 0.05 s a letter, 40 letters are given 2 s. The words are counted as written, not as
    // respelled for the voice, and a UTF-8 letter of three bytes counts once.
    const float seconds = typed ? steps["typed"].As<float>() * static_cast<float>(letters)
                                : steps.Get("within", kInfinity);
    speech = SpeakInTime(book_.Respelled(words), speaker[clip_.language], seconds, typed, step);
  }
  const Signal shaken = Waver(speech, kTrembleHertz, speaker.Get("tremble", 0.0F), events_);
  return Follow(speaker["effects"], Whisper(shaken, speaker.Get("breath", 0.0F), events_));
}

float Studio::Number(const Data& value) {
  const auto range = value.As<Vec2>();
  return events_.Range(range.x, range.y);
}

float Studio::Number(const Data& steps, std::string_view key, float fallback) {
  // Without the key nothing is drawn.
  return steps.Has(key) ? Number(steps[key]) : fallback;
}

Curve Studio::ReadCurve(const Data& value) {
  // A single value makes a curve that stays the same throughout.
  if (!value.IsMap()) return Number(value);
  std::vector<Curve::Point> points;
  for (const Data& point : value.Entries()) {
    char* end = nullptr;
    const float seconds = std::strtof(point.Key().c_str(), &end);
    // The whole key must be a number, so "0.5s" fails, and so does a time equal to the one before
    // it.
    if (*end != '\0' || (!points.empty() && seconds <= points.back().seconds)) {
      point.Fail("a curve's keys are rising times in seconds");
    }
    points.push_back({seconds, Number(point)});
  }
  if (points.empty()) value.Fail("a curve needs a point");
  return Curve(std::move(points));
}

}  // namespace Quorvale::Bake
