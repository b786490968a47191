// Every level with a plan is lit once its geometry is built.
#include "bake/jobs/Job.h"
#include "bake/light/LightBake.h"
#include "engine/assets/Archive.h"

namespace Quorvale::Bake {
namespace {

const Planner kLight([](std::vector<Job>& jobs) {
  constexpr std::string_view kPlan = "/plan";
  for (const std::string& recipe : RecipeNames("levels")) {
    // A recipe named "ward/plan" gives the level "ward"; names with other endings are passed over.
    if (!recipe.ends_with(kPlan)) continue;
    const std::string name = recipe.substr(0, recipe.size() - kPlan.size());
    Job& job = jobs.emplace_back();
    job.name = "level/" + name + "/light";
    job.inputs = {"tools/bake/light", "src/engine/render/LevelData.h",
                  "src/engine/render/LevelData.cpp"};
    // Loading reads the level's models and its materials with their textures, so the jobs that
    // make these come first.
    job.needs = {"level/" + name + "/geometry", "level/" + name + "/pictures", "materials/"};
    job.slow = true;
    // The name is captured by value, because the loop's string is gone by the time the job runs.
    job.run = [name](const Output& output) {
      SaveArchive(output.Path("levels/" + name + ".level"), BakeLight(UnlitLevel::Load(name)));
    };
  }
});

}  // namespace
}  // namespace Quorvale::Bake
