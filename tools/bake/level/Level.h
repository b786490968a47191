// A level built from its plan and furnishing files, and the files that the game and the other
// bakers read it from.
#pragma once

#include "bake/level/Cell.h"

namespace Quorvale::Bake {

class Output;

class Level {
 public:
  explicit Level(Plan plan);

  // Writes the cells' models, the collision model, the description for the light bake
  // (levels/NAME.yaml) and the scene of marks (scenes/levels/NAME-marks.yaml).
  void Save(const Output& output) const;

 private:
  void BuildCell(int roomIndex);
  void DressDoorway(const Opening& door);
  std::string CellModel(const Room& room, std::string_view part) const;
  std::string Description() const;
  std::string MarksScene() const;

  Plan plan_;
  Batch openDoors_;          // Where the leaves stand when open, for walkers to keep clear of.
  std::vector<Cell> cells_;  // One for each room of the plan.
};

}  // namespace Quorvale::Bake
