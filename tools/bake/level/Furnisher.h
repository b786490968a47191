// Carries out a room's furnishing file: a list of models, lamps, decals, signs, services and marks.
// content/levels/README.md describes the entries.
#pragma once

#include "bake/level/Cell.h"

namespace Quorvale::Bake {

class Furnisher {
 public:
  Furnisher(const Plan& plan, const Room& room, Cell& cell)
      : plan_(plan), room_(room), cell_(cell) {}

  void Add(const Data& entry);

 private:
  std::vector<Mat4> OnWall(const Data& entry, const Bounds& extent) const;
  std::vector<Mat4> OnFloor(const Data& entry, const Bounds& extent) const;

  void Place(const Data& entry, const ModelData& model, const Mat4& placement);
  void PlaceModel(const ModelData& model, const Mat4& placement);
  void PlaceLamp(const Data& entry, const Mat4& placement);
  void PlaceDecal(const Data& entry, const Mat4& placement);
  void PlaceSign(const Data& entry, const Mat4& placement);
  Data LampSettings(const Data& entry) const;
  ModelData ModelOf(const Data& entry) const;

  const Plan& plan_;
  const Room& room_;
  Cell& cell_;
  int decals_ = 0;
};

}  // namespace Quorvale::Bake
