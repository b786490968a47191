#include "engine/animation/TwoBoneIk.h"

namespace Quorvale {

TwoBones TwoBones::Reaching(const Vec3& target, const Vec3& bend) const {
  // Never quite straight nor quite folded, so the limb keeps a plane to bend in.
  constexpr float kSlack = 0.001F;
  const float upper = Distance(root, middle);
  const float lower = Distance(middle, end);
  const Vec3 ahead = Normalized(target - root);
  if (ahead == Vec3(0)) return *this;

  const float reach = std::min(std::max(Distance(root, target), std::abs(upper - lower) + kSlack),
                               upper + lower - kSlack);
  const float along = (upper * upper - lower * lower + reach * reach) / (2 * reach);
  const float aside = std::sqrt(std::max(upper * upper - along * along, 0.0F));
  const Vec3 outward = Normalized(bend - ahead * glm::dot(bend, ahead));
  return {root, root + ahead * along + outward * aside, root + ahead * reach};
}

}  // namespace Quorvale
