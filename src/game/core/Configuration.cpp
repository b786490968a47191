/*
 * Fills the address fields from the configuration data, taking each entry's key as the name of a
 * field. A key that is not in the data leaves its field as it was.
 */
#include "game/core/Configuration.h"

#include <map>

#include "engine/base/Data.h"
#include "engine/platform/WebRequest.h"

namespace Quorvale {

void Configuration::Read(const Data& file) {
  // Maps to pointers, so that the assignment below writes straight into this object. A new address
  // needs a line here as well as its field.
  const std::map<std::string_view, std::string*> addresses = {
      {"versionServer", &versionServer}, {"termsPage", &termsPage}, {"privacyPage", &privacyPage},
      {"storePage", &storePage},         {"makerPage", &makerPage}, {"feedbackForm", &feedbackForm},
      {"spreadsheet", &spreadsheet}};
  for (const Data& entry : file.Entries()) {
    const auto known = addresses.find(entry.Key());
    if (known == addresses.end()) entry.Fail("there is no such setting");
    const std::string& address = *known->second = entry.As<std::string>();
    if (!address.empty() && !IsWebAddress(address)) {
      entry.Fail("an address must begin with http:// or https://");
    }
  }
}

}  // namespace Quorvale
