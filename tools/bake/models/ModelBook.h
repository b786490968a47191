// The recipes of the rigid models, and the making of a model from one. content/models/README.md
// describes their language.
#pragma once

#include <map>

#include "bake/common/Noise.h"
#include "bake/common/Shape.h"
#include "bake/materials/PrintAtlas.h"

namespace Quorvale::Bake {

class ModelBook {
 public:
  ModelBook(Data finishes, PrintAtlas prints);

  // Takes in a map of recipes by name. They may use each other in any order.
  void Add(const Data& recipes);

  ModelData Build(const std::string& name) const;

 private:
  using ShapesByMaterial = std::map<std::string, Shape>;

  struct Work {
    Dice dice;
    float detail;
    int depth = 0;
  };

  ShapesByMaterial Assemble(const Data& parts, const Data* finish, Work& work) const;
  ShapesByMaterial MakePart(const Data& part, const Data* finish, Work& work) const;
  ShapesByMaterial MakeUsed(const Data& part, const Data* finish, Work& work) const;
  ShapesByMaterial MakeDecal(const Data& part, const ShapesByMaterial& onto, const Mat4& place,
                             Work& work) const;
  Shape MakePrint(const Data& part, Work& work) const;
  const Data& FinishOf(const Data& part, const Data* inherited, Work& work) const;

  Data finishes_;
  PrintAtlas prints_;
  std::map<std::string, Data> recipes_;
};

}  // namespace Quorvale::Bake
