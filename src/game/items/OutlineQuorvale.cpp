/*
 * Writes an outline to the renderers gathered in Awake. Update rebuilds it each frame from the
 * public fields and the pulse's clock, and OnDisable takes it off by writing an empty optional.
 * ShowHideBlinking records only when the pulse began and how wide it gets; Width works out the
 * present value from that.
 */
#include "game/items/OutlineQuorvale.h"

#include <array>

#include "engine/render/ModelRenderer.h"
#include "engine/scene/Description.h"

namespace Quorvale {
namespace {

// A row is picked by the mode's position in the enum, so the two orders must match: OutlineHidden
// is 2 and gets Always and Greater.
struct DepthTests {
  DepthTest mask;
  DepthTest fill;
};

// By mode.
constexpr std::array<DepthTests, 5> kDepthTests{{
    {DepthTest::Always, DepthTest::Always},
    {DepthTest::Always, DepthTest::LessOrEqual},
    {DepthTest::Always, DepthTest::Greater},
    {DepthTest::LessOrEqual, DepthTest::Always},
    {DepthTest::LessOrEqual, DepthTest::Greater},
}};

}  // namespace

QUORVALE_COMPONENT(OutlineQuorvale);

void OutlineQuorvale::Describe(Description<OutlineQuorvale>& type) {
  type.Field("OutlineMode", &OutlineQuorvale::outlineMode);
  type.Field("OutlineColor", &OutlineQuorvale::outline_Color_2);
  type.Field("OutlineWidth", &OutlineQuorvale::outline_Width);
}

void OutlineQuorvale::Awake() { renderers_ = Object().GetAllInChildren<ModelRenderer>(); }

void OutlineQuorvale::OnEnable() { Update(); }

void OutlineQuorvale::Update() {
  const auto [mask, fill] = kDepthTests.at(static_cast<std::size_t>(outlineMode));
  Apply(Outline{outline_Color_2, Width(), mask, fill});
}

void OutlineQuorvale::OnDisable() {
  // An item that is merely put out of sight comes back glowing, as it believes it is.
  if (!Enabled()) blinkState_ = false;
  Apply(std::nullopt);
}

void OutlineQuorvale::ShowHideBlinking(bool isShowBlinking, int thickness) {
  // Asking for the state it is already in changes nothing: the pulse neither restarts nor takes
  // the new thickness.
  if (std::exchange(blinkState_, isShowBlinking) == isShowBlinking) return;
  pulseStart_ = Time::Now();
  pulsePeak_ = static_cast<float>(thickness);
}

float OutlineQuorvale::Width() const {
  if (!blinkState_) return outlineMode == Mode::SilhouetteOnly ? 0 : outline_Width;
  // A second out and a second back.
  const float swell = 1 - std::abs(std::fmod(Time::Now() - pulseStart_, 2.0F) - 1);
  // With a peak of 5 the width is 1 at the start, 3 after half a second, 5 after one second and 1
  // again after two.
  return Lerp(1.0F, pulsePeak_, SmoothStep(swell));
}

void OutlineQuorvale::Apply(const std::optional<Outline>& outline) const {
  for (const Ref<ModelRenderer>& renderer : renderers_) {
    if (renderer) renderer->outline = outline;
  }
}

}  // namespace Quorvale
