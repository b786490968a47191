#include "bake/sound/Hindi.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <utility>

#include "engine/base/Data.h"

namespace Quorvale::Bake {
namespace {

using Letters = std::map<std::string_view, std::string_view>;
using Word = std::vector<Phone>;

constexpr std::size_t kLetterBytes = 3;  // Of every Devanagari character in UTF-8.

const Letters kConsonants{
    {"क", "k"}, {"ख", "kh"},  {"ग", "g"},   {"घ", "gh"}, {"ङ", "n"},   {"च", "ch"}, {"छ", "ch h"},
    {"ज", "j"}, {"झ", "j h"}, {"ञ", "n"},   {"ट", "T"},  {"ठ", "T h"}, {"ड", "D"},  {"ढ", "D h"},
    {"ण", "N"}, {"त", "th"},  {"थ", "tth"}, {"द", "dh"}, {"ध", "ddh"}, {"न", "n"},  {"प", "p"},
    {"फ", "f"}, {"ब", "b"},   {"भ", "bh"},  {"म", "m"},  {"य", "y"},   {"र", "r"},  {"ल", "l"},
    {"व", "v"}, {"श", "sh"},  {"ष", "sh"},  {"स", "s"},  {"ह", "h"}};
const Letters kVowels{{"अ", "a"},  {"आ", "aa"}, {"इ", "ih"}, {"ई", "iy"}, {"उ", "uh"}, {"ऊ", "uw"},
                      {"ए", "ee"}, {"ऐ", "ay"}, {"ओ", "oo"}, {"औ", "aw"}, {"ऑ", "oo"}};
const Letters kVowelSigns{{"ा", "aa"}, {"ि", "ih"}, {"ी", "iy"}, {"ु", "uh"},
                          {"ू", "uw"},  {"े", "ee"},  {"ै", "ay"},  {"ो", "oo"},
                          {"ौ", "aw"}, {"ॉ", "oo"}, {"्", ""}};

// Letters written with their nukta built in, and the plain ones that the voice says for them.
const Letters kNuktaLetters{{"\u0958", "क"}, {"\u0959", "ख"}, {"\u095a", "ग"}, {"\u095b", "ज"},
                            {"\u095c", "ड"}, {"\u095d", "ढ"}, {"\u095e", "फ"}, {"\u095f", "य"}};

// Words that are not said as they are written.
const Letters kSpokenForms{{"यह", "ये"}, {"वह", "वो"}, {"पहले", "पेहले"}, {"बहन", "बेहेन"}};

// Words that lean on the one before and carry no accent of their own.
const std::set<std::string_view> kParticles{"है",  "हैं",  "हूँ",   "था",  "थी", "का", "की",
                                            "के",  "को", "ने",   "से",   "में",  "पर", "तो",
                                            "ही", "भी", "रहा", "रही", "हो"};

// One syllable as it is written.
struct Akshara {
  std::string_view consonant;
  std::string_view vowel;
  bool inherent = false;  // Its vowel is the unwritten 'a', which may be silent.
  bool nasal = false;
};

std::vector<Akshara> Spell(std::string_view word) {
  std::vector<Akshara> spelling;
  for (std::size_t i = 0; i < word.size(); i += kLetterBytes) {
    std::string_view letter = word.substr(i, kLetterBytes);
    if (kNuktaLetters.contains(letter)) letter = kNuktaLetters.at(letter);
    if (kConsonants.contains(letter)) {
      spelling.push_back({kConsonants.at(letter), "a", true});
    } else if (kVowels.contains(letter)) {
      spelling.push_back({"", kVowels.at(letter)});
    } else if (i > 0 && kVowelSigns.contains(letter)) {
      spelling.back() = {spelling.back().consonant, kVowelSigns.at(letter)};
    } else if (i > 0 && (letter == "ं" || letter == "ँ")) {
      spelling.back().nasal = true;
      spelling.back().inherent = false;
    } else if (i == 0 || letter != "़") {  // The voice has no sounds of its own for a nukta.
      throw ContentError("The Hindi voice cannot say '" + std::string(word) + "'");
    }
  }
  return spelling;
}

// The unwritten vowel is silent at the end of a word, and between two sounded syllables.
void DropSilentVowels(std::vector<Akshara>& spelling) {
  for (std::size_t i = spelling.size(); i-- > 1;) {
    const bool between = i + 1 < spelling.size() && !spelling[i - 1].vowel.empty() &&
                         !spelling[i + 1].consonant.empty() && !spelling[i + 1].vowel.empty();
    if (spelling[i].inherent && (i + 1 == spelling.size() || between)) spelling[i].vowel = {};
  }
}

float UsualSeconds(std::string_view phone) {
  static const std::map<std::string_view, float> kSeconds{
      {"a", 0.066F},  {"ih", 0.068F}, {"uh", 0.068F}, {"aa", 0.12F}, {"iy", 0.105F}, {"uw", 0.105F},
      {"ee", 0.105F}, {"oo", 0.11F},  {"ay", 0.12F},  {"aw", 0.13F}, {"r", 0.04F},   {"y", 0.05F},
      {"v", 0.05F},   {"l", 0.058F},  {"n", 0.06F},   {"h", 0.055F}, {"D", 0.055F},  {"s", 0.095F},
      {"sh", 0.1F},   {"kh", 0.11F},  {"tth", 0.1F},  {"bh", 0.1F},  {"gh", 0.1F},   {"f", 0.09F}};
  const auto found = kSeconds.find(phone);
  return found == kSeconds.end() ? 0.075F : found->second;
}

Word Pronounce(std::string_view written) {
  constexpr float kNasalSeconds = 0.035F;
  const auto spoken = kSpokenForms.find(written);
  std::vector<Akshara> spelling = Spell(spoken == kSpokenForms.end() ? written : spoken->second);
  DropSilentVowels(spelling);
  Word word;
  for (std::size_t i = 0; i < spelling.size(); ++i) {
    std::istringstream consonants{std::string(spelling[i].consonant)};
    for (std::string name; consonants >> name;) word.push_back({name, UsualSeconds(name)});
    if (const std::string_view vowel = spelling[i].vowel; !vowel.empty()) {
      word.push_back({std::string(vowel), UsualSeconds(vowel), 0, true});
    }
    if (spelling[i].nasal) {
      const std::string_view next = i + 1 < spelling.size() ? spelling[i + 1].consonant : "";
      word.push_back({next.starts_with('p') || next.starts_with('b') ? "m" : "n", kNasalSeconds});
    }
  }
  return word;
}

// Hindi's tune: each word rises from its first syllable to its last, each a step below the one
// before, and the end of the phrase falls for a statement and rises for a question or a comma.
void AddPhrase(std::vector<Phone>& phones, const std::vector<std::string>& words, char ending) {
  constexpr float kRise = 3.6F;
  constexpr float kFall = 3;  // From the first word to the last.
  constexpr float kFinalDrawl = 1.45F;
  for (std::size_t i = 0; i < words.size(); ++i) {
    Word word = Pronounce(words[i]);
    const bool last = i + 1 == words.size();
    const float low = (ending == '!' ? 2 : 0.3F) - kFall * i / words.size();
    float from = low;
    float to = low + kRise;
    if (kParticles.contains(words[i])) from = to = low + kRise / 3;
    if (last) to = ending == '?' ? low + 1.7F * kRise : ending == ',' ? low + kRise : low - 2;

    const auto vowels = std::ranges::count(word, true, &Phone::vowel);
    int seen = 0;
    for (Phone& phone : word) {
      if (!phone.vowel) continue;
      phone.semitones = ++seen < vowels ? from : vowels == 1 && !last ? (from + to) / 2 : to;
      if (last && seen == vowels) phone.seconds *= kFinalDrawl;
    }
    phones.insert(phones.end(), word.begin(), word.end());
  }
  if (!words.empty()) phones.push_back({"pau", ending == ',' ? 0.17F : 0.36F});
}

}  // namespace

std::vector<Phone> PronounceHindi(std::string_view text) {
  constexpr std::string_view kFullStop = "।";
  std::string plain(text);
  for (std::size_t at = 0; (at = plain.find(kFullStop)) != std::string::npos;) {
    plain.replace(at, kFullStop.size(), ".");
  }
  std::ranges::replace(plain, '-', ' ');

  std::vector<Phone> phones{{"pau", 0.1F}};
  std::vector<std::string> phrase;
  std::istringstream words(plain);
  for (std::string word; words >> word;) {
    const char ending = word.back();
    const bool ends = std::string_view(".,?!").find(ending) != std::string_view::npos;
    if (ends) word.pop_back();
    phrase.push_back(word);
    if (ends) AddPhrase(phones, std::exchange(phrase, {}), ending);
  }
  AddPhrase(phones, phrase, '.');
  return phones;
}

}  // namespace Quorvale::Bake
