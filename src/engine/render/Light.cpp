/*
 * Registers the fields of a light under the names by which a scene sets them.
 */
#include "engine/render/Light.h"

#include "engine/scene/Description.h"

namespace Quorvale {

QUORVALE_COMPONENT(Light);

void Light::Describe(Description<Light>& description) {
  description.Field("type", &Light::type);
  description.Field("color", &Light::color);
  description.Field("intensity", &Light::intensity);
  description.Field("range", &Light::range);
  description.Field("spotAngle", &Light::spotAngle);
  description.Field("shadows", &Light::shadows);
  // For a baked light this must match the name of one of the level's circuits, which LevelRenderer
  // looks up at Start.
  description.Field("circuit", &Light::circuit);
}

}  // namespace Quorvale
