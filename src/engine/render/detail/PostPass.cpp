/*
 * Gives the 3D view a target to be drawn into, then smooths, blurs and grades the result onto the
 * final framebuffer. Begin builds the targets and must come before Finish, which uses them without
 * checking. At quality 0 the view is drawn without multisampling and smoothed by a shader; above
 * that it is multisampled and resolved by a blit. Either way the smooth picture lands in view_,
 * which feeds the chain of blurs and the last draw.
 */
#include "engine/render/detail/PostPass.h"

namespace Quorvale::Gpu {
namespace {

// The most pixels that the view has at each quality level.
constexpr std::array kPixelBudgets{1024.0F * 576, 1600.0F * 900, 2560.0F * 1440};
// At the highest level a small screen can get a view 1.5 times its width and height, which the
// last draw scales down.
constexpr std::array kLargestScales{1.0F, 1.0F, 1.5F};  // Of the view, against the screen.
constexpr int kSamples = 4;
// The last two are equal, so the final step blurs again without shrinking.
constexpr std::array kBlurDivisors{4, 8, 16, 16};
constexpr Vec3 kSickShadows{1.35F, 0.72F, 0.78F};
constexpr Vec3 kSickHighlights{0.9F, 1.08F, 0.85F};

}  // namespace

PostPass::Multisampled::Multisampled(IVec2 size) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  };
  attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
  attach(depth, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
}

// The targets are rebuilt only when the screen or the quality changes. For a 1920 by 1080 screen
// at quality 1 the scale is the root of 1440000 / 2073600, or 0.833, which gives 1600 by 900. At
// quality 0 it is 0.533, giving 1024 by 576.
Destination PostPass::Begin(IVec2 screen) {
  if (screen != screen_ || quality_ != device_.Quality()) {
    screen_ = screen;
    quality_ = device_.Quality();
    const float scale =
        std::sqrt(kPixelBudgets[quality_] / static_cast<float>(screen.x * screen.y));
    const IVec2 size = glm::round(Vec2(screen) * std::min(scale, kLargestScales[quality_]));
    // Depth is needed here only to receive the resolved copy. At quality 0 Finish reads it
    // straight from aliased_.
    view_.emplace(size, Target::kColor | (quality_ > 0 ? Target::kDepth : 0));
    // Both are emptied so that exactly one is filled below; the return value and Antialias tell
    // the two cases apart by aliased_ alone.
    multisampled_.reset();
    aliased_.reset();
    if (quality_ > 0) {
      multisampled_.emplace(size);
    } else {
      aliased_.emplace(size, Target::kColor | Target::kDepth);
    }
    blurs_.clear();
    for (const int divisor : kBlurDivisors) {
      // A side shorter than the divisor would come out as 0, so each is held to at least 1.
      blurs_.emplace_back(glm::max(size / divisor, 1), Target::kColor);
    }
  }
  return {aliased_ ? aliased_->framebuffer : multisampled_->framebuffer, view_->size};
}

void PostPass::Finish(GLuint framebuffer, const PostProfile& profile, const PostEffects& effects,
                      float nearClip, float time) {
  const bool defocused = effects.depthOfField.active;
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  Device::SetBlending(Blending::None);
  // This fills view_, which Blur and the last draw read, so it has to come first.
  Antialias(defocused);
  if (quality_ > 0 || defocused) Blur();

  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, screen_.x, screen_.y);
  device_.Bind(Unit::Albedo, view_->color, Sampling::Clamped);
  device_.Bind(Unit::Blurred, blurs_[1].color, Sampling::Clamped);
  device_.Bind(Unit::Bloom, blurs_.back().color, Sampling::Clamped);
  device_.Bind(Unit::Depth, aliased_ ? aliased_->depth : view_->depth, Sampling::Nearest);

  // An effect that is not active counts as 0, which leaves the profile's own values unchanged in
  // the sums and mixes below.
  const auto strength = [](const PostEffects::Effect& effect) {
    return effect.active ? effect.intensity : 0;
  };
  const float toning = strength(effects.splitToning);
  // Two whole numbers from 0 to 511 that jump about with time. At time 0.1 the products are 1.731
  // and 2.977, and the seed is 374 and 500.
  const Vec2 grainSeed = glm::floor(glm::fract(Vec2(17.31F, 29.77F) * time) * 512.0F);
  const std::array grade{Vec4(profile.filter, profile.saturation),
                         Vec4(Lerp(profile.shadows, kSickShadows, toning), profile.contrast),
                         Vec4(Lerp(profile.highlights, kSickHighlights, toning), profile.bloom),
                         Vec4(profile.vignette, profile.grain + strength(effects.filmGrain),
                              strength(effects.chromaticAberration), profile.gamma),
                         Vec4(effects.depthOfField.focusDistance, nearClip, grainSeed)};
  const unsigned features =
      (effects.chromaticAberration.active ? kAberration : 0U) | (defocused ? kDepthOfField : 0U);
  device_.Use(Shader::Post, features).Set(Uniform::Grade, grade);
  device_.DrawWithoutVertices(GL_TRIANGLES, 3);
  device_.HandOver();  // to be rasterised while the canvas is laid out
}

void PostPass::Antialias(bool keepDepth) {
  const IVec2 size = view_->size;
  view_->Bind();
  if (aliased_) {
    device_.Bind(Unit::Albedo, aliased_->color, Sampling::Clamped);
    device_.Use(Shader::Antialias).Set(Uniform::Params, Vec4(1.0F / Vec2(size), 0, 0));
    device_.DrawWithoutVertices(GL_TRIANGLES, 3);
  } else {
    // Only the read side is rebound, so view_ stays the target of the blit. Source and destination
    // rectangles are the same, as resolving multisamples requires.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled_->framebuffer);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y,
                      GL_COLOR_BUFFER_BIT | (keepDepth ? GL_DEPTH_BUFFER_BIT : 0), GL_NEAREST);
  }
}

// Each target is drawn from the one before it, starting with view_, so none is read while it is
// written. A 1600 by 900 view gives 400 by 225, 200 by 112, and 100 by 56 twice.
void PostPass::Blur() {
  const Program& program = device_.Use(Shader::Blur);
  const Target* source = &*view_;
  for (const Target& blur : blurs_) {
    blur.Bind();
    device_.Bind(Unit::Albedo, source->color, Sampling::Clamped);
    // The sampling step is one texel of the source, or one and a half when the sizes match, which
    // spreads the blur in the step that does not shrink.
    program.Set(Uniform::Params,
                Vec4((source->size == blur.size ? 1.5F : 1.0F) / Vec2(source->size), 0, 0));
    device_.DrawWithoutVertices(GL_TRIANGLES, 3);
    source = &blur;
  }
}

}  // namespace Quorvale::Gpu
