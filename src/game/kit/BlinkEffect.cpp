/*
 * Puts out a highlight's light and keeps its settings; nothing here animates the colours.
 */
#include "game/kit/BlinkEffect.h"

#include "engine/render/ModelRenderer.h"
#include "engine/scene/Description.h"
#include "game/frontend/ConsoleX.h"

namespace Quorvale {

QUORVALE_COMPONENT(BlinkEffect);

void BlinkEffect::Describe(Description<BlinkEffect>& type) {
  type.Field("startColor", &BlinkEffect::startColor);
  type.Field("endColor", &BlinkEffect::endColor);
  type.Field("speed", &BlinkEffect::speed);
  type.Operation("Disable", &BlinkEffect::Disable);
  type.Operation("SetState", &BlinkEffect::SetState);
}

void BlinkEffect::SetState(bool state) {
  if (auto* renderer = Object().GetInChildren<ModelRenderer>()) {
    renderer->emission = Color(0);
  } else {
    ConsoleX::D->Log("Error(" + Object().name + "):there is no model to light");
  }
  // Recorded even when no model was found, so ActiveState tells what was asked for, not what is
  // lit.
  ActiveState = state;
}

}  // namespace Quorvale
