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
  isClear_ = false;
  make_ = nullptr;
  pixels_ = pixels;
  size_ = {pixels.width, pixels.height};
  ++version_;
}

// A target's pixels are only what shows before its camera first draws: made when asked for, and
// given up again once uploaded.
void Texture::Resize(IVec2 size) {
  if (size == size_) return;
  Update(Bitmap());
  size_ = size;
  isClear_ = true;
}

IVec2 Texture::Size() const {
  if (size_.x == 0) Pixels();
  return size_;
}

const Bitmap& Texture::Pixels() const {
  if (make_) return make_();
  if (isClear_ && pixels_.pixels.empty()) pixels_ = Bitmap(size_.x, size_.y, {0, 0, 0, 0});
  if (IsFromFile() && pixels_.pixels.empty()) {
    pixels_ = Bitmap::Load(path_);
    size_ = {pixels_.width, pixels_.height};
  }
  return pixels_;
}

void Texture::ReleasePixels() const {
  if (IsFromFile() || isClear_) pixels_ = Bitmap();
}

}  // namespace Quorvale
