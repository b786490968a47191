/*
 * A result is made in a draft folder under a lock and then renamed to its digest, so Find and
 * FindNewest, which take no lock, see only finished ones.
 */
#include "bake/jobs/Cache.h"

#include <cstdio>
#include <filesystem>
#include <memory>

#include <sys/file.h>

namespace Quorvale::Bake {

namespace fs = std::filesystem;

std::optional<std::string> Cache::Find(const Job& job, const std::string& digest) const {
  std::string result = FolderOf(job) + "/" + digest;
  if (!fs::exists(result)) return std::nullopt;
  return result;
}

std::optional<std::string> Cache::FindNewest(const Job& job) const {
  std::optional<std::string> newest;
  std::error_code neverBaked;
  for (const fs::directory_entry& entry : fs::directory_iterator(FolderOf(job), neverBaked)) {
    if (entry.path().has_extension()) continue;  // A lock or a draft.
    if (!newest || entry.last_write_time() > fs::last_write_time(*newest)) newest = entry.path();
  }
  return newest;
}

std::string Cache::Produce(const Job& job, const std::string& digest) const {
  std::string result = FolderOf(job) + "/" + digest;
  fs::create_directories(FolderOf(job));
  // Closing the file drops the lock, also when the job throws.
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> lock(
      std::fopen((result + ".lock").c_str(), "we"), &std::fclose);
  if (lock) flock(fileno(lock.get()), LOCK_EX);
  if (fs::exists(result)) return result;  // Another baker made it while we waited.

  const std::string draft = result + ".draft";
  // A baker that stopped halfway may have left files here, and they must not get into this result.
  fs::remove_all(draft);
  fs::create_directories(draft);
  job.run(Output(draft));
  fs::rename(draft, result);
  return result;
}

}  // namespace Quorvale::Bake
