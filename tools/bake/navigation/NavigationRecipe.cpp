#include "bake/navigation/NavigationRecipe.h"

#include "engine/base/Data.h"

namespace Quorvale::Bake {
namespace {

AreaVolume ReadVolume(const Data& data, const std::vector<std::string>& areas) {
  data.AllowOnly({"center", "size", "round", "areas"});
  AreaVolume volume{.bounds = Bounds::Around(data["center"].As<Vec3>(), data["size"].As<Vec3>()),
                    .round = data.Get("round", false)};
  for (const Data& name : data["areas"].Items()) {
    const auto found = std::ranges::find(areas, name.Text());
    if (found == areas.end()) name.Fail("no such area");
    volume.areas |= 1 << (found - areas.begin());
  }
  return volume;
}

}  // namespace

NavigationRecipe NavigationRecipe::Read(const Data& data) {
  data.AllowOnly({"areas", "seeds", "volumes"});
  NavigationRecipe recipe;
  recipe.areas = data["areas"].As<std::vector<std::string>>();
  if (recipe.areas.empty() || recipe.areas.size() > kMaxAreas) {
    data["areas"].Fail("a mesh has 1 to " + std::to_string(kMaxAreas) + " areas");
  }
  recipe.seeds = data["seeds"].As<std::vector<Vec3>>();
  for (const Data& volume : data.Optional("volumes").Items()) {
    recipe.volumes.push_back(ReadVolume(volume, recipe.areas));
  }
  return recipe;
}

}  // namespace Quorvale::Bake
