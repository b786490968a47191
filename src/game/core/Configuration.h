// The web addresses that the game knows. Each is empty unless the configuration file gives it, and
// with no address nothing touches the network.
#pragma once

#include <string>

#include "engine/scene/System.h"

namespace Quorvale {

class Data;

struct Configuration : System {
  // Throws ContentError for an unknown key or an address that is not http or https.
  void Read(const Data& file);

  std::string versionServer;  // Without a path; the version check adds its own.
  std::string termsPage;
  std::string privacyPage;
  std::string storePage;
  std::string makerPage;
  std::string feedbackForm;
  std::string spreadsheet;
};

}  // namespace Quorvale
