// The words that the player reads and hears, as they stand in the content.
#include <cctype>
#include <set>

#include <gtest/gtest.h>

#include "engine/base/Data.h"
#include "engine/base/Files.h"

namespace Quorvale {
namespace {

// Fields whose every word is shown or said, in either language.
const std::set<std::string, std::less<>> kReadFields{
    "text", "label", "hindi", "title", "interactableMessage", "subtitles", "say"};

bool SaysLift(std::string text) {
  for (char& each : text) each = static_cast<char>(std::tolower(static_cast<unsigned char>(each)));
  const auto letter = [&](std::size_t at) {
    return at < text.size() && std::isalpha(static_cast<unsigned char>(text[at]));
  };
  for (std::size_t at = text.find("lift"); at != std::string::npos;
       at = text.find("lift", at + 1)) {
    if ((at == 0 || !letter(at - 1)) && !letter(at + 4)) return true;
  }
  return text.find("लिफ्ट") != std::string::npos || text.find("लिफ़्ट") != std::string::npos;
}

void CollectWords(const Data& data, bool read, std::vector<const Data*>& words) {
  if (data.IsScalar() && read) words.push_back(&data);
  if (data.IsList()) {
    for (const Data& item : data.Items()) CollectWords(item, read, words);
  }
  if (data.IsMap()) {
    for (const Data& entry : data.Entries())
      CollectWords(entry, read || kReadFields.contains(entry.Key()), words);
  }
}

// The goals speak of the elevator, and their words are fixed; so signs, prompts, lines and
// labels say the same, in both languages. A box is still lifted.
TEST(Wording, OurWordsCallTheElevatorWhatTheGoalsCallIt) {
  const std::string folder = SourceContentFolder();
  int texts = 0;
  for (const std::string& file : ListFiles(folder)) {
    const std::string path = folder + "/" + file;
    if (file.ends_with(".txt")) {
      ++texts;
      EXPECT_FALSE(SaysLift(ReadFile(path))) << file;
    }
    if (!file.ends_with(".yaml")) continue;
    std::vector<const Data*> words;
    const Data data = Data::Load(path);
    CollectWords(data, false, words);
    for (const Data* each : words) {
      ++texts;
      if (each->Text() == "Lift or drop") continue;
      EXPECT_FALSE(SaysLift(each->Text())) << each->Where() << ": " << each->Text();
    }
  }
  EXPECT_GT(texts, 300) << "the walk missed most of the words";
}

}  // namespace
}  // namespace Quorvale
