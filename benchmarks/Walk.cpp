/*
 * Moves the player along a fixed line of corners, one frame's distance at a time, while feeding a
 * held W key and the mouse movement that turns the view the same way. The constructor joins the
 * navigation paths between the named marks into one list, which Advance then works through,
 * opening the doors that come within reach. StoreCheckpoint must run before the play scene loads,
 * the constructor after it, and Advance before each step of the harness.
 */
#include "benchmarks/Walk.h"

#include "engine/base/Data.h"
#include "engine/navigation/Navigation.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "game/core/QuorvaleGameEvents.h"
#include "game/enemies/DoctorStateManager.h"
#include "game/level/Door.h"
#include "game/player/FlashLightScript.h"
#include "game/player/HeroPlayerScript.h"
#include "game/story/SavedProgress.h"

namespace Quorvale {
namespace {

constexpr std::array kRoute{"Checkpoint spot",       "North-west corridor centre",
                            "First ward centre",     "South-west corridor centre",
                            "Reception centre",      "Hall centre",
                            "Operation room centre", "Upper east corridor centre",
                            "Upper hall centre",     "Children's ward centre",
                            "Men's ward centre",     "Bath room centre"};

// Units a second: at a frame time of 1/30 the player is moved by about 0.133 in each frame.
constexpr float kSpeed = 4;
constexpr float kDoorReach = 4;
constexpr float kMouseCountsForDegree = 1;  // An eighth of the turn that is left, in each frame.

}  // namespace

void Walk::StoreCheckpoint() {
  Service<Preferences>().SetString(SavedProgress::kCheckpointKey, "CheckPoint_1");
  Service<Preferences>().SetString("NeedToShowInstructions", "no");
}

Walk::Walk(Harness& harness)
    : harness_(harness), shutDoors_(harness.world.Root().GetAllInChildren<Door>()) {
  const auto mark = [&](std::size_t i) {
    return FindNearest(harness.world.Root(), kRoute[i], "Mark").Position();
  };
  for (std::size_t i = 1; i < kRoute.size(); ++i) {
    const NavPath path = Service<Navigation>().Mesh()->FindPath(mark(i - 1), mark(i));
    if (path.corners.empty()) throw ContentError(fmt::format("there is no way to '{}'", kRoute[i]));
    corners_.insert(corners_.end(), path.corners.begin(), path.corners.end());
  }
  position_ = corners_.front();

  FlashLightScript::Instance->FlashLight_Decision(true);
  QuorvaleGameEvents::onDoctorTrigger.Raise();
  harness.Step();
  DoctorStateManager::instance->isPlayerHidden = true;  // Or he would end the walk.
  harness.input.FeedKey(Key::W, true);
}

bool Walk::Advance() {
  if (DoctorStateManager::instance->isPlayerDead) throw std::runtime_error("the walker was caught");
  // The comparison is exact, so it relies on MoveTowards landing on the corner itself. At most one
  // corner is passed in a call.
  if (position_ == corners_[next_] && ++next_ == corners_.size()) {
    harness_.input.FeedKey(Key::W, false);  // Or the player would walk on into the next scene.
    return false;
  }
  // Taken before the move, which may end on the corner and leave no direction to look in.
  const Vec3 ahead = Flattened(corners_[next_] - position_);
  position_ = MoveTowards(position_, corners_[next_], kSpeed * harness_.Settings().frameTime);
  HeroPlayerScript::Instance->Object().SetPosition(position_);

  // The heading is measured from +z towards +x, so a way ahead of (1, 0, 0) asks for a yaw of 90
  // degrees.
  const float yaw = EulerAngles(Camera::Active()->Object().Rotation()).y;
  const float turn = DeltaAngle(yaw, glm::degrees(std::atan2(ahead.x, ahead.z)));
  harness_.input.FeedMouseMove({}, {turn * kMouseCountsForDegree, 0});

  // A door leaves the list once it has been told to open, so it is not told again on a later pass.
  std::erase_if(shutDoors_, [&](const Ref<Door>& door) {
    const bool near = Distance(door->Object().Position(), position_ + kUp) < kDoorReach;
    if (near) door->SetDoorState(true);
    return near;
  });
  return true;
}

}  // namespace Quorvale
