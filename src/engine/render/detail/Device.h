// What all passes share: compiled shaders, uploaded textures, blending, and the count of draws.
#pragma once

#include <optional>

#include "engine/render/FrameStats.h"
#include "engine/render/Texture.h"
#include "engine/render/detail/Program.h"

namespace Quorvale::Gpu {

// Mirrors the block View in common.glsl.
struct ViewUniforms {
  Mat4 viewProjection;
  Mat4 torchMatrix;
  Vec4 eye;
  Vec4 torchPosition;
  Vec4 torchColor;
  Vec4 fog;
  Vec4 screen;
};

enum class Blending { None, Alpha, Additive, Premultiplied };
enum class Sampling { Tiled, Clamped, Minified, Nearest, Shadow };

class Device {
 public:
  FrameStats stats;

  Device();

  void BeginFrame(int quality);
  int Quality() const { return quality_; }

  const Program& Use(Shader shader, unsigned features = 0);
  void SetView(const ViewUniforms& view);
  static void SetBlending(Blending blending);

  void Bind(Unit unit, const Texture& texture, Sampling sampling);
  void Bind(Unit unit, GLuint texture, Sampling sampling);
  const Target& TargetFor(const Texture& texture);
  // Reads the pictures among these that the card lacks, several at once, and uploads them, so that
  // binding them costs nothing. A scene's first frame wants dozens.
  using Wanted = std::pair<const Texture*, Unit>;
  void Prepare(std::span<const Wanted> wanted);

  // Triangles from the bound vertex array.
  void DrawIndexed(int firstIndex, int count);
  void Draw(GLenum mode, int firstVertex, int count);
  void DrawWithoutVertices(GLenum mode, int count);
  // Lets the software rasteriser's threads start on what has been drawn so far while the rest is
  // still being sent. A tiling GPU would have to store the whole target for it, so there it does
  // nothing.
  void HandOver() const;

 private:
  struct TextureCopy {
    TextureObject object;
    std::optional<Target> target;
    IVec2 size{0};
    int version = 0;
  };

  // What is sent of a picture besides, or instead of, its own pixels.
  struct Levels {
    std::optional<Bitmap> shrunk;  // in place of the picture
    std::vector<Bitmap> mipmap;    // its levels below the top; or the card makes them
  };

  bool Shrinks(const Texture& texture, Unit unit) const;
  Levels LevelsOf(const Texture& texture, Unit unit) const;
  static void Upload(const Texture& texture, const Levels& levels, TextureCopy& copy);
  const Sampler& SamplerFor(Sampling sampling) const {
    return samplers_[static_cast<int>(sampling)];
  }

  bool software_;
  int quality_ = -1;
  std::unordered_map<unsigned, Program> programs_;
  Mirror<TextureCopy> textures_;
  std::array<Sampler, 5> samplers_;
  Buffer view_;
  VertexArray noVertices_;
};

}  // namespace Quorvale::Gpu
