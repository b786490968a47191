/*
 * Plays one shot and photographs it. The constructor builds the set, and Take moves the world
 * forward to the time asked for and captures the camera's view. Before a step, Direct reads the
 * shot's curves at the new time to place the camera, actors and lights, and gives the cues that
 * are due. The clock and the count of cues given carry over between calls, so time cannot be wound
 * back.
 */
#include "bake/films/Shot.h"

#include <utility>

#include "bake/common/Noise.h"
#include "engine/animation/Curve.h"
#include "engine/render/Camera.h"
#include "engine/render/LevelRenderer.h"
#include "engine/render/PostVolume.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/TypeInfo.h"
#include "engine/scene/World.h"

namespace Quorvale::Bake {

float ValueAt(const Data& shot, std::string_view key, float time, float fallback) {
  return shot.Has(key) ? Curve(shot[key]).At(time).x : fallback;
}

// Keeps references to both arguments, so they must outlive the shot. With no camera it returns
// before building anything, and Take checks the empty camera_ before touching the level.
Shot::Shot(World& world, const Data& shot) : world_(world), shot_(shot) {
  shot.AllowOnly({"until", "level", "profile", "camera", "aim", "roll", "lens", "handheld", "torch",
                  "circuits", "cast", "moves", "cues", "exposure", "blur", "titles", "burn"});
  if (!shot.Has("camera")) return;
  world.LoadSceneNow("Film set", shot.Optional("cast"));
  level_ = &CreateObject("Level").Add<LevelRenderer>();
  level_->SetLevel(LevelData::Load(shot["level"].Text()));
  SceneObject& camera = Instantiate(*LoadAsset<Prefab>("films/camera"));
  camera.Add<PostVolume>().profile = LoadAsset<PostProfile>(shot["profile"].Text());
  camera.FindChild("Torch")->SetActive(shot.Get("torch", false));
  camera_ = camera.Get<Camera>();
  // Sets the opening poses and gives cues due at time 0, then steps by nothing before the first
  // picture.
  Direct();
  world.Step(0);
}

Bitmap Shot::Take(float time, IVec2 size) {
  constexpr float kLongestStep = 1.0F / 15;
  if (!camera_) return {size.x, size.y, {0, 0, 0}};
  while (time_ < time) {
    // Long gaps are split: 0.1 s becomes steps of about 0.067 and 0.033. The min lands exactly on
    // the time asked for, which ends the loop.
    const float before = std::exchange(time_, std::min(time, time_ + kLongestStep));
    Direct();
    world_.Step(time_ - before);
  }
  return Service<Renderer>().Capture(*camera_, size.x, size.y);
}

void Shot::Direct() {
  PlaceCamera();
  SceneObject* stage = &level_->Object();
  for (const Data& move : shot_.Optional("moves").Entries()) {
    // The first three numbers are the place, the fourth the turn about the vertical axis.
    const Vec4 pose = Curve(move, Easing::Linear).At(time_);
    FindNearest(*stage, move.Key()).SetPose(pose, Euler(0, pose.w, 0));
  }
  for (const Data& circuit : shot_.Optional("circuits").Entries()) {
    const int index = level_->Geometry().FindCircuit(circuit.Key());
    if (index < 0) circuit.Fail("the level has no such circuit");
    level_->Baked().SetBrightness(index, Curve(circuit).At(time_).x);
  }
  const std::vector<Data>& cues = shot_.Optional("cues").Items();
  // Stops at the first cue still to come, so cues must be listed by rising time; one out of order
  // waits for those before it. The kept index gives a cue once.
  for (; cuesGiven_ < cues.size() && cues[cuesGiven_]["time"].As<float>() <= time_; ++cuesGiven_) {
    ReadBinding(cues[cuesGiven_], stage).call(0);
  }
}

void Shot::PlaceCamera() const {
  constexpr float kUsualLens = 50;
  constexpr float kSwayHertz = 1.1F;
  constexpr float kBobMetres = 0.015F;  // For each degree of sway.
  const auto sway = [&](int axis) { return Fbm(Vec3(time_ * kSwayHertz, 0, 0), 2, axis) - 0.5F; };
  const Vec3 shake = 2 * ValueAt(shot_, "handheld", time_) * Vec3(sway(1), sway(2), sway(3) / 2);
  const Vec3 place = Curve(shot_["camera"]).At(time_);
  const Vec3 aim = Curve(shot_["aim"]).At(time_);
  camera_->fieldOfView = ValueAt(shot_, "lens", time_, kUsualLens);
  // The bob uses the same sway as the tilt, so the two move together: one degree lifts the camera
  // 1.5 cm.
  camera_->Object().SetPose(
      place + kUp * shake.x * kBobMetres,
      LookRotation(aim - place) * Euler(shake + kForward * ValueAt(shot_, "roll", time_)));
}

}  // namespace Quorvale::Bake
