/*
 * Says a text by running festival or flite as a child process, which leaves a wave file in a
 * temporary folder, then reads that file back and cleans it up. For the voice "nsk" the text first
 * becomes phones, which Joined makes fit to follow one another and HindiScript writes out with
 * their lengths and pitches. Other voices are given the text itself, and Intone sets their pitch
 * afterwards. The folder lasts until Speak returns, so the script and the wave are there for as
 * long as they are needed.
 */
#include "bake/sound/Speech.h"

#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bake/sound/Hindi.h"
#include "bake/sound/SoundFiles.h"
#include "bake/sound/VoiceEffects.h"
#include "engine/base/Files.h"

namespace Quorvale::Bake {
namespace {

constexpr const char* kHindiDiphones =
    "/usr/share/festival/voices/hindi/hindi_NSK_diphone/group/NSKlpc.group";
constexpr const char* kFestivalHeap = "1500000";  // Cells. Clearing its usual ten million is slow.

// A folder for the synthesisers' files that goes when it is done with.
class Scratch {
 public:
  // mkdtemp writes the real name over the six X's in place, so folder_ is right only after it has
  // run.
  Scratch() : folder_(std::filesystem::temp_directory_path() / "quorvale-speech-XXXXXX") {
    if (mkdtemp(folder_.data()) == nullptr) throw ContentError("Cannot make " + folder_);
  }
  ~Scratch() {
    // The form with an error code does not throw; an exception leaving a destructor would end the
    // program.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  // A copy would delete the folder while the first still used it.
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;

  std::string Wave() const { return folder_ + "/speech.wav"; }
  std::string Holding(std::string_view text) const {
    WriteFile(folder_ + "/text", text);
    return folder_ + "/text";
  }

 private:
  std::string folder_;
};

// The words go to the program as they are, with no shell between, so spaces and quotes in them
// need no escaping. The list is taken by value because the call wants pointers to text that may be
// changed, and a null pointer must end it.
void Run(std::vector<std::string> command) {
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  pid_t child = 0;
  int status = 0;
  // The wait comes only after a successful start. A status other than 0 covers both an exit with
  // an error and a death by signal.
  if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0 ||
      waitpid(child, &status, 0) != child || status != 0) {
    throw ContentError("'" + command[0] + "' failed; scripts/setup installs it and its voices");
  }
}

// Whether the Hindi voice has a recording of one sound running into another. Its file begins with
// a list of them.
bool CanJoin(const Phone& first, const Phone& second) {
  // Read at the first call and kept for the rest of the run. Only what stands before a line's
  // first space is a join's name.
  static const std::set<std::string> kJoins = [] {
    std::set<std::string> joins;
    std::istringstream lines(ReadFile(kHindiDiphones));
    for (std::string line; std::getline(lines, line) && line != "EST_File Track";) {
      joins.insert(line.substr(0, line.find(' ')));
    }
    return joins;
  }();
  return kJoins.contains(first.name + "-" + second.name);
}

// A doubled sound becomes a long one, and two that cannot be joined get a trace of a vowel between.
std::vector<Phone> Joined(const std::vector<Phone>& phones) {
  // There must be at least one phone, as front() of an empty list is undefined.
  std::vector<Phone> joined{phones.front()};
  for (const Phone& phone : phones) {
    if (phone.name == joined.back().name) {
      // A sound of 0.1 s that follows its like of 0.1 s makes one of 0.17 s.
      joined.back().seconds += 0.7F * phone.seconds;
      continue;
    }
    if (!CanJoin(joined.back(), phone)) joined.push_back({"a", 0.018F});
    joined.push_back(phone);
  }
  return joined;
}

std::string HindiScript(const std::string& text, float pace, float hertz, float range,
                        const std::string& wave) {
  const std::vector<Phone> phones = Joined(PronounceHindi(text));
  std::string segments;
  float semitones = 0;
  for (const Phone& phone : phones) {
    const float seconds = phone.seconds / pace;
    // Only vowels set the pitch. A pause takes that of the vowel before it, or the plain `hertz`
    // if none has come yet.
    if (phone.vowel) semitones = phone.semitones;
    segments += fmt::format("({} {:.4f}", phone.name, seconds);
    if (phone.vowel || phone.name == "pau") {
      // The pitch is set at the middle of a sound, but at the end of the last one, so that the
      // melody reaches the end of the speech.
      const float when = &phone == &phones.back() ? seconds : seconds / 2;
      // At 200 Hz, 6 semitones with a range of 0.5 give 200 * 2^0.25, about 238 Hz.
      segments += fmt::format(" ({:.4f} {:.1f})", when, hertz * std::exp2(semitones * range / 12));
    }
    segments += ")\n";
  }
  return fmt::format(
      "(voice_hindi_NSK_diphone)\n(utt.save.wave (utt.synth (Utterance Segments ({}))) \"{}\")\n",
      segments, wave);
}

}  // namespace

// The speaker's size comes from playing the speech slower, so it is first said that much faster.
Signal Speak(const std::string& text, const Data& voice, float haste) {
  const std::string& name = voice["voice"].Text();
  const auto size = voice["size"].As<float>();
  const auto pitch = voice["pitch"].As<float>();
  const auto range = voice["range"].As<float>();
  // With a size of 1.25 the words are said 1.25 times as fast, and playing them at 0.8 of the
  // speed brings back the length that was asked for.
  const float pace = voice["pace"].As<float>() * haste * size;
  const Scratch scratch;
  if (name == "nsk") {
    // Slower playing will lower the pitch too, so it is raised here first: 100 Hz at a size of
    // 1.25 is sung at 125 Hz and falls back to 100.
    Run({"festival", "--heap", kFestivalHeap, "--batch",
         scratch.Holding(HindiScript(text, pace, pitch * size, range, scratch.Wave()))});
  } else if (name == "slt") {
    const std::string script = fmt::format(
        "(voice_cmu_us_slt_arctic_hts)\n"
        "(set! hts_engine_params (cons '(\"-r\" {}) hts_engine_params))\n"
        "(utt.save.wave (utt.synth (Utterance Text \"{}\")) \"{}\")\n",
        pace, text, scratch.Wave());
    Run({"festival", "--heap", kFestivalHeap, "--batch", scratch.Holding(script)});
  } else {
    // A stretch is the inverse of a pace: 1.25 times as fast is a stretch of 0.8.
    Run({"flite", "-voice", name, "--setf", fmt::format("duration_stretch={}", 1 / pace), "-f",
         scratch.Holding(text), "-o", scratch.Wave()});
  }
  Signal speech = Resample(ReadSound(scratch.Wave()), 1 / size);
  // This follows the resampling, which would otherwise move the pitch again. The Hindi script
  // already holds its melody.
  if (name != "nsk") speech = Intone(speech, pitch, range);
  // The gate goes before the trims, so that hiss at the ends is quiet by the time they look for
  // silence.
  Gate(speech);
  constexpr float kSilence = 0.01F;
  TrimStart(speech, kSilence);
  TrimEnd(speech, kSilence);
  return speech;
}

}  // namespace Quorvale::Bake
