// Whole-file reading and writing, and where the game's content lies. Failures throw ContentError.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvale {

std::string ReadFile(const std::string& path);

// Makes the folder if need be.
void WriteFile(const std::string& path, std::string_view bytes);

// Like WriteFile, but however it is cut short the path holds either the old bytes or the new.
void ReplaceFile(const std::string& path, std::string_view bytes);

// Paths relative to the folder of all files below it with that ending, sorted.
std::vector<std::string> ListFiles(const std::string& folder, std::string_view ending = {});

// Found from the program's own place in build/<preset>, whatever the working folder.
const std::string& ProjectFolder();
std::string SourceContentFolder();
std::string BakedContentFolder();

// The full path of a piece of content such as "models/bed.model", baked or written by hand.
std::optional<std::string> FindContent(std::string_view relativePath);
std::string ContentPath(std::string_view relativePath);  // Throws if there is none.

}  // namespace Quorvale
