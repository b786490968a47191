// Owners of OpenGL objects.
#pragma once

#include <unordered_map>
#include <utility>

#include <epoxy/gl.h>

#include "engine/base/Math.h"
#include "engine/render/GpuIdentity.h"

namespace Quorvale::Gpu {

enum class ObjectKind { Buffer, VertexArray, Texture, Sampler, Renderbuffer, Framebuffer, Program };

GLuint CreateObject(ObjectKind kind);
void DeleteObject(ObjectKind kind, GLuint name);

template <ObjectKind kKind>
class Object {
 public:
  Object() : name_(CreateObject(kKind)) {}
  Object(Object&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
  Object& operator=(Object&& other) noexcept {
    std::swap(name_, other.name_);
    return *this;
  }
  ~Object() {
    if (name_ != 0) DeleteObject(kKind, name_);
  }

  operator GLuint() const { return name_; }

 private:
  GLuint name_;
};

using Buffer = Object<ObjectKind::Buffer>;
using VertexArray = Object<ObjectKind::VertexArray>;
using TextureObject = Object<ObjectKind::Texture>;
using Sampler = Object<ObjectKind::Sampler>;
using Renderbuffer = Object<ObjectKind::Renderbuffer>;
using Framebuffer = Object<ObjectKind::Framebuffer>;

// The locations that the shaders give their inputs.
enum class Attribute { Position, Normal, Uv, Color, Joints, Weights, LightTexel, SmoothNormal };

// Reads from the bound buffer into the bound vertex array.
void SetAttribute(Attribute attribute, int components, GLenum type, std::size_t stride,
                  std::size_t offset);

// Binds the buffer and fills it.
template <class Range>
void Fill(GLenum binding, const Buffer& buffer, const Range& range, GLenum usage = GL_STATIC_DRAW) {
  glBindBuffer(binding, buffer);
  glBufferData(binding, static_cast<GLsizeiptr>(range.size() * sizeof(range[0])), range.data(),
               usage);
}

// Something to draw into and then read as textures.
struct Target {
  enum Parts { kColor = 1, kDepth = 2 };

  IVec2 size;
  Framebuffer framebuffer;
  TextureObject color;
  TextureObject depth;  // With a stencil, if there is colour too.

  Target(IVec2 pixels, int parts);
  void Bind() const;
};

struct Destination {
  GLuint framebuffer = 0;
  IVec2 size;
  bool topRowFirst = false;  // As textures are; the screen is the other way up.
};

// Copies of things on the graphics card, which go when their originals have.
template <class Copy>
class Mirror {
 public:
  // The arguments are for the copy's constructor, if there is none yet.
  template <class... Args>
  Copy& Of(const GpuIdentity& original, Args&&... args) {
    return entries_.try_emplace(original.Token().get(), original, std::forward<Args>(args)...)
        .first->second.copy;
  }

  void Sweep() {
    std::erase_if(entries_, [](const auto& entry) { return entry.second.token.expired(); });
  }

 private:
  struct Entry {
    template <class... Args>
    explicit Entry(const GpuIdentity& original, Args&&... args)
        : token(original.Token()), copy(std::forward<Args>(args)...) {}

    std::weak_ptr<char> token;  // Also keeps its address from being given out again.
    Copy copy;
  };

  std::unordered_map<const void*, Entry> entries_;
};

// The texture units, named for the samplers that read them.
enum class Unit { Albedo, NormalMap, Lightmap, ShadowMap, Blurred, Bloom, Depth, Upload };

void BindTexture(Unit unit, GLuint texture);

}  // namespace Quorvale::Gpu
