/*
 * Gives each surface point of a cell that needs light a texel in one image, and builds the cell's
 * vertices, meshes and clusters to match. Walls get a grid of samples for each chart, props one
 * for each vertex, and the air a grid of probes with six directions. The samples are one row-major
 * array, in which an index is also a texel, so the width that AddShell picks must stand before
 * props are added. Links pair neighbouring samples of one surface or of the probe grid. Triangles
 * gather in batches, which Finish turns into meshes.
 */
#include "bake/light/CellLayout.h"

#include <span>
#include <tuple>
#include <unordered_map>

#include "bake/light/Chart.h"

namespace Quorvale::Bake {
namespace {

constexpr float kTexelsPerMeter = 8;
constexpr float kLongestSideInTexels = 256;  // Outdoor sets make do with coarser light.
constexpr int kLeastWidth = 128;
constexpr float kLongestPropEdge = 0.6F;
// An area; the test below doubles it because a cross product's length is twice the triangle's
// area.
constexpr float kSliverArea = 0.03F;  // Rails and legs are not worth splitting.
constexpr float kProbeSpacing = 1;
constexpr int kMostProbesAlongASide = 32;
constexpr float kFittingRadius = 0.8F;
constexpr std::size_t kClusterTriangles = 64;
constexpr float kNarrowestCluster = 0.25F;
constexpr float kWidestCluster = 1;  // Or a glimpse through a doorway would draw every material.

using Triangle = std::array<std::uint32_t, 3>;

Vertex Midpoint(const Vertex& a, const Vertex& b) {
  return {(a.position + b.position) * 0.5F, Normalized(a.normal + b.normal), (a.uv + b.uv) * 0.5F,
          Rgba8::From((a.color.ToColor() + b.color.ToColor()) * 0.5F)};
}

// Halves large triangles, so that light can vary across a table top.
void SplitLongEdges(MeshData& mesh, float longest) {
  // Keyed by the edge's two vertices in ascending order, so that triangles halving the same edge
  // share one new vertex, and with it one light sample.
  std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> midpoints;
  // `first` moves on only once a triangle is small enough. One that was halved is looked at again,
  // and its other half waits at the end of the list.
  for (std::size_t first = 0; first < mesh.indices.size();) {
    const auto index = [&](int corner) -> auto& { return mesh.indices[first + corner % 3]; };
    const auto edge = [&](int i) {
      return mesh.vertices[index(i + 1)].position - mesh.vertices[index(i)].position;
    };
    const int from = std::ranges::max({0, 1, 2}, {}, [&](int i) { return glm::length(edge(i)); });
    // Each cut halves the area, so even a long thin triangle gets below the limit in the end.
    if (glm::length(edge(from)) <= longest ||
        glm::length(glm::cross(edge(0), edge(1))) < 2 * kSliverArea) {
      first += 3;
      continue;
    }
    const auto [midpoint, isNew] =
        midpoints.try_emplace(std::minmax(index(from), index(from + 1)), mesh.vertices.size());
    if (isNew) {
      mesh.vertices.push_back(Midpoint(mesh.vertices[index(from)], mesh.vertices[index(from + 1)]));
    }
    // Must be taken before the next line overwrites the corner. If ab is the longest edge of abc,
    // with the middle m, this is mbc and the old triangle becomes amc, both wound as before.
    const Triangle half{midpoint->second, index(from + 1), index(from + 2)};
    index(from + 1) = midpoint->second;
    mesh.indices.insert(mesh.indices.end(), half.begin(), half.end());
  }
}

// Fills the layout and the cell within it, in the order in which its public methods stand.
class LayoutBuilder {
 public:
  LayoutBuilder(const UnlitLevel& level, CellLayout& layout)
      : level_(level), layout_(layout), cell_(layout.cell) {}

  // Packs the charts on shelves, tallest first.
  void AddShell(const ModelData& shell, float texelsPerMeter) {
    std::vector<Chart> charts;
    for (const MeshData& mesh : shell.meshes) {
      std::ranges::move(Chart::Cut(mesh, texelsPerMeter), std::back_inserter(charts));
    }
    // Stable, so charts of equal height stay in the order of the meshes.
    std::ranges::stable_sort(charts, std::greater(), [](const Chart& c) { return c.Size().y; });
    layout_.width = kLeastWidth;
    // At least as wide as the widest chart, so that each fits on a shelf.
    for (const Chart& chart : charts) layout_.width = std::max(layout_.width, chart.Size().x);

    // Starts at the right edge, so that the first chart opens a shelf.
    IVec2 corner(layout_.width, 0);
    for (const Chart& chart : charts) {
      if (corner.x + chart.Size().x > layout_.width) {
        // A shelf gets the height of its first chart, and the later ones are no taller. With a
        // width of 128, a chart of 100 by 20 is followed by one of 50 by 12 on a new shelf at row
        // 20.
        corner = {0, SampleCount() / layout_.width};
        layout_.samples.resize(SampleCount() + chart.Size().y * layout_.width);
      }
      AddChartSamples(chart, corner);
      AddChartTriangles(chart, corner);
      corner.x += chart.Size().x;
    }
  }

  // Takes a copy of the mesh, since it is split here.
  void AddProps(MeshData mesh, float longestEdge) {
    SplitLongEdges(mesh, longestEdge);
    const auto firstVertex = static_cast<std::uint32_t>(cell_.vertices.size());
    const int firstSample = SampleCount();
    const bool doubleSided = level_.surfaces.at(mesh.material).doubleSided;
    for (const Vertex& vertex : mesh.vertices) {
      // The texel that the sample pushed below will get: number 130 in a width of 128 is (2, 1).
      // Half a texel is added to hit its centre.
      const IVec2 texel(SampleCount() % layout_.width, SampleCount() / layout_.width);
      cell_.vertices.push_back({vertex, Vec2(texel) + 0.5F});
      layout_.samples.push_back(
          {LightSample::Kind::Prop, vertex.position, vertex.normal, doubleSided});
    }
    for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
      Triangle triangle{};
      for (std::size_t i = 0; i < 3; ++i) {
        triangle[i] = firstVertex + mesh.indices[first + i];
        // Vertices joined by an edge are neighbours, so light can be evened out between them.
        layout_.links.emplace_back(firstSample + mesh.indices[first + i],
                                   firstSample + mesh.indices[first + (i + 1) % 3]);
      }
      AddTriangle(mesh.material, false, triangle);
    }
  }

  void AddProbes() {
    const Vec3 extent = cell_.bounds.Size();
    ProbeGrid& grid = cell_.probes;
    // About one probe a unit, from 1 to 32 along each side. The grid also keeps the index of its
    // first sample.
    grid = {glm::clamp(glm::ivec3(glm::round(extent / kProbeSpacing)), 1, kMostProbesAlongASide),
            SampleCount()};
    for (int i = 0; i < grid.size.x * grid.size.y * grid.size.z; ++i) {
      // x runs fastest: in a grid of 4 by 3 by 2, number 17 is (1, 1, 1), as 1 + 4 + 12 = 17.
      const glm::ivec3 probe =
          glm::ivec3(i, i / grid.size.x, i / grid.size.x / grid.size.y) % grid.size;
      // In the middle of its share of the bounds, not on their edge.
      const Vec3 position = cell_.bounds.min + (Vec3(probe) + 0.5F) / Vec3(grid.size) * extent;
      for (int face = 0; face < 6; ++face) {
        layout_.samples.push_back({LightSample::Kind::Probe, position, kProbeFaces[face]});
        for (int axis = 0; axis < 3; ++axis) {
          glm::ivec3 before = probe;
          // Looks back only, so each pair of neighbours is linked once, for the same face. The
          // samples must be appended in the order that grid.Texel counts in.
          if (--before[axis] < 0) continue;
          layout_.links.emplace_back(grid.Texel(before, face), grid.Texel(probe, face));
        }
      }
    }
  }

  void Finish() {
    // Rounded up to whole rows, so that the samples form a full rectangle: 300 in a width of 128
    // become 384.
    const int rows = (SampleCount() + layout_.width - 1) / layout_.width;
    layout_.samples.resize(static_cast<std::size_t>(rows) * layout_.width);
    for (auto& [key, triangles] : batches_) {
      const auto& [lightmapped, material, circuit] = key;
      AddClusters(cell_.meshes.emplace_back(LevelMesh{material, lightmapped, circuit}), triangles);
    }
  }

 private:
  int SampleCount() const { return static_cast<int>(layout_.samples.size()); }
  const Vec3& Position(std::uint32_t index) const { return cell_.vertices[index].vertex.position; }
  Vec3 Center(const Triangle& t) const {
    return (Position(t[0]) + Position(t[1]) + Position(t[2])) / 3.0F;
  }

  void AddChartSamples(const Chart& chart, const IVec2& corner) {
    const auto points = chart.SurfacePoints();
    const int columns = chart.Size().x;
    const bool doubleSided = level_.surfaces.at(chart.Mesh().material).doubleSided;
    for (int i = 0; i < std::ssize(points); ++i) {
      // Texels that the chart's surface doesn't reach keep the default sample and get no links.
      if (!points[i]) continue;
      const int sample = layout_.SampleAt(corner + IVec2(i % columns, i / columns));
      layout_.samples[sample] = {LightSample::Kind::Shell, points[i]->position, points[i]->normal,
                                 doubleSided};
      // Links go to the left and upper neighbours within the chart. The column test stops the
      // first texel of a row from joining the end of the row before, and charts that merely lie
      // side by side stay apart.
      if (i % columns > 0 && points[i - 1]) layout_.links.emplace_back(sample - 1, sample);
      if (i >= columns && points[i - columns]) {
        layout_.links.emplace_back(sample - layout_.width, sample);
      }
    }
  }

  void AddChartTriangles(const Chart& chart, const IVec2& corner) {
    // From a vertex of the mesh to its copy for this chart. Charts don't share vertices, because
    // each needs its own place in the light texture.
    std::unordered_map<std::uint32_t, std::uint32_t> copies;
    for (std::size_t first = 0; first < chart.Indices().size(); first += 3) {
      Triangle triangle{};
      for (std::size_t i = 0; i < 3; ++i) {
        const auto [copy, isNew] =
            copies.try_emplace(chart.Indices()[first + i], cell_.vertices.size());
        const Vertex& vertex = chart.Mesh().vertices[copy->first];
        if (isNew) {
          cell_.vertices.push_back({vertex, Vec2(corner) + chart.Project(vertex.position) + 0.5F});
        }
        triangle[i] = copy->second;
      }
      AddTriangle(chart.Mesh().material, true, triangle);
    }
  }

  // Only glowing materials are split by circuit, so the triangles of one mesh belong to one
  // circuit.
  void AddTriangle(const std::string& material, bool lightmapped, const Triangle& triangle) {
    const int circuit =
        level_.surfaces.at(material).glows ? CircuitAt(Center(triangle)) : kMainsCircuit;
    batches_[{lightmapped, material, circuit}].push_back(triangle);
  }

  int CircuitAt(const Vec3& position) const {
    int circuit = kMainsCircuit;
    // Starts at the reach of a fitting and shrinks to the nearest lamp so far. With none in reach
    // the surface stays on the mains.
    float nearest = kFittingRadius;
    for (const UnlitLevel::Lamp& lamp : level_.lamps) {
      if (!lamp.fitted || Distance(lamp.position, position) > nearest) continue;
      nearest = Distance(lamp.position, position);
      circuit = lamp.circuit;
    }
    return circuit;
  }

  // Keeps the triangles' order within each half: the vertex cache and layered decals rely on it.
  void AddClusters(LevelMesh& mesh, std::span<Triangle> triangles) {
    // Measured over the centres, as the split below is. If they differ along the axis, both halves
    // get at least one triangle, so the recursion ends.
    Bounds centers;
    for (const Triangle& triangle : triangles) centers.Add(Center(triangle));
    const Vec3 size = centers.Size();
    const int axis = std::ranges::max({0, 1, 2}, {}, [&](int i) { return size[i]; });
    // More than 64 triangles are divided down to 0.25, fewer only down to 1. A cluster can still
    // exceed 64 if its centres lie closer together than that.
    if (size[axis] > (triangles.size() > kClusterTriangles ? kNarrowestCluster : kWidestCluster)) {
      const auto upper = std::stable_partition(
          triangles.begin(), triangles.end(),
          [&](const Triangle& t) { return Center(t)[axis] < centers.Center()[axis]; });
      AddClusters(mesh, {triangles.begin(), upper});
      AddClusters(mesh, {upper, triangles.end()});
      return;
    }
    LevelCluster& cluster = mesh.clusters.emplace_back();
    // Nothing else appends indices while a cluster is filled, so its triangles are one unbroken
    // range.
    cluster.firstIndex = cell_.indices.size();
    cluster.indexCount = triangles.size() * 3;
    for (const Triangle& triangle : triangles) {
      for (const std::uint32_t index : triangle) {
        cell_.indices.push_back(index);
        // Covers the whole triangles, which reach beyond the centres used for splitting.
        cluster.bounds.Add(Position(index));
      }
    }
  }

  const UnlitLevel& level_;
  CellLayout& layout_;
  LevelCell& cell_;
  // Furniture sorts before the walls that it hides.
  std::map<std::tuple<bool, std::string, int>, std::vector<Triangle>> batches_;
};

}  // namespace

CellLayout::CellLayout(const UnlitLevel& level, const UnlitLevel::Cell& source) {
  cell.name = source.name;
  // Set before the builder runs, since the probe grid is laid out over these bounds.
  cell.bounds = source.bounds;
  const Vec3 size = source.bounds.Size();
  // 1 up to an area of 32 by 32. At 64 by 64 it is 0.5, which gives walls 4 texels a metre and
  // lets prop edges grow to 1.2.
  const float detail =
      std::min(1.0F, kLongestSideInTexels / kTexelsPerMeter / std::sqrt(size.x * size.z));
  LayoutBuilder builder(level, *this);
  builder.AddShell(source.shell, kTexelsPerMeter * detail);
  for (const MeshData& mesh : source.props.meshes)
    builder.AddProps(mesh, kLongestPropEdge / detail);
  builder.AddProbes();
  builder.Finish();
}

}  // namespace Quorvale::Bake
