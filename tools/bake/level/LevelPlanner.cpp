// Every folder of content/levels that holds a plan is a level.
#include "bake/common/Picture.h"
#include "bake/jobs/Job.h"
#include "bake/level/Decals.h"
#include "bake/level/Level.h"
#include "bake/level/MapPainter.h"
#include "bake/level/Signs.h"

namespace Quorvale::Bake {
namespace {

// Adds two jobs for one level. The geometry job lists the whole folder as input, while the
// pictures depend on the plan alone. Both lambdas copy the name because they run after this
// function has returned.
void PlanLevel(const std::string& name, std::vector<Job>& jobs) {
  const std::string folder = "content/levels/" + name;
  Job& geometry = jobs.emplace_back();
  geometry.name = "level/" + name + "/geometry";
  geometry.inputs = {folder, "content/levels/style.yaml", "tools/bake/level", "tools/bake/common"};
  geometry.needs = {"models/"};
  geometry.run = [name](const Output& output) { Level(Plan::Load(name)).Save(output); };

  // This may move the jobs already in the vector, so the geometry reference must not be used from
  // here on.
  Job& pictures = jobs.emplace_back();
  pictures.name = "level/" + name + "/pictures";
  pictures.inputs = {folder + "/plan.yaml", "tools/bake/level", "tools/bake/common"};
  pictures.needs = {kFontsJob};
  pictures.run = [name](const Output& output) {
    const Plan plan = Plan::Load(name);
    PaintSigns(plan, output);
    if (!plan.map.IsNull()) PaintMaps(plan, output);
  };
}

const Planner kLevels([](std::vector<Job>& jobs) {
  constexpr std::string_view kPlan = "/plan";
  for (const std::string& recipe : RecipeNames("levels")) {
    // The slash is part of the suffix, so "annex/plan" becomes "annex", while a recipe called
    // "annex/floorplan" is passed over.
    if (recipe.ends_with(kPlan)) PlanLevel(recipe.substr(0, recipe.size() - kPlan.size()), jobs);
  }
  Job& decals = jobs.emplace_back();
  decals.name = "materials/decals";
  decals.inputs = {"tools/bake/level/Decals.cpp", "tools/bake/common"};
  decals.run = PaintDecals;
});

}  // namespace
}  // namespace Quorvale::Bake
