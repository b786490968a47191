/*
 * Reads a level's navigation recipe and later places its fixtures at the level's marks. Area names
 * become bits by their position in the recipe's list, so that list is read and checked before the
 * volumes that refer to it. Unknown area names and lists of the wrong length are reported at the
 * data that holds them.
 */
#include "bake/navigation/NavigationRecipe.h"

#include <fnmatch.h>

#include "engine/base/Data.h"

namespace Quorvale::Bake {
namespace {

Bounds ReadBox(const Data& data) {
  return Bounds::Around(data["center"].As<Vec3>(), data["size"].As<Vec3>());
}

AreaVolume ReadVolume(const Data& data, const std::vector<std::string>& areas) {
  data.AllowOnly({"center", "size", "areas"});
  AreaVolume volume{.bounds = ReadBox(data)};
  for (const Data& name : data["areas"].Items()) {
    const auto found = std::ranges::find(areas, name.Text());
    if (found == areas.end()) name.Fail("no such area");
    // With the areas listed as a, b and c, a volume that names a and c gets 1 | 4 = 5. Naming one
    // twice changes nothing.
    volume.areas |= 1 << (found - areas.begin());
  }
  return volume;
}

}  // namespace

NavigationRecipe NavigationRecipe::Read(const Data& data) {
  data.AllowOnly({"areas", "seeds", "volumes", "fixtures"});
  NavigationRecipe recipe;
  recipe.areas = data["areas"].As<std::vector<std::string>>();
  if (recipe.areas.empty() || recipe.areas.size() > kMaxAreas) {
    data["areas"].Fail("a mesh has 1 to " + std::to_string(kMaxAreas) + " areas");
  }
  recipe.seeds = data["seeds"].As<std::vector<Vec3>>();
  for (const Data& volume : data.Optional("volumes").Items()) {
    recipe.volumes.push_back(ReadVolume(volume, recipe.areas));
  }
  for (const Data& fixture : data.Optional("fixtures").Items()) {
    fixture.AllowOnly({"at", "center", "size"});
    recipe.fixtures.push_back({fixture["at"].Text(), ReadBox(fixture)});
  }
  return recipe;
}

std::vector<Bounds> NavigationRecipe::PlaceFixtures(const Data& marks) const {
  std::vector<Bounds> boxes;
  for (const Data& mark : marks.Items()) {
    // The search follows the recipe's order, so a narrow pattern has to stand before a wider one
    // that also fits.
    const auto fixture = std::ranges::find_if(fixtures, [&](const Fixture& candidate) {
      return fnmatch(candidate.marks.c_str(), mark["name"].Text().c_str(), 0) == 0;
    });
    // Most scenes have marks for other purposes, so one without a fixture is simply passed over.
    if (fixture == fixtures.end()) continue;
    const Mat4 pose = Compose(mark["position"].As<Vec3>(), mark.Get("rotation", Quat()));
    boxes.push_back(fixture->box.Transformed(pose));
  }
  return boxes;
}

}  // namespace Quorvale::Bake
