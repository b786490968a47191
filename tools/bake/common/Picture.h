// A canvas of float sRGB pixels with straight alpha, on which the bakers paint their textures.
// Positions are in pixels from the top left corner, and every edge is anti-aliased.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace Quorvale::Bake {

inline constexpr const char* kFontsJob = "fonts/";

struct Lettering {
  std::string font = "sans";
  float size = 32;
  Color color{0, 0, 0, 1};
  float align = 0.5F;  // Which point of the line is at the position: 0 left, 0.5 middle, 1 right.
  float maxWidth = 0;  // A longer line is set smaller; 0 for no limit.
};

class Picture {
 public:
  Picture(int width, int height, Color fill = Color(0));

  int Width() const { return width_; }
  int Height() const { return height_; }
  Vec2 Size() const { return {width_, height_}; }

  // Reading wraps around the edges, as a tiling texture does.
  Color& At(int x, int y) { return pixels_[Index(x, y)]; }
  const Color& At(int x, int y) const { return pixels_[Index(x, y)]; }
  Color Sample(Vec2 uv) const;

  // Replaces every pixel with what `shader` makes of its place (0..1) and its present colour.
  void Shade(const std::function<Color(Vec2 uv, Color color)>& shader);

  // Painting lays colour over what is there, and is cut off at the edges.
  void Blend(int x, int y, Color color, float coverage = 1);
  // Paints the pixels of a rectangle at which `distance` is negative.
  void Fill(Vec2 min, Vec2 max, Color color, const std::function<float(Vec2)>& distance);
  void Rect(Vec2 min, Vec2 max, Color color, float cornerRadius = 0);
  void Ellipse(Vec2 center, Vec2 radii, Color color);
  void Stroke(std::span<const Vec2> points, float width, Color color);
  void Polygon(std::span<const Vec2> points, Color color);
  // Shaped text, Devanagari included, its first line centred vertically on `position`. A job that
  // writes text needs kFontsJob.
  void Text(std::string_view text, Vec2 position, const Lettering& lettering);
  void Paste(const Picture& picture, int left, int top);

  void Blur(int radius);

  // Reads red as a height in units of `depth` pixels, and keeps alpha, which is roughness.
  Picture NormalMap(float depth) const;

  // Writes a PNG, or a JPEG without alpha when the path ends in ".jpg".
  void Save(const std::string& path) const;

 private:
  size_t Index(int x, int y) const;

  int width_;
  int height_;
  std::vector<Color> pixels_;
};

}  // namespace Quorvale::Bake
