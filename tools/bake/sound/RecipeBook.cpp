/*
 * Reads the recipe pages into one map by name, then answers what a recipe stands for: its clips,
 * the words of its speech steps and the files it draws on. Load must come first, as it fills the
 * cast, the subtitles and the recipes that the other methods only read. An unknown recipe or
 * speaker fails on the Data that named it. `use` and `mix` nest steps in steps, so the search for
 * source files calls itself.
 */
#include "bake/sound/RecipeBook.h"

#include "bake/jobs/Job.h"
#include "engine/base/Files.h"

namespace Quorvale::Bake {
namespace {

constexpr const char* kCastFile = "voices/speakers.yaml";
const std::map<std::string, std::string> kSubtitleFiles{{"en", "subtitles/english.yaml"},
                                                        {"hi", "subtitles/hindi.yaml"}};

std::string SourcePath(const std::string& file) { return SourceContentFolder() + "/" + file; }
std::string ParagraphFile(const Data& name) { return "text/" + name.Text() + ".txt"; }

}  // namespace

std::vector<Recipe::Clip> Recipe::Clips() const {
  if (steps.Get("part", false)) return {};
  // An explicit `takes` wins over the number of `lines`. With neither, the count is 0, which still
  // yields one clip, but without a number in its name. Two lines in hi and en make 'greet-1-hi',
  // 'greet-2-hi', 'greet-1-en' and 'greet-2-en'.
  const int takes = steps.Get("takes", static_cast<int>(steps.Optional("lines").Items().size()));
  const auto languages = steps.Get("languages", std::vector<std::string>{""});
  std::vector<Clip> clips;
  for (const std::string& language : languages) {
    for (int take = 0; take < std::max(takes, 1); ++take) {
      clips.push_back({name + (takes > 0 ? "-" + std::to_string(take + 1) : "") +
                           (language.empty() ? "" : "-" + language),
                       steps.Get("language", language), take});
    }
  }
  return clips;
}

RecipeBook RecipeBook::Load() {
  RecipeBook book;
  book.cast_ = Data::Load(SourcePath(kCastFile));
  for (const auto& [language, file] : kSubtitleFiles) {
    book.subtitles_[language] = Data::Load(SourcePath(file))["subtitles"];
  }
  for (const char* folder : {"sounds", "voices"}) {
    for (const std::string& name : RecipeNames(folder)) {
      const std::string file = folder + ("/" + name) + ".yaml";
      if (file == kCastFile) continue;
      const Data page = Data::Load(SourcePath(file));
      for (const Data& entry : page.Entries()) {
        if (entry.Key() == "defaults") continue;
        Recipe recipe{entry.Key(), file, page.Optional("defaults")};
        recipe.steps.Merge(entry);
        // Both folders share one set of names, since `use` finds a recipe by name alone. On a
        // duplicate, emplace keeps the first and reports false.
        if (!book.recipes_.emplace(entry.Key(), std::move(recipe)).second) {
          entry.Fail("there is another recipe of this name");
        }
      }
    }
  }
  return book;
}

const Recipe& RecipeBook::Find(const Data& name) const {
  const auto found = recipes_.find(name.Text());
  if (found == recipes_.end()) name.Fail("there is no recipe '" + name.Text() + "'");
  return found->second;
}

const Data& RecipeBook::Speaker(const Data& name) const {
  const Data* speaker = cast_["speakers"].Find(name.Text());
  if (speaker == nullptr) name.Fail("there is no speaker '" + name.Text() + "'");
  return *speaker;
}

std::string RecipeBook::Words(const Data& step, const std::string& language, int take) const {
  // An empty language fails here too, even for a line that is plain text and the same in both
  // languages.
  if (!subtitles_.contains(language)) step.Fail("speech needs a language, hi or en");
  if (step.Key() == "subtitle") return subtitles_.at(language)[step.Text()].Text();
  if (step.Key() == "read") return ReadFile(SourcePath(ParagraphFile(step)));
  const Data& line = step.Key() == "lines" ? step.Items().at(take) : step;
  return line.IsMap() ? line[language].Text() : line.Text();
}

std::string RecipeBook::Respelled(std::string words) const {
  for (const Data& word : cast_["respellings"].Entries()) {
    // The search goes on behind the replacement, so a respelling that contains its own word, such
    // as 'Ann' to 'Anne', does not repeat for ever. Later entries do see what earlier ones have
    // put in.
    for (std::size_t at = 0; (at = words.find(word.Key(), at)) != std::string::npos;
         at += word.Text().size()) {
      words.replace(at, word.Key().size(), word.Text());
    }
  }
  return words;
}

void RecipeBook::AddSources(const Data& steps, std::set<std::string>& files) const {
  if (steps.Has("by")) files.insert(kCastFile);
  if (const Data* paragraph = steps.Find("read")) files.insert(ParagraphFile(*paragraph));
  if (steps.Has("subtitle")) {
    for (const auto& [language, file] : kSubtitleFiles) files.insert(file);
  }
  if (const Data* used = steps.Find("use")) {
    files.insert(Find(*used).file);
    AddSources(Find(*used).steps, files);
  }
  for (const Data& layer : steps.Optional("mix").Items()) AddSources(layer, files);
}

}  // namespace Quorvale::Bake
