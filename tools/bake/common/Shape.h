// A piece of triangle mesh under construction: made by the functions of Shapes.h, then moved,
// tinted and joined to others.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/assets/ModelData.h"

namespace Quorvale::Bake {

struct Shape {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;

  uint32_t AddVertex(Vec3 position, Vec3 normal, Vec2 uv, Color color = Color(1));
  // Winds the triangle to face the way its normals point, and drops one that has no area.
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
  // Joins the last `columns` x `rows` vertices, which were added row by row.
  void AddGrid(int columns, int rows);

  Shape& Add(const Shape& other);
  Shape& Transform(const Mat4& matrix);
  Shape& Move(Vec3 offset);
  Shape& Turn(Vec3 eulerDegrees);
  Shape& Scale(Vec3 factors);
  Shape& Tint(Color color);
  // Moves every vertex and works the normals out again.
  Shape& Deform(const std::function<Vec3(const Vertex&)>& newPosition);
  // Gives each vertex the mean normal of the triangles that meet at its position.
  Shape& SmoothNormals();

  Bounds Extent() const;
};

}  // namespace Quorvale::Bake
