// The real home scene, with the browser and the clipboard stood in for and the toasts collected.
#pragma once

#include <gtest/gtest.h>

#include "engine/platform/Desktop.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Text.h"
#include "game/core/Configuration.h"
#include "game/core/SceneNames.h"
#include "support/Pilot.h"

namespace Quorvale {

class Home : public testing::Test {
 protected:
  using Texts = std::vector<std::string>;

  Home() {
    Service<Desktop>().browse =
        Service<Desktop>().copyToClipboard = [this](const std::string& text) {
          handedOver.push_back(text);
          return true;
        };
    preferences.SetInt("TermsAreAccepted", 1);
  }

  void Visit() {
    game.Load(kHomeScene);
    game.Step();
  }

  // Waits for each control to come within reach, and taps it.
  void Press(std::initializer_list<const char*> controls) {
    for (const char* control : controls) pilot.Press(game.Find(control));
  }

  bool Shown(const char* path) { return game.Find(path).Active(); }
  Text& Paragraph() { return game.Get<Text>("Backstory/Paragraph"); }
  Texts TakeToasts() { return std::exchange(toasts_, {}); }

  Harness game{{.frameTime = 1.0F / 30}};
  Pilot pilot{game};
  Preferences& preferences = Service<Preferences>();
  Device& device = Service<Device>();
  Configuration& addresses = Service<Configuration>();
  Texts handedOver;

 private:
  Texts toasts_;
  Log::Watcher watcher_{[this](Log::Level /*level*/, std::string_view line) {
    constexpr std::string_view kMark = "Tost:";
    if (line.starts_with(kMark)) toasts_.emplace_back(line.substr(kMark.size()));
  }};
};

}  // namespace Quorvale
