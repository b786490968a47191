// The user's browser, clipboard and pictures. They start as this machine's own; a test may set any.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/System.h"

namespace Quorvale {

struct Desktop : System {
  Desktop();

  // Only a web address is handed to the browser.
  bool OpenUrl(const std::string& address) const;

  // Each says whether it worked.
  std::function<bool(const std::string& address)> browse;
  std::function<bool(const std::string& text)> copyToClipboard;
  std::string picturesFolder;
};

}  // namespace Quorvale
