// Sparks, flames, drips and rain: soft discs or streaks, sent out along the object's +Z and moving
// in world space from then on.
#pragma once

#include <span>

#include "engine/base/RandomSource.h"
#include "engine/render/Listed.h"

namespace Quorvale {

class ParticleSystem : public Listed<ParticleSystem> {
 public:
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    float age = 0;  // From 0 to 1.
    float lifetime = 1;
  };

  float rate = 0;  // A second.
  int burst = 0;   // At once, on Play.
  bool looping = true;
  float duration = 1;  // Of the steady emission, unless it loops.
  bool playOnAwake = false;
  Vec3 box{0};       // The size of the space they start in.
  float spread = 0;  // The whole cone, in degrees.
  float speed = 1;
  float gravity = 0;  // m/s², downward.
  float lifetime = 1;
  float size = 0.1F;
  float growth = 1;   // The size at the end, as a multiple.
  float stretch = 0;  // Makes streaks as long as the way they travel in twice this time.
  Color color{1};
  Color endColor{1, 1, 1, 0};
  bool additive = false;

  static void Describe(Description<ParticleSystem>& type);
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  void Play();
  void Stop() { emitting_ = false; }  // Those in the air live out their time.
  bool IsPlaying() const { return emitting_ || !particles_.empty(); }

  std::span<const Particle> Particles() const { return particles_; }
  Color ColorOf(const Particle& particle) const { return Lerp(color, endColor, particle.age); }
  float SizeOf(const Particle& particle) const { return size * Lerp(1.0F, growth, particle.age); }
  const Bounds& WorldBounds() const { return bounds_; }

 private:
  void Emit();

  std::vector<Particle> particles_;
  Bounds bounds_;
  RandomSource random_;  // Its own, so that effects do not change how a seeded game plays.
  bool emitting_ = false;
  float elapsed_ = 0;
  float owed_ = 0;
};

}  // namespace Quorvale
