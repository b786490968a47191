// Lets the renderer keep a copy of something on the graphics card for as long as the original
// lives, while the original knows nothing of OpenGL and loads without it.
#pragma once

#include <memory>

namespace Quorvale {

class GpuIdentity {
 public:
  GpuIdentity() = default;
  GpuIdentity(const GpuIdentity& /*other*/) {}  // A copy is a new identity.
  GpuIdentity& operator=(const GpuIdentity& /*other*/) {
    token_ = std::make_shared<char>();
    return *this;
  }

  const std::shared_ptr<char>& Token() const { return token_; }

 private:
  std::shared_ptr<char> token_ = std::make_shared<char>();
};

}  // namespace Quorvale
