// Reads arbitrary text as a downloaded spreadsheet.
#include <cstdint>

#include "game/devtools/GoogleSheetToJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  Quorvale::GoogleSheetToJson::ReadCsv({reinterpret_cast<const char*>(bytes), size});
  return 0;
}
