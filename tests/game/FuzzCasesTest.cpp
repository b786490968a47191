// The inputs that fuzzing found worth keeping, under tests/fuzz/cases, each read as the game reads
// it: taken or turned down cleanly, and with no error logged.
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/base/Data.h"
#include "engine/base/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/SceneBuilder.h"
#include "game/devtools/GoogleSheetToJson.h"
#include "game/frontend/VersionControlHandler.h"
#include "support/Harness.h"

namespace Quorvale {
namespace {

// One stored input; the file's name is kept so that a failure can say which input caused it.
struct KeptCase {
  std::string name;
  std::string text;
};

std::vector<KeptCase> KeptCases(const std::string& reader) {
  const std::string folder = ProjectFolder() + "/tests/fuzz/cases/" + reader;
  std::vector<KeptCase> cases;
  for (const std::string& name : ListFiles(folder)) {
    cases.push_back({name, ReadFile(folder + "/" + name)});
  }
  // An empty folder would let the tests that loop over it pass without checking anything.
  EXPECT_FALSE(cases.empty()) << folder;
  return cases;
}

TEST(FuzzCases, PreferencesAreReadWholeOrSetAside) {
  const Harness game;
  const ScratchFolder folder;
  const std::string path = folder.Path() + "/preferences.json";
  for (const auto& [name, text] : KeptCases("preferences")) {
    // A file set aside for an earlier case would otherwise be mistaken for this one's.
    std::filesystem::remove(path + ".damaged");
    WriteFile(path, text);
    // Parsed directly as well, to know what Open should do with the same text: set the file aside
    // exactly when Parse gives nothing.
    const std::optional<Preferences::Values> values = Preferences::Parse(text);
    Preferences preferences;
    preferences.Open(path);
    EXPECT_EQ(std::filesystem::exists(path + ".damaged"), !values) << name;
    // When the text was refused this runs over an empty set, and the check above is the whole
    // test.
    for (const auto& [key, value] : values.value_or(Preferences::Values())) {
      EXPECT_TRUE(preferences.Has(key)) << name;
    }
  }
}

TEST(FuzzCases, ScenesLoadOrFailWithAContentError) {
  const Harness game;
  for (const auto& [name, text] : KeptCases("scene")) {
    try {
      const Data objects = Data::Parse(text, name);
      // A fresh holder for each case, so objects from one scene cannot be found by the next.
      SceneObject holder("");
      SceneBuilder(PlanObjects(objects), holder).Read();
    } catch (const ContentError&) {
      // A faulty scene says where it is wrong, and the game logs that.
    } catch (const std::exception& error) {
      ADD_FAILURE() << name << ": " << error.what();
    }
  }
}

TEST(FuzzCases, VersionRepliesAreSplitAtEveryBar) {
  for (const auto& [name, text] : KeptCases("version")) {
    const std::optional<VersionControlHandler::Reply> reply =
        VersionControlHandler::ReadReply(text);
    // A refused reply is a valid outcome. For an accepted one, joining the two parts lets one
    // search cover both.
    if (!reply) continue;
    EXPECT_EQ((reply->latest + reply->message).find('|'), std::string::npos) << name;
  }
}

TEST(FuzzCases, SpreadsheetsGiveRecordsWithEveryHeadingOrAnErrorAlone) {
  Harness game;
  for (const auto& [name, text] : KeptCases("csv")) {
    const std::vector<GoogleSheetToJson::Record> records = GoogleSheetToJson::ReadCsv(text);
    // TakeErrors also empties the list, so an error is counted against its own case. Records and
    // an error together would mean that a faulty sheet was half taken.
    EXPECT_TRUE(game.TakeErrors().empty() || records.empty()) << name;
    for (const GoogleSheetToJson::Record& record : records) {
      // Each record has as many fields as the first, so a short row cannot yield a record with
      // headings left out.
      EXPECT_EQ(record.size(), records.front().size()) << name;
    }
  }
}

}  // namespace
}  // namespace Quorvale
