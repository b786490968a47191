// Copies the typefaces from their packages to fonts/, under the names that scenes use.
#include "bake/jobs/Job.h"
#include "engine/base/Data.h"
#include "engine/base/Files.h"

namespace Quorvale::Bake {
namespace {

void PlanFonts(std::vector<Job>& jobs) {
  const Data fonts = Data::Load(SourceContentFolder() + "/fonts.yaml");
  for (const Data& font : fonts.Entries()) {
    // A face may be a map of its file and what it lacks; the game reads the second from this list.
    const std::string file = font.IsMap() ? font["file"].Text() : font.Text();
    jobs.push_back(
        {.name = "fonts/" + font.Key(), .recipe = file, .run = [font, file](const Output& output) {
           WriteFile(output.Path("fonts/" + font.Key() + ".font"), ReadFile(file));
         }});
  }
}

const Planner kPlanner(PlanFonts);

}  // namespace
}  // namespace Quorvale::Bake
