/*
 * Works out where a walker's feet, hips and arms are at a phase of the cycle, where 0 is the
 * moment a foot lands. Foot uses Planted while the foot bears weight and blends between Planted's
 * two ends while it swings, so that the path does not jump. Offsets are relative to the moving
 * body, which is why a standing foot slides backward.
 */
#include "bake/figures/motion/Gait.h"

namespace Quorvale::Bake {
namespace {

float Wave(float phase) { return std::cos(2 * kPi * phase); }

}  // namespace

Gait::Gait(const Data& recipe, float period)
    : speed(recipe["speed"].As<float>()),
      stride(speed * period),
      stance(recipe.Get("stance", 0.6F)),
      lift(recipe.Get("lift", 0.06F)),
      roll(recipe.Get("roll", 40.0F)),
      bob(recipe.Get("bob", 0.02F)),
      sway(recipe.Get("sway", 0.02F)),
      twist(recipe.Get("twist", 6.0F)),
      swing(recipe.Get("swing", 0.2F)),
      limp(recipe.Get("limp", 0.0F)) {
  recipe.AllowOnly({"speed", "stance", "lift", "roll", "bob", "sway", "twist", "swing", "limp"});
}

Gait::Footfall Gait::Planted(float share, const Vec3& toBall) const {
  constexpr float kLandsAhead = 0.44F;
  const float heelRise = InverseLerp(0.5F, 1, share);
  // With a roll of 40 the foot lands at -14 degrees, on its heel, and leaves at 40, on its ball.
  const float pitch = roll * (heelRise * heelRise - 0.35F * SmoothStep(1 - share / 0.22F));
  const Vec3 pivot = pitch > 0 ? toBall : Vec3(0, 1.4F * toBall.y, -0.3F * toBall.z);
  const Vec3 onGround = kForward * stride * stance * (kLandsAhead - share);
  // Adding the pivot and taking away the turned pivot holds that point still while the ankle
  // swings round it.
  return {onGround + pivot - Euler(pitch, 0, 0) * pivot, pitch, std::max(pitch, 0.0F)};
}

Gait::Footfall Gait::Foot(float phase, const Vec3& toBall) const {
  phase = glm::fract(phase);
  if (phase < stance) return Planted(phase / stance, toBall);

  const float t = (phase - stance) / (1 - stance);
  const Footfall leaving = Planted(1, toBall);
  const Footfall landing = Planted(0, toBall);
  // The foot leaves and meets the ground still moving backward, with it.
  const float trail = 0.5F * stride * (1 - stance) * t * (1 - t) * (2 * t - 1);
  // The power brings the highest point forward, to a t of about 0.4.
  const float height = lift * std::sin(kPi * std::pow(t, 0.75F) * 0.999F);
  return {Lerp(leaving.offset, landing.offset, SmoothStep(t)) + Vec3(0, height, trail),
          Lerp(leaving.pitch, landing.pitch, SmoothStep(t)),
          leaving.toeBend * SmoothStep(1 - 3 * t)};
}

Vec3 Gait::HipsOffset(float phase) const {
  const float sinceMidStance = phase - stance / 2;
  // A walker vaults over the standing leg; a runner sinks onto it.
  const float rise = (stance < 0.5F ? -bob : bob) * Wave(2 * sinceMidStance);
  return {sway * Wave(sinceMidStance), rise - limp * (1 - Wave(sinceMidStance + 0.1F)) / 2, 0};
}

Vec3 Gait::HipsTurn(float phase) const {
  return {0, -twist * Wave(phase), (0.4F * twist + 90 * limp) * Wave(phase - stance / 2)};
}

Vec3 Gait::ArmSwing(float phase) const {
  // Negative, so that the arm is back while the foot of its own side is ahead.
  const float forward = -swing * Wave(phase - 0.06F);
  return {0, forward * forward, forward};
}

}  // namespace Quorvale::Bake
