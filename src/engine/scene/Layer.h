// Every object is on one layer; casts and cameras choose what they meet by a mask of layers.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace Quorvale {

enum class Layer {
  Default,
  IgnoreRaycast,
  Ground,
  Wall,
  Door,
  Item,
  Player,
  Enemy,
  Hands,
  Bag,
  UI
};

// In a scene file: a list of layer names.
class LayerMask {
 public:
  constexpr LayerMask() = default;
  constexpr LayerMask(Layer layer) : bits_(1U << static_cast<int>(layer)) {}
  constexpr LayerMask(std::initializer_list<Layer> layers) {
    for (const Layer layer : layers) bits_ |= LayerMask(layer).bits_;
  }
  static constexpr LayerMask All() { return ~LayerMask(); }

  constexpr bool Has(Layer layer) const { return (bits_ & LayerMask(layer).bits_) != 0; }
  constexpr LayerMask operator~() const { return FromBits(~bits_); }
  constexpr LayerMask operator|(LayerMask other) const { return FromBits(bits_ | other.bits_); }
  constexpr bool operator==(const LayerMask&) const = default;

 private:
  static constexpr LayerMask FromBits(std::uint32_t bits) {
    LayerMask mask;
    mask.bits_ = bits;
    return mask;
  }

  std::uint32_t bits_ = 0;
};

}  // namespace Quorvale
