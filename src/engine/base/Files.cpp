/*
 * Reads and writes whole files through C streams that close themselves, and finds content relative
 * to the running program. Open and Write carry the shared steps, and failures of the C calls go
 * through FailOn, which turns errno into a ContentError naming the path. Content is looked up in
 * the baked folder first and then in the source folder.
 */
#include "engine/base/Files.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include <fmt/core.h>
#include <unistd.h>

#include "engine/base/Data.h"

namespace Quorvale {
namespace {

namespace fs = std::filesystem;

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// Reads errno, so call it straight after the failing call, before another can overwrite it.
[[noreturn]] void FailOn(const std::string& path) {
  throw ContentError(fmt::format("{}: {}", path, std::generic_category().message(errno)));
}

File Open(const std::string& path, const char* mode) {
  File file(std::fopen(path.c_str(), mode), &std::fclose);
  if (!file) FailOn(path);
  return file;
}

File Write(const std::string& path, std::string_view bytes) {
  std::error_code ignored;  // Opening the file reports a folder that could not be made.
  fs::create_directories(fs::path(path).parent_path(), ignored);
  File file = Open(path, "wb");
  // The bytes go out as one item, so a result of 1 means all were written. An empty item would
  // give 0, hence the separate test.
  const bool written = bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1;
  // Flushing here brings out errors of buffered bytes, since the result of the later fclose is
  // dropped.
  if (!written || std::fflush(file.get()) != 0) FailOn(path);
  return file;
}

}  // namespace

std::string ReadFile(const std::string& path) {
  const File file = Open(path, "rb");
  std::error_code error;
  const auto size = fs::file_size(path, error);
  if (error) throw ContentError(fmt::format("{}: {}", path, error.message()));
  std::string bytes(size, '\0');
  if (std::fread(bytes.data(), 1, size, file.get()) != size) FailOn(path);
  return bytes;
}

void WriteFile(const std::string& path, std::string_view bytes) { Write(path, bytes); }

void ReplaceFile(const std::string& path, std::string_view bytes) {
  const std::string draft = path + ".new";
  // The bytes must reach the disk before the rename, or the path could come to name a file whose
  // content was lost. The temporary File lives until the whole condition is evaluated, so its
  // descriptor is still open for fsync.
  if (fsync(fileno(Write(draft, bytes).get())) != 0) FailOn(draft);
  if (std::rename(draft.c_str(), path.c_str()) != 0) FailOn(path);
}

std::vector<std::string> ListFiles(const std::string& folder, std::string_view ending) {
  std::vector<std::string> paths;
  // A missing folder counts as one without files.
  if (!fs::is_directory(folder)) return paths;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().native().ends_with(ending)) {
      paths.push_back(entry.path().lexically_relative(folder));
    }
  }
  // Directory iteration has no fixed order.
  std::ranges::sort(paths);
  return paths;
}

const std::string& ProjectFolder() {
  // From /game/build/debug/app the three steps up give /game/build/debug, /game/build and /game.
  // Being static, it is worked out once.
  static const std::string kFolder =
      fs::read_symlink("/proc/self/exe").parent_path().parent_path().parent_path();
  return kFolder;
}

std::string SourceContentFolder() { return ProjectFolder() + "/content"; }
std::string BakedContentFolder() { return ProjectFolder() + "/build/content"; }

std::optional<std::string> FindContent(std::string_view relativePath) {
  // Baked content comes first, so it wins where both folders hold the same path.
  for (const std::string& folder : {BakedContentFolder(), SourceContentFolder()}) {
    std::string path = fmt::format("{}/{}", folder, relativePath);
    if (access(path.c_str(), F_OK) == 0) return path;
  }
  return std::nullopt;
}

std::string ContentPath(std::string_view relativePath) {
  std::optional<std::string> path = FindContent(relativePath);
  if (!path) throw ContentError(fmt::format("there is no content named '{}'", relativePath));
  return *std::move(path);
}

}  // namespace Quorvale
