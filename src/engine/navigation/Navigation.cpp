/*
 * Brings together the mesh and the agents, which enter themselves here from their Awake, and moves
 * the agents once in each Navigation phase.
 */
#include "engine/navigation/Navigation.h"

#include "engine/navigation/NavAgent.h"
#include "engine/scene/Description.h"

namespace Quorvale {

QUORVALE_COMPONENT(NavMeshSurface);

void NavMeshSurface::Describe(Description<NavMeshSurface>& type) {
  type.Field("mesh", &NavMeshSurface::mesh).Required();
}

void NavMeshSurface::Awake() { Service<Navigation>().surface_ = this; }

std::optional<Vec3> Navigation::Sample(const Vec3& point, float maxDistance, AreaMask mask) const {
  return surface_ ? surface_->mesh->Sample(point, maxDistance, mask) : std::nullopt;
}

void Navigation::Run(Phase phase) {
  // Advance divides by the time step, so a frame without time must not reach it.
  if (phase != Phase::Navigation || Time::Delta() <= 0) return;
  // Agents that are gone leave the list before the loop calls through it.
  std::erase_if(agents_, [](const Ref<NavAgent>& agent) { return !agent; });
  for (const Ref<NavAgent>& agent : agents_) agent->Advance(Time::Delta());
}

}  // namespace Quorvale
