/*
 * Checks that saved preferences survive pauses, damaged files, failed writes and a killed process.
 * The fixture leaves a good file with the checkpoint "ward" in a scratch folder; a test then
 * changes or breaks something and calls StoredCheckpoint(), which reads the disk through a fresh
 * Preferences. Two tests fork a child to do the writing, because it loses its powers or its life
 * on the way.
 */
#include <array>
#include <csignal>
#include <filesystem>

#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>

#include "engine/base/Files.h"
#include "engine/platform/Preferences.h"
#include "support/Harness.h"

namespace Quorvale {
namespace {

// Root may write into any folder; without these powers it heeds the folder's permissions.
void GiveUpPowerOverFiles() {
  __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
  // Version 3 of the interface spreads the capability bits over two structs, so both have to be
  // read, cleared and written back.
  std::array<__user_cap_data_struct, 2> powers{};
  syscall(SYS_capget, &header, powers.data());
  for (__user_cap_data_struct& part : powers) part.effective = 0;
  syscall(SYS_capset, &header, powers.data());
}

class PreferencesTest : public testing::Test {
 protected:
  PreferencesTest() {
    // Nothing here calls Save(), yet the tests expect the file on disk once the fixture is built,
    // so it has to be written by the time first is destroyed.
    Preferences first;
    first.Open(path);
    first.SetString("checkpoint", "ward");
    first.SetFloat("volume", 1);
  }

  std::string StoredCheckpoint() const {
    Preferences preferences;
    // Opening is more than reading: for a damaged file this is the step that sets it aside and
    // restores the good one.
    preferences.Open(path);
    return preferences.GetString("checkpoint");
  }

  ScratchFolder folder;
  // Built from folder, so it must be declared after it. The game comes last and is therefore torn
  // down while the folder still exists.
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
  // A stored float does not read as an int, even when it is whole, while the integer "small" below
  // reads as either.
  EXPECT_EQ(preferences.GetInt("volume", 7), 7);
  EXPECT_EQ(preferences.GetFloat("checkpoint", 7), 7);

  // The first three numbers are too large for an int, for a float and even for a double. The last
  // key and its text look like such a number, with escaped quotes around it, and must come through
  // untouched.
  WriteFile(path, R"({"huge": 99999999999, "vast": 1e300, "endless": -1e400, "list": [1],
                      "small": -3, "1e400": "1e400 \" 1e400"})");
  preferences.Open(path);
  EXPECT_FALSE(preferences.Has("huge") || preferences.Has("vast") || preferences.Has("list") ||
               preferences.Has("endless"));
  EXPECT_EQ(preferences.GetString("1e400"), "1e400 \" 1e400");
  EXPECT_EQ(preferences.GetInt("small"), -3);
  EXPECT_EQ(preferences.GetFloat("small"), -3);
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideForTheLastGoodOne) {
  // An empty file, one cut off in the middle, valid JSON that is not an object, and bytes that are
  // not valid UTF-8. Each round starts from the file the round before restored.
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
  // Writing past the limit raises SIGXFSZ, which by default ends the process. Ignored, it leaves
  // the write to fail with an error the writer can handle.
  std::signal(SIGXFSZ, SIG_IGN);
  // Only the soft limit is lowered, so the process may raise it again. It covers every file the
  // process writes, which is why it is lifted right after Save().
  setrlimit(RLIMIT_FSIZE, &tight);
  preferences.Save();
  setrlimit(RLIMIT_FSIZE, &usual);

  EXPECT_EQ(game.TakeErrors().size(), 1);
  EXPECT_EQ(ReadFile(path), before);
  // The failed save must not have dropped the change: the same object still holds "lift" and can
  // write it now.
  preferences.Save();
  EXPECT_EQ(StoredCheckpoint(), "lift");
}

TEST_F(PreferencesTest, AReadOnlyFolderIsLoggedOnceAndLeavesTheOldFileWhole) {
  const std::string before = ReadFile(path);
  namespace fs = std::filesystem;
  // Without write permission on the folder no file can be created, renamed or removed in it,
  // though the old one can still be read.
  fs::permissions(folder.Path(), fs::perms::owner_write, fs::perm_options::remove);
  // In a process of its own, which alone gives up its powers.
  const pid_t writer = fork();
  if (writer == 0) {
    GiveUpPowerOverFiles();
    Preferences preferences;
    preferences.Open(path);
    preferences.SetString("checkpoint", "lift");
    preferences.Save();
    preferences.Save();
    const bool saidOnce = game.TakeErrors().size() == 1;
    const bool kept = ReadFile(path) == before && preferences.GetString("checkpoint") == "lift";
    // _exit ends the child without running the fixture's destructors or the remaining tests. The
    // two results share the exit code as bits, so 3 means both failed.
    _exit((saidOnce ? 0 : 1) | (kept ? 0 : 2));
  }
  int status = -1;
  // waitpid gives the exit code shifted up by eight bits: a failed first check shows as 256, a
  // failed second as 512.
  waitpid(writer, &status, 0);
  // Given back before the scratch folder is cleaned up, which needs to remove files from it.
  fs::permissions(folder.Path(), fs::perms::owner_write, fs::perm_options::add);
  EXPECT_EQ(status, 0) << "1: not one error logged, 2: the file or the value was lost";
  EXPECT_EQ(StoredCheckpoint(), "ward");
}

TEST_F(PreferencesTest, BeingKilledWhileSavingLosesNothing) {
  for (int attempt = 0; attempt < 200; ++attempt) {
    const pid_t writer = fork();
    if (writer == 0) {
      Preferences preferences;
      preferences.Open(path);
      // Never ends by itself, so the child cannot fall through into the rest of the test; only the
      // kill below stops it.
      for (int count = 0;; ++count) {
        preferences.SetInt("count", count);
        preferences.Save();
      }
    }
    // The wait grows from 500 to 4480 microseconds, so that the kill lands at different points of
    // a save.
    usleep(500 + attempt * 20);
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    ASSERT_EQ(StoredCheckpoint(), "ward");
  }
  // A half-written file would have been set aside when StoredCheckpoint() opened it, and "ward"
  // could still have come from the good copy. No such file means the main one was whole each time.
  EXPECT_FALSE(std::filesystem::exists(path + ".damaged"));
}

}  // namespace
}  // namespace Quorvale
