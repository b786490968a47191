// Reads arbitrary text as a scene file, as a load does: its includes and prefabs are worked out and
// its objects' components read, and it either loads or fails with a ContentError.
#include <cstdint>

#include "engine/base/Data.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/World.h"

using namespace Quorvale;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  static World world;
  Log::SetTerminalLevel(Log::Level::Error);
  try {
    const Data objects =
        Data::Parse(std::string(reinterpret_cast<const char*>(bytes), size), "fuzz.yaml");
    SceneObject holder("");
    SceneBuilder(PlanObjects(objects), holder).Read();
  } catch (const ContentError&) {
    // The file is faulty, and says where.
  }
  return 0;
}
