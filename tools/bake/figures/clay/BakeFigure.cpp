/*
 * Turns a sculpted figure into the files the engine loads. The figure is unwrapped once, and the
 * same charts supply the model's vertices and are then painted, which keeps texture coordinates
 * and texture in agreement. Append adds each chart to the ordinary or the glowing mesh and binds
 * its points to the skeleton. Sculpting is in centimeters, the model in meters.
 */
#include "bake/figures/clay/BakeFigure.h"

#include <numeric>

#include "bake/figures/clay/Textures.h"
#include "engine/assets/ModelData.h"
#include "engine/base/Files.h"

namespace Quorvale::Bake {
namespace {

constexpr float kMetersPerCentimeter = 0.01F;

// Keeps the four largest weights and rescales them to bytes that add up to exactly 255. The others
// are rounded down and the strongest takes the remainder: 0.5, 0.25 and 0.25 become 129, 63 and
// 63. There must be at least one weight above zero, and joint numbers must fit in a byte.
SkinWeights StrongestFour(const Weights& weights) {
  std::vector<std::uint8_t> order(weights.size());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::stable_sort(order, std::greater{},
                           [&](std::uint8_t joint) { return weights[joint]; });
  order.resize(std::min<size_t>(order.size(), 4));

  float total = 0;
  for (const std::uint8_t joint : order) total += weights[joint];
  SkinWeights skin{.joints = {order[0]}, .weights = {255}};
  for (size_t i = 1; i < order.size(); ++i) {
    skin.joints[i] = order[i];
    skin.weights[i] = static_cast<std::uint8_t>(255 * weights[order[i]] / total);
    skin.weights[0] -= skin.weights[i];
  }
  return skin;
}

void Append(MeshData& mesh, const AtlasChart& chart, const Figure& figure) {
  // Taken before any vertex is added, because a chart numbers its points from 0 and its indices
  // must be shifted past the vertices already there.
  const auto first = static_cast<uint32_t>(mesh.vertices.size());
  for (const uint32_t index : chart.surface.indices) mesh.indices.push_back(first + index);
  const Binding& binding = chart.piece->binding;
  for (size_t i = 0; i < chart.texels.size(); ++i) {
    const Vec3 point = chart.surface.points[i];
    mesh.vertices.push_back({point * kMetersPerCentimeter,
                             chart.surface.normals[i],
                             chart.texels[i] / static_cast<float>(figure.textureSize),
                             {}});
    // A figure without bones gets no skin at all; otherwise there is one entry per vertex, in the
    // same order.
    if (figure.skeleton.Bones().empty()) continue;
    // A piece's own binding takes precedence over the nearest bones. Both get the point in
    // centimeters, as the skeleton is.
    mesh.skin.push_back(
        StrongestFour(binding ? binding(figure.skeleton, point) : figure.skeleton.Near(point)));
  }
}

}  // namespace

void BakeFigure(const Figure& figure, const std::string& name, const Output& output) {
  const std::vector<AtlasChart> charts = Unwrap(figure);

  ModelData model;
  model.meshes.resize(2);
  model.meshes[0].material = name;
  model.meshes[1].material = name + "-glow";
  for (const AtlasChart& chart : charts)
    Append(model.meshes[chart.piece->glows ? 1 : 0], chart, figure);
  // Has to wait until the charts are in, since the loop above picks the meshes by position.
  std::erase_if(model.meshes, [](const MeshData& mesh) { return mesh.indices.empty(); });
  const std::vector<Skeleton::Bone>& bones = figure.skeleton.Bones();
  for (const Skeleton::Bone& bone : bones) {
    // Bones hold positions in the figure, joints offsets from their parent. With no joint rotated,
    // subtracting is enough: heads at heights 90 and 100 give an offset of 0.1 m.
    const Vec3 offset = bone.parent < 0 ? bone.head : bone.head - bones[bone.parent].head;
    model.joints.push_back({bone.name, bone.parent, offset * kMetersPerCentimeter, Quat()});
  }
  model.Save(output.Path("models/" + name + ".model"));

  const FigureTextures textures = PaintCharts(figure, charts);
  // JPEG has no alpha channel, which cutouts need.
  textures.albedo.Save(output.Path("textures/" + name + (figure.hasCutouts ? ".png" : ".jpg")), 94);
  textures.normal.Save(output.Path("textures/" + name + "-normal.png"));
  WriteFile(output.Path("materials/" + name + ".yaml"),
            "{albedo: " + name + ", normal: " + name +
                "-normal, roughness: 1, doubleSided: true, blend: " +
                (figure.hasCutouts ? "cutout" : "opaque") + "}\n");
  WriteFile(output.Path("materials/" + name + "-glow.yaml"),
            "{albedo: " + name + ", unlit: true}\n");
}

}  // namespace Quorvale::Bake
