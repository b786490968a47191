// The game's two ways out to other programs.
#pragma once

#include <string>

namespace Quorvale {

// In the browser. An address that is not set, or cannot be opened, is answered by a toast.
void OpenWebPage(const std::string& address);

// Through Android's share sheet; on a desktop, to the clipboard; in the editor, not at all.
void ShareText(const std::string& subject, const std::string& text);

}  // namespace Quorvale
