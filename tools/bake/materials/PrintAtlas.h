// The one texture that holds every label, poster, paper and stain on the props.
#pragma once

#include <map>
#include <string>

#include "bake/common/Picture.h"
#include "engine/base/Data.h"

namespace Quorvale::Bake {

// In texture coordinates.
struct PrintArea {
  Vec2 min;
  Vec2 max;
};

class PrintAtlas {
 public:
  static PrintAtlas Load();

  // Finds room for a map of print recipes by name. Painting is left until it is asked for.
  explicit PrintAtlas(const Data& recipes);

  PrintArea AreaOf(const Data& name) const;
  Picture Paint() const;

 private:
  struct Slot {
    Data recipe;
    IVec2 corner;
    IVec2 size;
  };

  std::map<std::string, Slot> slots_;
};

}  // namespace Quorvale::Bake
