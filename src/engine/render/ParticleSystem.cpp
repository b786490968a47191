/*
 * Emits particles and moves them in world space. Play starts the steady emission and sends out the
 * burst; LateUpdate ages and moves what is in the air, removes the dead, then emits what the rate
 * owes. The bounds are rebuilt in the same pass.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/scene/Description.h"
#include "engine/scene/Time.h"

namespace Quorvale {
namespace {

constexpr float kVariation = 0.25F;  // Of each particle's speed and lifetime.

}  // namespace

QUORVALE_COMPONENT(ParticleSystem);

void ParticleSystem::Describe(Description<ParticleSystem>& type) {
  type.Field("rate", &ParticleSystem::rate);
  type.Field("burst", &ParticleSystem::burst);
  type.Field("looping", &ParticleSystem::looping);
  type.Field("duration", &ParticleSystem::duration);
  type.Field("playOnAwake", &ParticleSystem::playOnAwake);
  type.Field("box", &ParticleSystem::box);
  type.Field("spread", &ParticleSystem::spread);
  type.Field("speed", &ParticleSystem::speed);
  type.Field("gravity", &ParticleSystem::gravity);
  type.Field("lifetime", &ParticleSystem::lifetime);
  type.Field("size", &ParticleSystem::size);
  type.Field("growth", &ParticleSystem::growth);
  type.Field("stretch", &ParticleSystem::stretch);
  type.Field("color", &ParticleSystem::color);
  type.Field("endColor", &ParticleSystem::endColor);
  type.Field("additive", &ParticleSystem::additive);
  type.Operation("Play", &ParticleSystem::Play);
  type.Operation("Stop", &ParticleSystem::Stop);
}

void ParticleSystem::OnEnable() {
  Listed::OnEnable();
  // The seed is the number of enabled systems, not the time.
  random_ = RandomSource(AllEnabled().size());
  if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
  Listed::OnDisable();
  Stop();
  particles_.clear();
}

void ParticleSystem::Play() {
  // A system with a burst alone does not count as emitting, so IsPlaying ends with its last
  // particle.
  emitting_ = rate > 0;
  elapsed_ = 0;
  for (int i = 0; i < burst; ++i) Emit();
}

void ParticleSystem::LateUpdate() {
  const float delta = Time::Delta();
  bounds_ = {};
  for (Particle& particle : particles_) {
    // Age is a fraction of the lifetime: 0.1 s of a 2 s life adds 0.05.
    particle.age += delta / particle.lifetime;
    particle.velocity.y -= gravity * delta;
    particle.position += particle.velocity * delta;
    bounds_.Add(Bounds::Around(particle.position, Vec3(SizeOf(particle))));
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= 1; });
  if (!emitting_) return;
  // The fraction left over is carried on. At 90 a second and 1/60 s a frame, 1.5 are owed: one
  // goes out now, and two in the next frame.
  for (owed_ += rate * delta; owed_ >= 1; --owed_) Emit();
  elapsed_ += delta;
  emitting_ = looping || elapsed_ < duration;
}

void ParticleSystem::Emit() {
  const auto varied = [&](float value) {
    return value * random_.Range(1 - kVariation, 1 + kVariation);
  };
  Vec3 offset;
  for (int axis = 0; axis < 3; ++axis) offset[axis] = (random_.Value() - 0.5F) * box[axis];
  const Quat around = AngleAxis(random_.Range(0.0F, 360.0F), kForward);
  // The square root spreads directions evenly over the cone's disc instead of crowding them at the
  // middle. With a spread of 60, a value of 0.25 tilts by 15 degrees.
  const Vec3 direction = around * Euler(spread / 2 * std::sqrt(random_.Value()), 0, 0) * kForward;
  particles_.push_back({Object().ToWorld(offset), Object().Rotation() * direction * varied(speed),
                        0, varied(lifetime)});
  // A burst from Play comes outside LateUpdate's pass, so the bounds must grow here too.
  bounds_.Add(particles_.back().position);
}

}  // namespace Quorvale
