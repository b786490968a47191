/*
 * Connects the browser and clipboard to SDL, whose 0 for success becomes true, and finds the
 * pictures folder from the environment.
 */
#include "engine/platform/Desktop.h"

#include <cstdlib>

#include <SDL_clipboard.h>
#include <SDL_misc.h>

#include "engine/platform/WebRequest.h"

namespace Quorvale {

Desktop::Desktop()
    : browse([](const std::string& address) { return SDL_OpenURL(address.c_str()) == 0; }),
      copyToClipboard(
          [](const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; }) {
  for (const char* variable : {"HOME", "USERPROFILE"}) {
    // USERPROFILE wins when both are set; with neither, the folder stays empty.
    if (const char* home = std::getenv(variable)) picturesFolder = std::string(home) + "/Pictures";
  }
}

bool Desktop::OpenUrl(const std::string& address) const {
  return IsWebAddress(address) && browse(address);
}

}  // namespace Quorvale
