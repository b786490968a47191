/*
 * Swings the object along a fixed diagonal through startingPos, on a sine wave that shrinks each
 * frame. Shake only sets the size of the swing, and Update does the rest until it reaches zero.
 */
#include "game/kit/ShakableObject.h"

#include "engine/scene/Description.h"
#include "game/kit/CoinToss.h"

namespace Quorvale {
namespace {

constexpr float kAmplitude = 0.1F;
constexpr float kKeptEachFrame = 0.975F;
constexpr float kInvisible = 1e-5F;
constexpr Vec3 kDirection{1, 0.5F, 1};

}  // namespace

QUORVALE_COMPONENT(ShakableObject);

void ShakableObject::Describe(Description<ShakableObject>& type) {
  type.Field("speed", &ShakableObject::speed);
  type.Operation("Shake", &ShakableObject::Shake);
}

void ShakableObject::Update() {
  if (amount == 0) return;
  Object().SetPosition(startingPos + kDirection * (std::sin(Time::Now() * speed) * amount));
  // Falling from 0.1 to below 0.00001 takes about 364 frames, some six seconds at 60 a second.
  amount = std::abs(amount) < kInvisible ? 0 : amount * kKeptEachFrame;
}

void ShakableObject::Shake() { amount = CoinToss() ? kAmplitude : -kAmplitude; }

}  // namespace Quorvale
