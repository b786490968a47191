// A picture in memory: 8-bit RGBA pixels, top row first.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace Quorvale {

struct Rgba8 {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;

  static Rgba8 From(const Color& color) {
    const Vec4 scaled = glm::clamp(color, 0.0F, 1.0F) * 255.0F + 0.5F;
    return {static_cast<std::uint8_t>(scaled.r), static_cast<std::uint8_t>(scaled.g),
            static_cast<std::uint8_t>(scaled.b), static_cast<std::uint8_t>(scaled.a)};
  }
  Color ToColor() const { return Color(r, g, b, a) / 255.0F; }
  bool operator==(const Rgba8&) const = default;
};

struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<Rgba8> pixels;

  Bitmap() = default;
  Bitmap(int columns, int rows, Rgba8 fill = {})
      : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows, fill) {}

  // PNG or JPEG. Both throw ContentError; saving goes by the path's ending and makes the folder.
  static Bitmap Load(const std::string& path);
  void Save(const std::string& path, int jpegQuality = 90) const;

  Rgba8& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  const Rgba8& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

  // Copies another picture in with its top left corner at (x, y), cut to fit.
  void Paste(const Bitmap& other, int x, int y);

  template <class Archive>
  void Serialize(Archive& archive) {
    archive(width, height, pixels);
  }
};

}  // namespace Quorvale
