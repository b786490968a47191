/*
 * Shapes are painted by one route: each gives Fill a bounding rectangle and a signed distance,
 * Fill turns the distance into coverage, and Blend mixes the colour into the pixel. Blend cuts off
 * what falls outside the canvas, whereas Index wraps, so Sample, Blur and NormalMap carry on
 * across the edges and keep a tiling picture tiling.
 */
#include "bake/common/Picture.h"

#include <algorithm>

#include "engine/assets/Bitmap.h"

namespace Quorvale::Bake {
namespace {

// Projects the point onto the line and clamps to the ends. The small floor under the divisor lets
// a segment of no length act as a point.
float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 along = to - from;
  const float t = glm::dot(point - from, along) / std::max(glm::dot(along, along), 1e-6F);
  return glm::distance(point, from + along * std::clamp(t, 0.0F, 1.0F));
}

// Needs at least one point, and so do Stroke and Polygon, which call it.
std::pair<Vec2, Vec2> Extent(std::span<const Vec2> points) {
  Vec2 min = points.front();
  Vec2 max = min;
  for (const Vec2& point : points) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  return {min, max};
}

}  // namespace

Picture::Picture(int width, int height, Color fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill) {}

size_t Picture::Index(int x, int y) const {
  const auto wrap = [](int i, int count) {
    // In C++ the remainder of a negative number is negative, hence the second step: for -1 of 4,
    // (-1 + 4) % 4 = 3.
    return i >= 0 && i < count ? i : (i % count + count) % count;
  };
  return static_cast<size_t>(wrap(y, height_)) * width_ + wrap(x, width_);
}

Color Picture::Sample(Vec2 uv) const {
  // Pixel centres lie at half positions, so a `uv` at the centre of a pixel returns exactly that
  // pixel.
  const Vec2 position = uv * Size() - 0.5F;
  const IVec2 pixel(glm::floor(position));
  const Vec2 t = position - Vec2(pixel);
  const auto row = [&](int y) { return glm::mix(At(pixel.x, y), At(pixel.x + 1, y), t.x); };
  return glm::mix(row(pixel.y), row(pixel.y + 1), t.y);
}

// Works in place, row by row, so a shader that reads this same picture sees pixels already
// replaced above and to the left.
void Picture::Shade(const std::function<Color(Vec2, Color)>& shader) {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      At(x, y) = shader((Vec2(x, y) + 0.5F) / Size(), At(x, y));
    }
  }
}

void Picture::Blend(int x, int y, Color color, float coverage) {
  const float alpha = color.a * coverage;
  // Leaving at zero alpha also avoids 0 / 0 below on a transparent pixel. The bounds are checked
  // here because At would wrap the paint round to the other side.
  if (alpha <= 0 || x < 0 || y < 0 || x >= width_ || y >= height_) return;
  Color& pixel = At(x, y);
  // Half-opaque paint on a half-opaque pixel gives a total of 0.5 + 0.5 * 0.5 = 0.75, of which the
  // paint's colour takes 0.5 / 0.75, or two thirds.
  const float total = alpha + pixel.a * (1 - alpha);
  pixel = Color(glm::mix(Vec3(pixel), Vec3(color), alpha / total), total);
}

void Picture::Fill(Vec2 min, Vec2 max, Color color, const std::function<float(Vec2)>& distance) {
  // One pixel of margin takes in the soft rim. A rectangle well off the canvas leaves `last`
  // before `first`, and nothing is painted.
  const IVec2 first(glm::max(min - 1.0F, Vec2(0)));
  const IVec2 last(glm::min(max + 1.0F, Size() - 1.0F));
  for (int y = first.y; y <= last.y; ++y) {
    for (int x = first.x; x <= last.x; ++x) {
      // An edge through the pixel's centre covers half of it; half a pixel further in, it is
      // covered fully.
      Blend(x, y, color, std::clamp(0.5F - distance(Vec2(x, y) + 0.5F), 0.0F, 1.0F));
    }
  }
}

void Picture::Rect(Vec2 min, Vec2 max, Color color, float cornerRadius) {
  Fill(min, max, color, [&](Vec2 point) {
    // Measures from a rectangle shrunk by the radius, then takes the radius off again. For a
    // square from 0 to 10 with radius 2, the point (11, 5) gives (3, -3), so 3 + 0 - 2 = 1 pixel
    // outside.
    const Vec2 beyond = glm::max(min - point, point - max) + cornerRadius;
    return glm::length(glm::max(beyond, 0.0F)) + std::min(std::max(beyond.x, beyond.y), 0.0F) -
           cornerRadius;
  });
}

// Exact for a circle. With radii 20 and 10, a point 2 pixels past the long end measures 1, so the
// edge is softer there.
void Picture::Ellipse(Vec2 center, Vec2 radii, Color color) {
  Fill(center - radii, center + radii, color, [&](Vec2 point) {
    return (glm::length((point - center) / radii) - 1) * std::min(radii.x, radii.y);
  });
}

void Picture::Stroke(std::span<const Vec2> points, float width, Color color) {
  const auto [min, max] = Extent(points);
  Fill(min - width, max + width, color, [&](Vec2 point) {
    // Taking the nearest segment before painting means that translucent strokes do not darken at
    // their joints. Starting from the first point lets a single point paint a dot.
    float nearest = glm::distance(point, points.front());
    for (size_t i = 1; i < points.size(); ++i) {
      nearest = std::min(nearest, DistanceToSegment(point, points[i - 1], points[i]));
    }
    return nearest - width / 2;
  });
}

void Picture::Polygon(std::span<const Vec2> points, Color color) {
  const auto [min, max] = Extent(points);
  Fill(min, max, color, [&](Vec2 point) {
    float nearest = kInfinity;
    bool inside = false;
    Vec2 from = points.back();
    for (const Vec2& to : points) {
      nearest = std::min(nearest, DistanceToSegment(point, from, to));
      // Counts the edges that cross the row to the right of the point; an odd count means inside.
      // The strict comparison on both ends counts a shared corner once and skips level edges,
      // which would divide by zero.
      if ((from.y > point.y) != (to.y > point.y) &&
          point.x < glm::mix(from.x, to.x, (point.y - from.y) / (to.y - from.y))) {
        inside = !inside;
      }
      from = to;
    }
    return inside ? -nearest : nearest;
  });
}

void Picture::Paste(const Picture& picture, int left, int top) {
  for (int y = 0; y < picture.height_; ++y) {
    for (int x = 0; x < picture.width_; ++x) {
      Blend(left + x, top + y, picture.At(x, y));
    }
  }
}

void Picture::Blur(int radius) {
  // Two box filters along each axis come close enough to a Gaussian.
  for (const IVec2& step : {IVec2(1, 0), {0, 1}, {1, 0}, {0, 1}}) {
    // Each pass reads from a copy, since a pixel already averaged must not feed its neighbours in
    // the same pass.
    const Picture source = *this;
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        Color sum(0);
        for (int i = -radius; i <= radius; ++i) {
          sum += source.At(x + step.x * i, y + step.y * i);
        }
        At(x, y) = sum / static_cast<float>(2 * radius + 1);
      }
    }
  }
}

Picture Picture::NormalMap(float depth) const {
  Picture normals(width_, height_);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      // The neighbours are two pixels apart, hence the division by 2 below. Red rising by 0.1 a
      // pixel at depth 10 gives 0.2 * 10 / 2 = 1, a slope of 45 degrees.
      const Vec2 slope(At(x + 1, y).r - At(x - 1, y).r, At(x, y + 1).r - At(x, y - 1).r);
      const Vec3 normal = glm::normalize(Vec3(-slope * depth / 2.0F, 1));
      normals.At(x, y) = Color(Vec2(normal) * 0.5F + 0.5F, 1, At(x, y).a);  // No shader reads z.
    }
  }
  return normals;
}

void Picture::Save(const std::string& path) const {
  Bitmap bitmap(width_, height_);
  std::ranges::transform(pixels_, bitmap.pixels.begin(), Rgba8::From);
  bitmap.Save(path);
}

}  // namespace Quorvale::Bake
