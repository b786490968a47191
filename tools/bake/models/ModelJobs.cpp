// One job for each file of model recipes.
#include "bake/jobs/Job.h"
#include "bake/models/ModelBook.h"
#include "engine/base/Files.h"

namespace Quorvale::Bake {
namespace {

Data LoadRecipes(const std::string& file) {
  return Data::Load(ContentPath("models/" + file + ".yaml"));
}

void BakeModels(const std::string& file, const Output& output) {
  ModelBook book(Data::Load(ContentPath("props/finishes.yaml")), PrintAtlas::Load());
  // The book needs the recipes of every file, as one may use another from elsewhere; only those in
  // `file` are built and saved.
  for (const std::string& each : RecipeNames("models")) book.Add(LoadRecipes(each));
  const Data recipes = LoadRecipes(file);
  for (const Data& recipe : recipes.Entries()) {
    // A name with a leading dot gets no model of its own, but the recipe stays in the book for
    // others to use.
    if (recipe.Key().starts_with('.')) continue;
    book.Build(recipe.Key()).Save(output.Path("models/" + recipe.Key() + ".model"));
  }
}

const Planner kPlanner([](std::vector<Job>& jobs) {
  for (const std::string& file : RecipeNames("models")) {
    Job& job = jobs.emplace_back();
    job.name = "models/" + file;
    // Names the whole recipe folder rather than one file, because a model can draw on recipes from
    // any of them.
    job.inputs = {"content/models",
                  "content/props",
                  "tools/bake/common",
                  "tools/bake/models",
                  "tools/bake/materials/PrintAtlas.cpp",
                  "tools/bake/materials/PrintPainter.cpp"};
    // Captures `file` by value, so the job does not depend on the loop's reference.
    job.run = [file](const Output& output) { BakeModels(file, output); };
  }
});

}  // namespace
}  // namespace Quorvale::Bake
