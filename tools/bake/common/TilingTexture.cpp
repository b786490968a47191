/*
 * Samples the surface function once per texel into two pictures, one of color and one holding
 * height with roughness in its alpha, then saves the color and the normal map derived from the
 * heights.
 */
#include "bake/common/TilingTexture.h"

#include "bake/common/Picture.h"
#include "bake/jobs/Job.h"

namespace Quorvale::Bake {

void BakeTilingTexture(const std::string& name, int side, Texel (*surface)(Vec2 uv),
                       const Output& output) {
  Picture albedo(side, side);
  Picture relief(side, side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      // Half a texel moves each sample to a texel's center: with a side of 4, x runs from 0.125 to
      // 0.875.
      const Texel texel = surface((Vec2(x, y) + 0.5F) / albedo.Size());
      albedo.At(x, y) = Color(texel.color, 1);
      relief.At(x, y) = Color(Vec3(texel.height), texel.roughness);
    }
  }
  albedo.Save(output.Path("textures/" + name + ".jpg"));
  relief.NormalMap(1).Save(output.Path("textures/" + name + "-normal.png"));
}

}  // namespace Quorvale::Bake
