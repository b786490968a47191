#include "engine/render/Texture.h"

#include "engine/base/Files.h"

namespace Quorvale {

Texture Texture::Load(const std::string& name) {
  if (name.starts_with(kTargetPrefix)) return Texture(Bitmap(1, 1, {0, 0, 0, 0}));
  Texture texture{Bitmap()};
  const auto jpeg = FindContent("textures/" + name + ".jpg");
  texture.path_ = jpeg ? *jpeg : ContentPath("textures/" + name + ".png");
  return texture;
}

void Texture::Update(const Bitmap& pixels) {
  path_.clear();
  make_ = nullptr;
  pixels_ = pixels;
  size_ = {pixels.width, pixels.height};
  ++version_;
}

void Texture::Resize(IVec2 size) {
  if (size != size_) Update(Bitmap(size.x, size.y, {0, 0, 0, 0}));
}

IVec2 Texture::Size() const {
  if (size_.x == 0) Pixels();
  return size_;
}

const Bitmap& Texture::Pixels() const {
  if (make_) return make_();
  if (IsFromFile() && pixels_.pixels.empty()) {
    pixels_ = Bitmap::Load(path_);
    size_ = {pixels_.width, pixels_.height};
  }
  return pixels_;
}

void Texture::ReleasePixels() const {
  if (IsFromFile()) pixels_ = Bitmap();
}

}  // namespace Quorvale
