// All the sound recipes of content/sounds and content/voices, and the clips that each one yields.
// docs/sound.md describes how they are written.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Data.h"

namespace Quorvale::Bake {

struct Recipe {
  std::string name;
  std::string file;  // Below content/.
  Data steps;        // With the defaults of its file.

  struct Clip {
    std::string name;
    std::string language;  // "hi", "en" or empty.
    int take = 0;
  };
  std::vector<Clip> Clips() const;
};

class RecipeBook {
 public:
  static RecipeBook Load();

  const std::map<std::string, Recipe>& Recipes() const { return recipes_; }
  const Recipe& Find(const Data& name) const;
  const Data& Speaker(const Data& name) const;

  // The words of a `say`, `lines`, `subtitle` or `read` step.
  std::string Words(const Data& step, const std::string& language, int take) const;
  // As an English voice must be given them.
  std::string Respelled(std::string words) const;

  // Adds the files below content/ that these steps draw on.
  void AddSources(const Data& steps, std::set<std::string>& files) const;

 private:
  std::map<std::string, Recipe> recipes_;
  Data cast_;
  std::map<std::string, Data> subtitles_;  // By language.
};

}  // namespace Quorvale::Bake
