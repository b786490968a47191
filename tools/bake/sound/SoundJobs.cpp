// One job for each file of sound recipes: it records their clips and lists their clip sets.
#include <memory>

#include <fmt/format.h>

#include "bake/jobs/Job.h"
#include "bake/sound/SoundFiles.h"
#include "bake/sound/Studio.h"
#include "engine/base/Files.h"

namespace Quorvale::Bake {
namespace {

// One set for each language, of all the recipe's takes unless it names other clips.
void WriteClipSets(const Recipe& recipe, const Data& set, const Output& output) {
  set.AllowOnly({"name", "chance", "clips"});
  std::map<std::string, std::vector<std::string>> clipsByEnding;
  // Named clips open the set that has no ending, which is made even when the recipe records
  // nothing itself.
  if (set.Has("clips")) clipsByEnding[""] = set["clips"].As<std::vector<std::string>>();
  for (const Recipe::Clip& clip : recipe.Clips()) {
    // A clip in a language "hi" goes to the set ending in "-hi", and a clip without a language to
    // the plain one.
    clipsByEnding[clip.language.empty() ? "" : "-" + clip.language].push_back(clip.name);
  }
  for (const auto& [ending, clips] : clipsByEnding) {
    WriteFile(output.Path("clip-sets/" + set.Get("name", recipe.name) + ending + ".yaml"),
              fmt::format("audioClips: [{}]\nclipPlayChance: {}\n", fmt::join(clips, ", "),
                          set["chance"].As<float>()));
  }
}

// One Studio serves all the file's recipes in turn. Record starts each clip afresh, so their order
// does not change how they sound.
void BakeFile(const RecipeBook& book, const std::string& file, const Output& output) {
  Studio studio(book);
  for (const auto& [name, recipe] : book.Recipes()) {
    if (recipe.file != file) continue;
    for (const Recipe::Clip& clip : recipe.Clips()) {
      WriteSound(output.Path("sounds/" + clip.name + ".ogg"), studio.Record(recipe, clip));
    }
    if (const Data* set = recipe.steps.Find("set")) WriteClipSets(recipe, *set, output);
  }
}

const Planner kSounds([](std::vector<Job>& jobs) {
  const auto book = std::make_shared<RecipeBook>(RecipeBook::Load());
  std::map<std::string, std::set<std::string>> sourcesByFile;
  for (const auto& [name, recipe] : book->Recipes()) {
    // The brackets make the file's entry even if AddSources finds nothing, so a file gets its job
    // as soon as one of its recipes has a clip.
    if (!recipe.Clips().empty()) book->AddSources(recipe.steps, sourcesByFile[recipe.file]);
  }
  for (const auto& entry : sourcesByFile) {
    const std::string& file = entry.first;
    // "sounds/door.yaml" becomes the job "sounds/door". The run function holds its own copy of the
    // file's name and a share of the book, because both must outlast this planner.
    Job job{.name = file.substr(0, file.rfind('.')),
            .inputs = {"tools/bake/sound", "content/" + file},
            .run = [book, file](const Output& output) { BakeFile(*book, file, output); }};
    for (const std::string& source : entry.second) job.inputs.push_back("content/" + source);
    jobs.push_back(std::move(job));
  }
});

}  // namespace
}  // namespace Quorvale::Bake
