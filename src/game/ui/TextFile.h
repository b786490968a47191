// A paragraph from text/<name>.txt, which its narration is baked from too.
#pragma once

#include <string>

namespace Quorvale {

struct TextFile {
  static TextFile Load(const std::string& name);

  std::string text;
};

}  // namespace Quorvale
