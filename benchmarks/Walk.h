// The benchmark's route: round both floors from the checkpoint, with the torch lit and the Doctor
// about. The player is carried along it, so every run sees the same things.
#pragma once

#include <vector>

#include "support/Harness.h"

namespace Quorvale {

class Door;

class Walk {
 public:
  // Before the play scene loads.
  static void StoreCheckpoint();

  explicit Walk(Harness& harness);

  // Sets up the next frame; false at the end of the route, where the player is let go.
  bool Advance();

 private:
  Harness& harness_;
  std::vector<Ref<Door>> shutDoors_;
  std::vector<Vec3> corners_;
  std::size_t next_ = 0;
  Vec3 position_;
};

}  // namespace Quorvale
