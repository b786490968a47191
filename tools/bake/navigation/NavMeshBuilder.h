// Finds the floor that a person can walk on in a level's collision model.
#pragma once

#include "bake/navigation/NavigationRecipe.h"
#include "engine/assets/ModelData.h"
#include "engine/navigation/NavMeshData.h"

namespace Quorvale::Bake {

// Takes both the model's triangles and its collision boxes. Throws if there is no such floor.
NavMeshData BuildNavMesh(const ModelData& collision, const NavigationRecipe& recipe);

}  // namespace Quorvale::Bake
