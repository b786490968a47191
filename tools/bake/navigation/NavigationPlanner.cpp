// Bakes a navigation mesh for each level that has a recipe in content/navigation.

#include "bake/jobs/Job.h"
#include "bake/navigation/NavMeshBuilder.h"
#include "engine/assets/Archive.h"
#include "engine/base/Data.h"

namespace Quorvale::Bake {
namespace {

void BakeNavigation(const std::string& level, const Output& output) {
  const auto recipe =
      NavigationRecipe::Read(Data::Load(ContentPath("navigation/" + level + ".yaml")));
  ModelData solid = ModelData::Load("levels/" + level + "-collision");
  const ModelData openDoors = ModelData::Load("levels/" + level + "-open-doors");
  solid.meshes.insert(solid.meshes.end(), openDoors.meshes.begin(), openDoors.meshes.end());
  const Data marks = Data::Load(ContentPath("scenes/levels/" + level + "-marks.yaml"));
  ModelData collision = ModelData::Load("levels/" + level + "-collision");
  // Fixtures join the collision boxes before the mesh is built, so they block the walker, and
  // their tops can become floor like that of any other box.
  std::ranges::copy(recipe.PlaceFixtures(marks.Items().at(0)["children"]),
                    std::back_inserter(collision.collisionBoxes));
  SaveArchive(output.Path("navigation/" + level + ".navmesh"), BuildNavMesh(collision, recipe));
}

void PlanNavigation(std::vector<Job>& jobs) {
  for (const std::string& level : RecipeNames("navigation")) {
    // The reference holds only until the next emplace_back may move the jobs, so each job is
    // filled in before the loop goes on.
    Job& job = jobs.emplace_back();
    job.name = "navigation/" + level;
    job.inputs = {"content/navigation/" + level + ".yaml", "tools/bake/navigation"};
    job.needs = {"level/" + level + "/geometry"};
    // Binding copies the level's name, which the job needs after this loop and its list of names
    // are gone.
    job.run = std::bind_front(BakeNavigation, level);
  }
}

// Nothing here calls PlanNavigation directly; constructing this object at startup hands it over.
const Planner kPlanner(PlanNavigation);

}  // namespace
}  // namespace Quorvale::Bake
