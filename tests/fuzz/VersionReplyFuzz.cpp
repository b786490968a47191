// Reads arbitrary text as the version service's reply.
#include <cstdint>

#include "game/frontend/VersionControlHandler.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  Quorvale::VersionControlHandler::ReadReply({reinterpret_cast<const char*>(bytes), size});
  return 0;
}
