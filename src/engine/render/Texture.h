// A picture to draw with: from a file, from pixels that may change, or drawn by a camera. It goes
// to the graphics card when it is first used, so making one needs no GL context.
#pragma once

#include <functional>
#include <string>

#include "engine/assets/Bitmap.h"
#include "engine/render/GpuIdentity.h"

namespace Quorvale {

class Texture {
 public:
  explicit Texture(Bitmap pixels)
      : pixels_(std::move(pixels)), size_(pixels_.width, pixels_.height) {}
  // Pixels that `make` lends whenever they are wanted, from a buffer it may reuse for others
  // meanwhile, so that none are kept here. Changed() says that it would now make others.
  using Maker = std::function<const Bitmap&()>;
  Texture(IVec2 size, Maker make) : size_(size), make_(std::move(make)) {}

  // Finds "textures/<name>.png" or ".jpg", and reads it only when it is needed. A name that begins
  // with kTargetPrefix is no file, but a transparent texture for a camera or a film to fill.
  static Texture Load(const std::string& name);
  static constexpr const char* kTargetPrefix = "target/";

  void Update(const Bitmap& pixels);
  void Resize(IVec2 size);  // Of a target.
  void Changed() { ++version_; }

  IVec2 Size() const;
  int Width() const { return Size().x; }
  int Height() const { return Size().y; }

  // For the renderer, which releases the pixels of a file or a clear target once it has uploaded
  // them.
  const Bitmap& Pixels() const;
  void ReleasePixels() const;
  bool IsFromFile() const { return !path_.empty(); }
  int Version() const { return version_; }
  GpuIdentity identity;

 private:
  std::string path_;
  mutable Bitmap pixels_;
  mutable IVec2 size_;
  Maker make_;
  bool isClear_ = false;  // A target whose pixels, while it has any, are all transparent.
  int version_ = 1;
};

}  // namespace Quorvale
