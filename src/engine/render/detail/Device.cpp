/*
 * Holds the GL state that the passes share: samplers, cached programs, the card's copies of
 * textures, and the frame's counts. BeginFrame comes first in a frame, since it clears the counts
 * and, when the quality has changed, the caches. Bind uploads a texture whose version has moved
 * on; Prepare does this ahead of time for many files, reading them on several threads. LevelsOf
 * makes pixels without calling GL, and Upload then sends them.
 */
#include "engine/render/detail/Device.h"

#include <string_view>
#include <thread>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Quorvale::Gpu {
namespace {

constexpr int kWidestNormalMap = 512;  // At quality 0, which is for devices short of memory.
constexpr unsigned kMostReaders = 8;

// The texels along one side of a picture that make up texel `i` of its next level, and their
// weights: two halves where the side is even, and where it is odd three that cover its share
// exactly, so that every level keeps the picture's mean.
struct Taps {
  int first;
  int count;
  std::array<float, 3> weights;
};

Taps TapsFor(int i, int whole, int half) {
  // A side already one texel long stays so while the other goes on shrinking.
  if (whole == 1) return {0, 1, {1, 0, 0}};
  if (whole % 2 == 0) return {2 * i, 2, {0.5F, 0.5F, 0}};
  const auto share = [&](int texels) {
    return static_cast<float>(texels) / static_cast<float>(whole);
  };
  // For 5 texels made into 2, the weights are 2/5, 2/5, 1/5 from texel 0 and 1/5, 2/5, 2/5 from
  // texel 2. The shared middle texel gets 1/5 twice, so each texel counts 2/5 in all.
  return {2 * i, 3, {share(half - i), share(half), share(i + 1)}};
}

// A mipmap's next level, as a card would make it.
Bitmap Halved(const Bitmap& whole) {
  Bitmap half(std::max(whole.width / 2, 1), std::max(whole.height / 2, 1));
  for (int y = 0; y < half.height; ++y) {
    const Taps rows = TapsFor(y, whole.height, half.height);
    for (int x = 0; x < half.width; ++x) {
      const Taps columns = TapsFor(x, whole.width, half.width);
      Color sum(0);
      for (int j = 0; j < rows.count; ++j) {
        for (int k = 0; k < columns.count; ++k) {
          sum += whole.At(columns.first + k, rows.first + j).ToColor() *
                 (rows.weights[j] * columns.weights[k]);
        }
      }
      half.At(x, y) = Rgba8::From(sum);
    }
  }
  return half;
}

void SetFilter(GLuint sampler, GLint minified, GLint magnified, GLint wrap) {
  glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, minified);
  glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, magnified);
  glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, wrap);
  glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, wrap);
}

bool IsSoftware() {
  return std::string_view(reinterpret_cast<const char*>(glGetString(GL_RENDERER)))
      .starts_with("llvmpipe");
}

}  // namespace

// Needs a current GL context. The Tiled sampler is left to BeginFrame, because its filter depends
// on the quality.
Device::Device() : software_(IsSoftware()) {
  SetFilter(SamplerFor(Sampling::Clamped), GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
  SetFilter(SamplerFor(Sampling::Minified), GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR, GL_CLAMP_TO_EDGE);
  SetFilter(SamplerFor(Sampling::Nearest), GL_NEAREST, GL_NEAREST, GL_CLAMP_TO_EDGE);
  SetFilter(SamplerFor(Sampling::Shadow), GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
  // Sampling then returns the result of a depth comparison, and the linear filter blends
  // neighbouring results.
  glSamplerParameteri(SamplerFor(Sampling::Shadow), GL_TEXTURE_COMPARE_MODE,
                      GL_COMPARE_REF_TO_TEXTURE);
}

void Device::BeginFrame(int quality) {
  stats = {};
  textures_.Sweep();
  glDisable(GL_DITHER);
  if (quality == quality_) return;
  quality_ = quality;
  // Programs are built for a quality, and normal maps may be halved for one, so neither outlives a
  // change. The targets of cameras go too, so this must come before TargetFor hands any out for
  // the frame.
  programs_.clear();
  textures_ = {};
  const Sampler& tiled = SamplerFor(Sampling::Tiled);
  SetFilter(tiled, quality == 0 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR,
            GL_REPEAT);
  // In software it would cost many times the rest of the frame.
  if (epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic") && !software_)
    glSamplerParameteri(tiled, GL_TEXTURE_MAX_ANISOTROPY_EXT, 2 << quality);
}

const Program& Device::Use(Shader shader, unsigned features) {
  // The shader takes the top 8 bits and the features the low 24, so feature flags must stay below
  // bit 24. Shader 3 with features 5 gives 0x03000005.
  const unsigned key = static_cast<unsigned>(shader) << 24 | features;
  // The program is constructed only when its key is new.
  const Program& program = programs_.try_emplace(key, shader, features, quality_).first->second;
  program.Use();
  return program;
}

void Device::SetView(const ViewUniforms& view) {
  Fill(GL_UNIFORM_BUFFER, view_, std::span(&view, 1), GL_STREAM_DRAW);
  glBindBufferBase(GL_UNIFORM_BUFFER, 0, view_);
}

void Device::SetBlending(Blending blending) {
  if (blending == Blending::None) {
    glDisable(GL_BLEND);
    return;
  }
  glEnable(GL_BLEND);
  // Premultiplied colour is taken whole, the others are scaled by their alpha; additive keeps all
  // of what lies behind. The alpha channel is treated alike in each case: 0.5 over 0.5 gives 0.75.
  glBlendFuncSeparate(blending == Blending::Premultiplied ? GL_ONE : GL_SRC_ALPHA,
                      blending == Blending::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                      GL_ONE_MINUS_SRC_ALPHA);
}

void Device::Bind(Unit unit, const Texture& texture, Sampling sampling) {
  TextureCopy& copy = textures_.Of(texture.identity);
  // Once a camera has a target for this texture, the target's colour stands in for its pixels and
  // nothing is uploaded.
  if (!copy.target && copy.version != texture.Version())
    Upload(texture, LevelsOf(texture, unit), copy);
  // Only files have mipmaps.
  Bind(unit, copy.target ? copy.target->color : copy.object,
       texture.IsFromFile() ? sampling : Sampling::Clamped);
}

void Device::Bind(Unit unit, GLuint texture, Sampling sampling) {
  BindTexture(unit, texture);
  glBindSampler(static_cast<GLuint>(unit), SamplerFor(sampling));
}

const Target& Device::TargetFor(const Texture& texture) {
  std::optional<Target>& target = textures_.Of(texture.identity).target;
  // A texture that was resized gets a new target here, which ends the old one and references into
  // it.
  if (!target || target->size != texture.Size()) {
    target.emplace(texture.Size(), Target::kColor | Target::kDepth);
  }
  return *target;
}

void Device::Prepare(std::span<const Wanted> wanted) {
  struct Job {
    const Texture* texture;
    Unit unit;
    TextureCopy* copy;
    Levels levels;
  };
  std::vector<Job> jobs;
  for (const auto& [texture, unit] : wanted) {
    TextureCopy& copy = textures_.Of(texture->identity);
    // A texture wanted twice is read once, for the first unit that names it. Two threads on one
    // texture would both write its cached pixels.
    if (texture->IsFromFile() && copy.version != texture->Version() &&
        std::ranges::none_of(jobs, [&](const Job& job) { return job.copy == &copy; }))
      jobs.push_back({texture, unit, &copy, {}});
  }
  // A single picture gains nothing from a thread; Bind uploads it when it is used.
  if (jobs.size() < 2) return;

  // A few at a time, so that few pictures are ever held in full at once.
  const std::size_t readers = std::clamp(std::thread::hardware_concurrency(), 1U, kMostReaders);
  // With 4 readers, 10 pictures go in groups of 4, 4 and 2.
  for (std::size_t first = 0; first < jobs.size(); first += readers) {
    const auto group = std::span(jobs).subspan(first, std::min(readers, jobs.size() - first));
    {
      // The threads are joined at the end of this block, so the whole group is read before any
      // upload. The uploads stay on the calling thread, which has the GL context.
      std::vector<std::jthread> reading;
      for (Job& job : group) {
        reading.emplace_back([this, &job] { job.levels = LevelsOf(*job.texture, job.unit); });
      }
    }
    for (Job& job : group) {
      Upload(*job.texture, job.levels, *job.copy);
      job.levels = {};
    }
  }
#ifdef __GLIBC__
  malloc_trim(0);  // What the readers' threads freed would otherwise stay theirs.
#endif
}

bool Device::Shrinks(const Texture& texture, Unit unit) const {
  // The width is asked last, because for a file it may mean reading the picture.
  return quality_ == 0 && unit == Unit::NormalMap && texture.Width() > kWidestNormalMap;
}

Device::Levels Device::LevelsOf(const Texture& texture, Unit unit) const {
  Levels levels;
  const bool shrinks = Shrinks(texture, unit);
  // Upload asks for the pixels of what is not a file itself, and made pixels would be made twice.
  if (!texture.IsFromFile() && !shrinks) return levels;
  // For a file this reads and keeps the pixels, so that Upload finds them ready.
  const Bitmap* top = &texture.Pixels();
  if (shrinks) top = &levels.shrunk.emplace(Halved(*top));
  // The software rasteriser would draw each level in a pass of its own, and compile a shader for
  // each shape of picture first.
  if (!software_ || !texture.IsFromFile()) return levels;
  // Each level is made from the one before, down to 1x1: 8x2 gives 4x1, 2x1 and 1x1. The pointer
  // is taken afresh after each push, which may move the vector's contents.
  for (const Bitmap* above = top; above->width > 1 || above->height > 1;
       above = &levels.mipmap.back()) {
    levels.mipmap.push_back(Halved(*above));
  }
  return levels;
}

void Device::Upload(const Texture& texture, const Levels& levels, TextureCopy& copy) {
  const Bitmap& bitmap = levels.shrunk ? *levels.shrunk : texture.Pixels();
  BindTexture(Unit::Upload, copy.object);
  // At an unchanged size the storage is reused; otherwise it is allocated anew.
  if (copy.size == texture.Size()) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
  } else {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, bitmap.pixels.data());
  }
  for (int level = 1; const Bitmap& mip : levels.mipmap) {
    glTexImage2D(GL_TEXTURE_2D, level++, GL_RGBA8, mip.width, mip.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, mip.pixels.data());
  }
  // Files without levels made beforehand get them from the driver.
  if (texture.IsFromFile() && levels.mipmap.empty()) glGenerateMipmap(GL_TEXTURE_2D);
  // Must follow the uploads, since `bitmap` may be the texture's own pixels. The size stays known
  // after they are gone.
  texture.ReleasePixels();
  copy.size = texture.Size();
  copy.version = texture.Version();
}

void Device::HandOver() const {
  // Sends off the queued commands, so that the rasteriser can work while this thread goes on.
  if (software_) glFlush();
}

void Device::DrawIndexed(int firstIndex, int count) {
  // The offset is in bytes into the bound index buffer: index 6 starts at byte 24.
  glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
  ++stats.drawCalls;
  stats.triangles += count / 3;
}

void Device::Draw(GLenum mode, int firstVertex, int count) {
  glDrawArrays(mode, firstVertex, count);
  ++stats.drawCalls;
  // Other modes count as a draw call but add no triangles.
  if (mode == GL_TRIANGLES) stats.triangles += count / 3;
}

void Device::DrawWithoutVertices(GLenum mode, int count) {
  // A core profile refuses to draw without a vertex array bound, even when the shader makes its
  // own vertices.
  glBindVertexArray(noVertices_);
  Draw(mode, 0, count);
}

}  // namespace Quorvale::Gpu
