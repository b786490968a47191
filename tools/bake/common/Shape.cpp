/*
 * Vertices are appended first and then joined by index, and AddTriangle settles the winding from
 * their normals, so callers can name corners in either order. The methods that change a whole
 * shape return it, so calls can be chained. Normals are either carried along by Transform or
 * worked out again from the triangles by SmoothNormals, which therefore depends on the winding
 * being right.
 */
#include "bake/common/Shape.h"

#include <array>
#include <map>

#include <glm/matrix.hpp>

namespace Quorvale::Bake {

uint32_t Shape::AddVertex(Vec3 position, Vec3 normal, Vec2 uv, Color color) {
  vertices.push_back({position, normal, uv, Rgba8::From(color)});
  return static_cast<uint32_t>(vertices.size() - 1);
}

void Shape::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
  constexpr float kLeastArea = 1e-9F;
  const Vec3 origin = vertices[a].position;
  const Vec3 face = glm::cross(vertices[b].position - origin, vertices[c].position - origin);
  // The length of the cross product is twice the area. Grids that shrink to a point, as on the
  // axis of a lathe, lose their empty halves here.
  if (glm::length(face) < kLeastArea) return;
  if (glm::dot(face, vertices[a].normal + vertices[b].normal + vertices[c].normal) < 0) {
    std::swap(b, c);
  }
  indices.insert(indices.end(), {a, b, c});
}

void Shape::AddGrid(int columns, int rows) {
  // Counts back from the end, so nothing else may be added between the grid's vertices and this
  // call. With 3 columns and 2 rows, the first cell becomes the triangles 0, 1, 4 and 0, 4, 3.
  const auto first = static_cast<uint32_t>(vertices.size()) - columns * rows;
  for (int row = 0; row + 1 < rows; ++row) {
    for (int column = 0; column + 1 < columns; ++column) {
      const uint32_t corner = first + row * columns + column;
      AddTriangle(corner, corner + 1, corner + columns + 1);
      AddTriangle(corner, corner + columns + 1, corner + columns);
    }
  }
}

// Indices move up by the number of vertices already here: after 4 vertices, the other's index 0
// becomes 4. `other` must not be this shape, whose vectors grow while it is read.
Shape& Shape::Add(const Shape& other) {
  const auto first = static_cast<uint32_t>(vertices.size());
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
  for (const uint32_t index : other.indices) {
    indices.push_back(first + index);
  }
  return *this;
}

Shape& Shape::Transform(const Mat4& matrix) {
  // The inverse transpose keeps normals at right angles to their surface under uneven scaling. It
  // needs a matrix that can be inverted, so no scale factor may be 0.
  const Mat3 normalMatrix = glm::transpose(Inverse(matrix));
  for (Vertex& vertex : vertices) {
    vertex.position = Vec3(matrix * Vec4(vertex.position, 1));
    vertex.normal = glm::normalize(normalMatrix * vertex.normal);
  }
  // A mirroring, such as a scale of (-1, 1, 1), turns the winding round while the normals still
  // point outward, so two corners of each triangle are swapped back.
  const bool mirrors = glm::determinant(normalMatrix) < 0;
  for (size_t i = 0; mirrors && i < indices.size(); i += 3) {
    std::swap(indices[i + 1], indices[i + 2]);
  }
  return *this;
}

Shape& Shape::Move(Vec3 offset) { return Transform(Compose(offset, Quat())); }

Shape& Shape::Turn(Vec3 eulerDegrees) { return Transform(Compose(Vec3(0), Euler(eulerDegrees))); }

Shape& Shape::Scale(Vec3 factors) { return Transform(Compose(Vec3(0), Quat(), factors)); }

// Multiplies into the present colour, so tints add up over several calls.
Shape& Shape::Tint(Color color) {
  for (Vertex& vertex : vertices) {
    vertex.color = Rgba8::From(vertex.color.ToColor() * color);
  }
  return *this;
}

// `newPosition` sees the vertex with its old position and normal; the normals change only after
// all have moved.
Shape& Shape::Deform(const std::function<Vec3(const Vertex&)>& newPosition) {
  for (Vertex& vertex : vertices) {
    vertex.position = newPosition(vertex);
  }
  return SmoothNormals();
}

Shape& Shape::SmoothNormals() {
  // Rounds positions to a grid of 1/5000, so that vertices doubled at seams and creases share one
  // sum. Creases are therefore smoothed away too.
  const auto place = [](const Vertex& vertex) {
    constexpr float kPlacesAMeter = 5000;
    const glm::ivec3 cell(glm::round(vertex.position * kPlacesAMeter));
    return std::array{cell.x, cell.y, cell.z};
  };
  std::map<std::array<int, 3>, Vec3> sums;
  for (size_t i = 0; i < indices.size(); i += 3) {
    const Vec3 origin = vertices[indices[i]].position;
    const Vec3 face = glm::cross(vertices[indices[i + 1]].position - origin,
                                 vertices[indices[i + 2]].position - origin);
    for (size_t corner = i; corner < i + 3; ++corner) {
      // The face normal is left at its full length, which gives larger triangles more weight.
      sums.try_emplace(place(vertices[indices[corner]]), 0).first->second += face;
    }
  }
  for (Vertex& vertex : vertices) {
    const auto sum = sums.find(place(vertex));
    // A vertex without triangles, or whose triangles cancel out, keeps the normal it had.
    if (sum != sums.end() && glm::length(sum->second) > 0) {
      vertex.normal = glm::normalize(sum->second);
    }
  }
  return *this;
}

Bounds Shape::Extent() const {
  Bounds bounds;
  for (const Vertex& vertex : vertices) bounds.Add(vertex.position);
  return bounds;
}

}  // namespace Quorvale::Bake
