/*
 * Passes each call on to the current world, so clocks, time scale and random numbers belong to
 * that world and switch along with it.
 */
#include "engine/scene/Time.h"

#include "engine/scene/World.h"

namespace Quorvale {

float Time::Delta(Clock clock) { return World::Current().Reading(clock).delta; }
// Floats coarsen as they grow: past 131072 seconds, neighbouring values are 1/64 s apart.
float Time::Now(Clock clock) { return static_cast<float>(World::Current().Reading(clock).now); }
std::uint64_t Time::Frame() { return World::Current().Frame(); }
float Time::Scale() { return World::Current().timeScale; }
void Time::SetScale(float scale) { World::Current().timeScale = scale; }

float Random::Value() { return World::Current().random.Value(); }
float Random::Range(float low, float high) { return World::Current().random.Range(low, high); }
int Random::Range(int low, int high) { return World::Current().random.Range(low, high); }

}  // namespace Quorvale
