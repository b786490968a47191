/*
 * Creates and deletes OpenGL objects by kind, and wraps the calls for attributes, render targets
 * and texture binding. Object calls the first two from its constructor and destructor, so the kind
 * is fixed at compile time and both ends agree on it. The rest work on OpenGL's current bindings
 * and leave them changed.
 */
#include "engine/render/detail/Gl.h"

namespace Quorvale::Gpu {

GLuint CreateObject(ObjectKind kind) {
  GLuint name = 0;
  switch (kind) {
    case ObjectKind::Buffer:
      glGenBuffers(1, &name);
      break;
    case ObjectKind::VertexArray:
      glGenVertexArrays(1, &name);
      break;
    case ObjectKind::Texture:
      glGenTextures(1, &name);
      break;
    case ObjectKind::Sampler:
      glGenSamplers(1, &name);
      break;
    case ObjectKind::Renderbuffer:
      glGenRenderbuffers(1, &name);
      break;
    case ObjectKind::Framebuffer:
      glGenFramebuffers(1, &name);
      break;
    case ObjectKind::Program:
      name = glCreateProgram();
      break;
  }
  return name;
}

// The kind must be the one the name was created with, since buffers, textures and the others are
// numbered separately and may share a number.
void DeleteObject(ObjectKind kind, GLuint name) {
  switch (kind) {
    case ObjectKind::Buffer:
      glDeleteBuffers(1, &name);
      break;
    case ObjectKind::VertexArray:
      glDeleteVertexArrays(1, &name);
      break;
    case ObjectKind::Texture:
      glDeleteTextures(1, &name);
      break;
    case ObjectKind::Sampler:
      glDeleteSamplers(1, &name);
      break;
    case ObjectKind::Renderbuffer:
      glDeleteRenderbuffers(1, &name);
      break;
    case ObjectKind::Framebuffer:
      glDeleteFramebuffers(1, &name);
      break;
    case ObjectKind::Program:
      glDeleteProgram(name);
      break;
  }
}

void SetAttribute(Attribute attribute, int components, GLenum type, std::size_t stride,
                  std::size_t offset) {
  const auto location = static_cast<GLuint>(attribute);
  glEnableVertexAttribArray(location);
  // Bytes are normalised except for joints: 255 in a colour or weight reads as 1.0, while joint 7
  // reads as 7.0, still a float.
  glVertexAttribPointer(location, components, type,
                        type != GL_FLOAT && attribute != Attribute::Joints,
                        static_cast<GLsizei>(stride), reinterpret_cast<const void*>(offset));
}

// Leaves the new framebuffer bound. Storage is immutable, so another size needs another Target; a
// part not asked for keeps a texture name without storage.
Target::Target(IVec2 pixels, int parts) : size(pixels) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  const auto attach = [&](GLuint texture, GLenum format, GLenum attachment) {
    BindTexture(Unit::Upload, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture, 0);
  };
  if (parts & kColor) attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
  // An exact match, so depth alone (2) gets 32-bit float, while colour with depth (3) falls
  // through to 24 bits plus stencil.
  if (parts == kDepth) {
    attach(depth, GL_DEPTH_COMPONENT32F, GL_DEPTH_ATTACHMENT);
  } else if (parts & kDepth) {
    attach(depth, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
  }
}

void Target::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  // The viewport is not part of a framebuffer's state, so it has to be set with each bind.
  glViewport(0, 0, size.x, size.y);
}

void BindTexture(Unit unit, GLuint texture) {
  // The unit stays active afterwards. Work on Unit::Upload therefore leaves the textures on the
  // other units in place.
  glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
  glBindTexture(GL_TEXTURE_2D, texture);
}

}  // namespace Quorvale::Gpu
