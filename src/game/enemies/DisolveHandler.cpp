/*
 * Moves one dissolve amount in timed steps and writes it to the renderers gathered in Awake.
 */
#include "game/enemies/DisolveHandler.h"

#include "engine/render/ModelRenderer.h"
#include "engine/scene/Description.h"

namespace Quorvale {

QUORVALE_COMPONENT(DisolveHandler);

void DisolveHandler::Describe(Description<DisolveHandler>& type) {
  type.Field("dissolveRate", &DisolveHandler::dissolveRate);
  type.Field("refreshRate", &DisolveHandler::refreshRate);
  type.Operation("SetBodyParts", &DisolveHandler::SetBodyParts);
}

void DisolveHandler::Awake() {
  childRenderers_ = Object().GetAllInChildren<ModelRenderer>();
  // Parts that are inactive now stay out of every later fade, even if they are activated
  // afterwards.
  std::erase_if(childRenderers_,
                [](const Ref<ModelRenderer>& renderer) { return !renderer->Object().Active(); });
}

Routine DisolveHandler::FadeTo(float target) {
  // The first renderer speaks for all, since they are always set together.
  float amount = childRenderers_.empty() ? 0 : childRenderers_.front()->dissolve;
  // MoveTowards stops exactly on the target, so the comparison ends the loop, provided
  // dissolveRate is above zero. By default a full fade takes about 80 steps of 0.025 seconds, or
  // two seconds.
  while (amount != target) {
    amount = MoveTowards(amount, target, dissolveRate);
    for (const Ref<ModelRenderer>& renderer : childRenderers_) renderer->dissolve = Clamp01(amount);
    co_await GameSeconds(refreshRate);
  }
  isFullyDissolved_ = target == 1;
}

}  // namespace Quorvale
