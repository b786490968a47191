/*
 * Loads a named paragraph from the content folder and trims its end.
 */
#include "game/ui/TextFile.h"

#include "engine/base/Files.h"

namespace Quorvale {

TextFile TextFile::Load(const std::string& name) {
  std::string text = ReadFile(ContentPath("text/" + name + ".txt"));
  // If the text is all blanks, npos + 1 wraps to 0 and everything is erased.
  text.erase(text.find_last_not_of(" \n") + 1);
  return {std::move(text)};
}

}  // namespace Quorvale
