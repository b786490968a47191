#include <csignal>
#include <filesystem>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include "engine/base/Files.h"
#include "engine/platform/Preferences.h"
#include "support/Harness.h"

namespace Quorvale {
namespace {

class PreferencesTest : public testing::Test {
 protected:
  PreferencesTest() {
    Preferences first;
    first.Open(path);
    first.SetString("checkpoint", "ward");
    first.SetFloat("volume", 1);
  }

  std::string StoredCheckpoint() const {
    Preferences preferences;
    preferences.Open(path);
    return preferences.GetString("checkpoint");
  }

  ScratchFolder folder;
  std::string path = folder.Path() + "/preferences.json";
  Harness game;
};

TEST_F(PreferencesTest, AChangeIsOnDiskWithinASecondEvenInAPause) {
  Service<Preferences>().Open(path);
  Time::SetScale(0);
  Service<Preferences>().SetString("checkpoint", "lift");
  game.RunFor(1);
  EXPECT_EQ(StoredCheckpoint(), "lift");
}

TEST_F(PreferencesTest, ValuesKeepTheirTypesAndAnotherTypeReadsAsMissing) {
  Preferences preferences;
  preferences.Open(path);
  EXPECT_EQ(preferences.GetFloat("volume", 7), 1);
  EXPECT_EQ(preferences.GetInt("volume", 7), 7);
  EXPECT_EQ(preferences.GetFloat("checkpoint", 7), 7);

  WriteFile(path, R"({"huge": 99999999999, "vast": 1e300, "list": [1], "small": -3})");
  preferences.Open(path);
  EXPECT_FALSE(preferences.Has("huge") || preferences.Has("vast") || preferences.Has("list"));
  EXPECT_EQ(preferences.GetInt("small"), -3);
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideForTheLastGoodOne) {
  for (const char* damage : {"", "{\"checkpoint\": \"li", "[1, 2]", "\xff\xfe"}) {
    WriteFile(path, damage);
    EXPECT_EQ(StoredCheckpoint(), "ward");
    EXPECT_EQ(ReadFile(path + ".damaged"), damage);
    EXPECT_THAT(ReadFile(path), testing::HasSubstr("ward"));
  }
}

TEST_F(PreferencesTest, AWriteCutOffPartWayIsLoggedAndLeavesTheOldFileWhole) {
  const std::string before = ReadFile(path);
  Preferences preferences;
  preferences.Open(path);
  preferences.SetString("checkpoint", "lift");

  // To the writer this is a disk that fills up after ten bytes.
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit tight{10, usual.rlim_max};
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tight);
  preferences.Save();
  setrlimit(RLIMIT_FSIZE, &usual);

  EXPECT_EQ(game.TakeErrors().size(), 1);
  EXPECT_EQ(ReadFile(path), before);
  preferences.Save();
  EXPECT_EQ(StoredCheckpoint(), "lift");
}

TEST_F(PreferencesTest, BeingKilledWhileSavingLosesNothing) {
  for (int attempt = 0; attempt < 200; ++attempt) {
    const pid_t writer = fork();
    if (writer == 0) {
      Preferences preferences;
      preferences.Open(path);
      for (int count = 0;; ++count) {
        preferences.SetInt("count", count);
        preferences.Save();
      }
    }
    usleep(500 + attempt * 20);
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    ASSERT_EQ(StoredCheckpoint(), "ward");
  }
  EXPECT_FALSE(std::filesystem::exists(path + ".damaged"));
}

}  // namespace
}  // namespace Quorvale
