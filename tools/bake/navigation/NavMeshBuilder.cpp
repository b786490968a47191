/*
 * Turns collision geometry into a packed Detour tile by way of Recast. Triangles and boxes become
 * a voxel field, whose walkable cells are filtered, shrunk by the walker's radius, marked with
 * area masks and traced into polygons. A flood fill from the recipe's seeds then gives flags to
 * the polygons that can be reached, and the packed tile carries those flags. The steps pass their
 * results on and must keep their order; a step that reports failure ends the bake with a
 * ContentError.
 */
#include "bake/navigation/NavMeshBuilder.h"

#include <memory>

#include <fmt/core.h>
#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include "engine/base/Data.h"

namespace Quorvale::Bake {
namespace {

constexpr float kCellSize = 0.07F;
constexpr float kCellHeight = 0.05F;
constexpr float kMaxSlope = 48;

// The walker, in cells: 0.35 m from every wall, 1.9 m tall, with a step of 0.3 m.
constexpr int kRadius = 5;
constexpr int kHeight = 38;
constexpr int kClimb = 6;

// Counted in cells of 0.07 by 0.07 m: 64 cells are about 0.31 square metres, and 1600 are about
// 7.8.
constexpr int kMinRegionCells = 64;
constexpr int kMergeRegionCells = 1600;
constexpr float kOutlineErrorCells = 1.1F;
// At 0.07 m to a cell, an outline edge is split once it is longer than 5.6 m.
constexpr int kMaxEdgeCells = 80;
// Detour stores at most six corners to a polygon.
constexpr int kPolygonCorners = 6;
constexpr float kHeightSampleSpacing = 0.4F;
constexpr float kHeightError = 0.06F;
constexpr float kSeedReach = 1;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool done, const char* step) {
  if (!done) throw ContentError(fmt::format("the navigation mesh could not {}", step));
}

void Rasterize(rcContext& context, const std::array<Vec3, 3>& triangle, rcHeightfield& field) {
  const auto& [a, b, c] = triangle;
  const Vec3 normal = glm::cross(b - a, c - a);
  // The winding decides which side is up, so a floor triangle must run counterclockwise seen from
  // above. Testing normal.y first also keeps triangles without area, whose normal is zero, away
  // from the angle. Whatever fails is still rasterized, because walls and ceilings have to block
  // the walker.
  const bool floor = normal.y > 0 && AngleBetween(normal, kUp) <= kMaxSlope;
  rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, floor ? RC_WALKABLE_AREA : RC_NULL_AREA, field);
}

void Rasterize(rcContext& context, const Bounds& box, rcHeightfield& field) {
  // The bits of a corner's number choose the high end of x, y and z.
  constexpr std::array<std::array<int, 4>, 6> kFaces{
      {{2, 6, 7, 3}, {0, 1, 5, 4}, {0, 4, 6, 2}, {1, 3, 7, 5}, {0, 2, 3, 1}, {4, 5, 7, 6}}};
  // Corner 5 is binary 101, so it takes the high x, the low y and the high z.
  const auto corner = [&](int bits) {
    return glm::mix(box.min, box.max, glm::bvec3(bits & 1, bits & 2, bits & 4));
  };
  // Each face winds so that its normal points outwards, which makes the first one, the top, the
  // only walkable face. Both halves keep that winding.
  for (const auto& [a, b, c, d] : kFaces) {
    Rasterize(context, {corner(a), corner(b), corner(c)}, field);
    Rasterize(context, {corner(a), corner(c), corner(d)}, field);
  }
}

Owned<rcCompactHeightfield> FindFloor(rcContext& context, const ModelData& collision) {
  Bounds bounds = collision.ComputeBounds();
  // Boxes may stand outside the meshes, and the grid has to be large enough for both.
  for (const Bounds& box : collision.collisionBoxes) bounds.Add(box);
  Require(!bounds.Empty(), "be made from an empty model");

  int width = 0;
  int depth = 0;
  rcCalcGridSize(&bounds.min.x, &bounds.max.x, kCellSize, &width, &depth);
  const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
  Require(rcCreateHeightfield(&context, *field, width, depth, &bounds.min.x, &bounds.max.x,
                              kCellSize, kCellHeight),
          "hold the level");
  for (const MeshData& mesh : collision.meshes) {
    const auto at = [&](std::size_t i) { return mesh.vertices[mesh.indices[i]].position; };
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
      Rasterize(context, {at(i), at(i + 1), at(i + 2)}, *field);
    }
  }
  for (const Bounds& box : collision.collisionBoxes) Rasterize(context, box, *field);

  // This filter comes first because it makes low obstacles walkable again and would otherwise undo
  // the verdicts of the other two.
  rcFilterLowHangingWalkableObstacles(&context, kClimb, *field);
  rcFilterLedgeSpans(&context, kHeight, kClimb, *field);
  rcFilterWalkableLowHeightSpans(&context, kHeight, *field);

  Owned<rcCompactHeightfield> floor(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
  // Shrinking the floor by the radius lets a walker be treated as a point from here on. It happens
  // before the areas are marked, so a volume's edge stays where the recipe puts it and gets no
  // margin.
  Require(rcBuildCompactHeightfield(&context, kHeight, kClimb, *field, *floor) &&
              rcErodeWalkableArea(&context, kRadius, *floor),
          "find the floor");
  return floor;
}

// A cell's area number is its mask, so that the polygons part where the masks do.
void MarkAreas(rcContext& context, const NavigationRecipe& recipe, rcCompactHeightfield& floor) {
  // Replaces Recast's walkable marker with the full mask on the whole floor. Cells that are
  // already unwalkable stay so.
  rcMarkBoxArea(&context, floor.bmin, floor.bmax, recipe.EveryArea(), floor);
  for (const auto& [bounds, areas] : recipe.volumes) {
    // Where volumes overlap, the later one wins, except that a mask of 0 is Recast's null area:
    // cells cut out by one volume are not brought back by the next.
    rcMarkBoxArea(&context, &bounds.min.x, &bounds.max.x, areas, floor);
  }
}

Owned<rcPolyMesh> TracePolygons(rcContext& context, rcCompactHeightfield& floor) {
  const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
  Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
  // Each call reads what the one before it produced, and && stops at the first that fails.
  Require(rcBuildDistanceField(&context, floor) &&
              rcBuildRegions(&context, floor, 0, kMinRegionCells, kMergeRegionCells) &&
              rcBuildContours(&context, floor, kOutlineErrorCells, kMaxEdgeCells, *outlines) &&
              rcBuildPolyMesh(&context, *outlines, kPolygonCorners, *polygons),
          "trace its polygons");
  return polygons;
}

// A polygon's corners, and after them its neighbours across each edge.
const unsigned short* Polygon(const rcPolyMesh& mesh, int index) {
  // With 6 corners to a polygon the stride is 12: polygon 3 starts at 36, and its neighbours at
  // 42.
  return mesh.polys + static_cast<std::ptrdiff_t>(index) * 2 * mesh.nvp;
}

// Tests a short vertical line through the point against each polygon's bounding box, not its exact
// outline, and the first hit in index order wins. Seeds therefore belong well inside the floor
// they mean.
int PolygonAt(const rcPolyMesh& mesh, const Vec3& point) {
  const Vec3 origin(mesh.bmin[0], mesh.bmin[1], mesh.bmin[2]);
  for (int index = 0; index < mesh.npolys; ++index) {
    const unsigned short* corners = Polygon(mesh, index);
    Bounds bounds;
    // Polygons with fewer corners than nvp fill the rest of their slots with the null index.
    for (int i = 0; i < mesh.nvp && corners[i] != RC_MESH_NULL_IDX; ++i) {
      const unsigned short* cell = mesh.verts + static_cast<std::ptrdiff_t>(corners[i]) * 3;
      // Corners are stored in cells: (10, 4, 20) lies 0.7, 0.2 and 1.4 m from the mesh's origin.
      bounds.Add(origin + Vec3(cell[0], cell[1], cell[2]) * Vec3(mesh.cs, mesh.ch, mesh.cs));
    }
    if (bounds.Overlaps(Bounds::Around(point, Vec3(0, kSeedReach, 0)))) return index;
  }
  throw ContentError(fmt::format("no floor at seed {}, {}, {}", point.x, point.y, point.z));
}

// Roofs, table tops and the insides of cupboards keep no flags, so no query ever finds them.
void FlagReachable(const std::vector<Vec3>& seeds, rcPolyMesh& mesh) {
  std::vector<int> open;
  open.reserve(mesh.npolys);
  for (const Vec3& seed : seeds) open.push_back(PolygonAt(mesh, seed));
  while (!open.empty()) {
    const int index = open.back();
    open.pop_back();
    // Flags double as the visited mark, so an index may wait on the stack more than once. This
    // ends because rcBuildPolyMesh leaves the flags at 0 and traced polygons have a mask other
    // than 0.
    if (mesh.flags[index] != 0) continue;
    mesh.flags[index] = mesh.areas[index];
    const unsigned short* neighbors = Polygon(mesh, index) + mesh.nvp;
    // An edge without a neighbour holds the null index, which is above any polygon's number.
    std::copy_if(neighbors, neighbors + mesh.nvp, std::back_inserter(open),
                 [&](int neighbor) { return neighbor < mesh.npolys; });
  }
}

std::vector<unsigned char> PackTile(const rcPolyMesh& mesh, const rcPolyMeshDetail& heights) {
  dtNavMeshCreateParams tile{};
  tile.verts = mesh.verts;
  tile.vertCount = mesh.nverts;
  tile.polys = mesh.polys;
  tile.polyFlags = mesh.flags;
  tile.polyAreas = mesh.areas;
  tile.polyCount = mesh.npolys;
  tile.nvp = mesh.nvp;
  tile.detailMeshes = heights.meshes;
  tile.detailVerts = heights.verts;
  tile.detailVertsCount = heights.nverts;
  tile.detailTris = heights.tris;
  tile.detailTriCount = heights.ntris;
  // Detour wants the walker in metres, not in cells.
  tile.walkableHeight = kHeight * kCellHeight;
  tile.walkableRadius = kRadius * kCellSize;
  tile.walkableClimb = kClimb * kCellHeight;
  tile.cs = mesh.cs;
  tile.ch = mesh.ch;
  tile.buildBvTree = true;
  rcVcopy(tile.bmin, mesh.bmin);
  rcVcopy(tile.bmax, mesh.bmax);

  unsigned char* bytes = nullptr;
  int size = 0;
  Require(dtCreateNavMeshData(&tile, &bytes, &size), "be packed");
  // Detour allocated the buffer, so dtFree must release it, which happens after the returned
  // vector has copied the bytes.
  const Owned<void> owner(bytes, dtFree);
  return {bytes, bytes + size};
}

}  // namespace

NavMeshData BuildNavMesh(const ModelData& collision, const NavigationRecipe& recipe) {
  rcContext context(false);
  const Owned<rcCompactHeightfield> floor = FindFloor(context, collision);
  MarkAreas(context, recipe, *floor);
  const Owned<rcPolyMesh> polygons = TracePolygons(context, *floor);
  // Has to come before PackTile, which copies the flags into the tile. Without seeds no polygon
  // would get any.
  FlagReachable(recipe.seeds, *polygons);

  const Owned<rcPolyMeshDetail> heights(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
  Require(rcBuildPolyMeshDetail(&context, *polygons, *floor, kHeightSampleSpacing, kHeightError,
                                *heights),
          "measure its heights");
  // Recast reports every height a cell too high, which would leave walkers hovering.
  for (int i = 0; i < heights->nverts; ++i) heights->verts[3 * i + 1] -= kCellHeight;
  return {.areas = recipe.areas, .tile = PackTile(*polygons, *heights)};
}

}  // namespace Quorvale::Bake
