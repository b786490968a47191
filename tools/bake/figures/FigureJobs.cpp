/*
 * Plans the bakes of figures, portraits and motions. Each helper fills in a Job with its name, the
 * sources it depends on and a function that does the work when the job is run. The static planner
 * at the end hands over a callback that appends them all to the list.
 */
#include "bake/figures/Portrait.h"
#include "bake/figures/clay/BakeFigure.h"
#include "bake/figures/motion/BakeMotions.h"
#include "bake/figures/recipes/Recipes.h"
#include "engine/base/Files.h"

namespace Quorvale::Bake {
namespace {

// `source` names the recipe file and may differ from the job's name: both hands come from Fist,
// both portraits from Heroes.
Job SculptingJob(const std::string& name, const std::string& source) {
  Job job;
  job.name = name;
  job.inputs = {"tools/bake/figures/clay", "tools/bake/common/Noise.cpp",
                "tools/bake/figures/recipes/" + source + ".cpp"};
  job.slow = true;
  return job;
}

Job FigureJob(const std::string& what, const std::string& source, Figure (*sculpt)()) {
  Job job = SculptingJob("figures/" + what, source);
  // Captures the sculpting function without calling it, so planning sculpts nothing.
  job.run = [name = job.name, sculpt](const Output& output) { BakeFigure(sculpt(), name, output); };
  return job;
}

Job PortraitJob(const std::string& who, Figure (*sculpt)(), float turn) {
  Job job = SculptingJob("portraits/" + who, "Heroes");
  job.inputs.emplace_back("tools/bake/figures/Portrait.cpp");
  // The angle is chosen in the planner below, outside the listed inputs, so it is recorded here as
  // text.
  job.recipe = std::to_string(turn);
  job.run = [=, name = job.name](const Output& output) {
    Portrait(sculpt(), turn).Save(output.Path("textures/" + name + ".png"));
  };
  return job;
}

Job MotionsJob(const std::string& figure) {
  Job job;
  job.name = "motions/" + figure;
  job.inputs = {"tools/bake/figures/motion", "src/engine/animation/Curve.cpp",
                "src/engine/animation/TwoBoneIk.cpp", "src/engine/animation/MotionSet.h",
                "content/" + job.name + ".yaml"};
  // The run loads the model that the figure's job writes, so that job has to come first.
  job.needs = {"figures/" + figure};
  job.run = [figure, name = job.name](const Output& output) {
    const Data recipes = Data::Load(SourceContentFolder() + "/" + name + ".yaml");
    BakeMotions(ModelData::Load("figures/" + figure), recipes).Save(output.Path(name + ".motions"));
  };
  return job;
}

const Planner kPlanner([](std::vector<Job>& jobs) {
  jobs.insert(jobs.end(),
              {FigureJob("doctor", "Doctor", Doctor), FigureJob("pari", "Pari", Pari),
               FigureJob("patient", "Patient", Patient), FigureJob("doll", "Doll", Doll),
               FigureJob("demon", "Demon", Demon), FigureJob("rat", "Rat", Rat),
               FigureJob("hand", "Fist", LevelFist), FigureJob("hand-upright", "Fist", UprightFist),
               PortraitJob("ravik", Ravik, -20), PortraitJob("velko", Velko, 20)});
  for (const std::string& figure : RecipeNames("motions")) jobs.push_back(MotionsJob(figure));
});

}  // namespace
}  // namespace Quorvale::Bake
