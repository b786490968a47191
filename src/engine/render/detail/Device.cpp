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

Bitmap Halved(const Bitmap& whole) {
  Bitmap half(whole.width / 2, std::max(whole.height / 2, 1));
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      // Two corners of each four are enough for so smooth a picture.
      const Rgba8 other = whole.At(2 * x + 1, std::min(2 * y + 1, whole.height - 1));
      half.At(x, y) = Rgba8::From((whole.At(2 * x, 2 * y).ToColor() + other.ToColor()) / 2.0F);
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

Device::Device() : software_(IsSoftware()) {
  SetFilter(SamplerFor(Sampling::Clamped), GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
  SetFilter(SamplerFor(Sampling::Minified), GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR, GL_CLAMP_TO_EDGE);
  SetFilter(SamplerFor(Sampling::Nearest), GL_NEAREST, GL_NEAREST, GL_CLAMP_TO_EDGE);
  SetFilter(SamplerFor(Sampling::Shadow), GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
  glSamplerParameteri(SamplerFor(Sampling::Shadow), GL_TEXTURE_COMPARE_MODE,
                      GL_COMPARE_REF_TO_TEXTURE);
}

void Device::BeginFrame(int quality) {
  stats = {};
  textures_.Sweep();
  glDisable(GL_DITHER);
  if (quality == quality_) return;
  quality_ = quality;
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
  const unsigned key = static_cast<unsigned>(shader) << 24 | features;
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
  glBlendFuncSeparate(blending == Blending::Premultiplied ? GL_ONE : GL_SRC_ALPHA,
                      blending == Blending::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                      GL_ONE_MINUS_SRC_ALPHA);
}

void Device::Bind(Unit unit, const Texture& texture, Sampling sampling) {
  TextureCopy& copy = textures_.Of(texture.identity);
  if (!copy.target && copy.version != texture.Version()) {
    Upload(texture, Shrinks(texture, unit) ? Halved(texture.Pixels()) : Bitmap(), copy);
  }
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
    Bitmap shrunk;
  };
  std::vector<Job> jobs;
  for (const auto& [texture, unit] : wanted) {
    TextureCopy& copy = textures_.Of(texture->identity);
    if (texture->IsFromFile() && copy.version != texture->Version() &&
        std::ranges::none_of(jobs, [&](const Job& job) { return job.copy == &copy; }))
      jobs.push_back({texture, unit, &copy, {}});
  }
  if (jobs.size() < 2) return;

  // A few at a time, so that few pictures are ever held in full at once.
  const std::size_t readers = std::clamp(std::thread::hardware_concurrency(), 1U, kMostReaders);
  for (std::size_t first = 0; first < jobs.size(); first += readers) {
    const auto group = std::span(jobs).subspan(first, std::min(readers, jobs.size() - first));
    {
      std::vector<std::jthread> reading;
      for (Job& job : group) {
        reading.emplace_back([this, &job] {
          job.texture->Pixels();
          if (Shrinks(*job.texture, job.unit)) job.shrunk = Halved(job.texture->Pixels());
        });
      }
    }
    for (Job& job : group) {
      Upload(*job.texture, job.shrunk, *job.copy);
      job.shrunk = Bitmap();
    }
  }
#ifdef __GLIBC__
  malloc_trim(0);  // What the readers' threads freed would otherwise stay theirs.
#endif
}

bool Device::Shrinks(const Texture& texture, Unit unit) const {
  return quality_ == 0 && unit == Unit::NormalMap && texture.Width() > kWidestNormalMap;
}

void Device::Upload(const Texture& texture, const Bitmap& shrunk, TextureCopy& copy) {
  const Bitmap& bitmap = shrunk.pixels.empty() ? texture.Pixels() : shrunk;
  BindTexture(Unit::Upload, copy.object);
  if (copy.size == texture.Size()) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
  } else {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, bitmap.pixels.data());
  }
  if (texture.IsFromFile()) glGenerateMipmap(GL_TEXTURE_2D);
  texture.ReleasePixels();
  copy.size = texture.Size();
  copy.version = texture.Version();
}

void Device::HandOver() const {
  if (software_) glFlush();
}

void Device::DrawIndexed(int firstIndex, int count) {
  glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
  ++stats.drawCalls;
  stats.triangles += count / 3;
}

void Device::Draw(GLenum mode, int firstVertex, int count) {
  glDrawArrays(mode, firstVertex, count);
  ++stats.drawCalls;
  if (mode == GL_TRIANGLES) stats.triangles += count / 3;
}

void Device::DrawWithoutVertices(GLenum mode, int count) {
  glBindVertexArray(noVertices_);
  Draw(mode, 0, count);
}

}  // namespace Quorvale::Gpu
