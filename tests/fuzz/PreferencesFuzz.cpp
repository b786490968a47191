// Reads arbitrary text as a stored preferences file.
#include <cstdint>

#include "engine/platform/Preferences.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  Quorvale::Preferences::Parse({reinterpret_cast<const char*>(bytes), size});
  return 0;
}
