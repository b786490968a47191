// Draws an outline around everything on and below its object while it is enabled, and can make the
// outline's width pulse: the glow of an item.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"

namespace Quorvale {

class ModelRenderer;
struct Outline;

class OutlineQuorvale : public Component {
 public:
  enum class Mode {
    OutlineAll,
    OutlineVisible,
    OutlineHidden,
    OutlineAndSilhouette,
    SilhouetteOnly
  };

  static void Describe(Description<OutlineQuorvale>& type);

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

  // Starts or ends the pulse, which swells from a width of 1 to `thickness` and back.
  void ShowHideBlinking(bool isShowBlinking, int thickness);

  // The outline follows these from the next frame.
  Mode& OutlineMode() { return outlineMode; }
  Color& OutlineColor() { return outline_Color_2; }
  float& OutlineWidth() { return outline_Width; }

  Mode outlineMode = Mode::OutlineAll;
  Color outline_Color_2{1};
  float outline_Width = 0;  // While it does not pulse.

 private:
  float Width() const;
  void Apply(const std::optional<Outline>& outline) const;

  std::vector<Ref<ModelRenderer>> renderers_;
  bool blinkState_ = false;
  float pulseStart_ = 0;
  float pulsePeak_ = 0;
};

}  // namespace Quorvale
