// Copies the typefaces from their packages to fonts/, under the names that scenes use.
#include "bake/jobs/Job.h"
#include "engine/base/Data.h"
#include "engine/base/Files.h"

namespace Quorvale::Bake {
namespace {

void PlanFonts(std::vector<Job>& jobs) {
  const Data fonts = Data::Load(SourceContentFolder() + "/fonts.yaml");
  for (const Data& font : fonts.Entries()) {
    jobs.push_back(
        {.name = "fonts/" + font.Key(), .recipe = font.Text(), .run = [font](const Output& output) {
           WriteFile(output.Path("fonts/" + font.Key() + ".font"), ReadFile(font.Text()));
         }});
  }
}

const Planner kPlanner(PlanFonts);

}  // namespace
}  // namespace Quorvale::Bake
