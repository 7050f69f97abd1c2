#pragma once

#include <cstdint>
#include <initializer_list>

namespace platform {

// Cameras draw, and bodies collide, by layer.
enum class Layer { Default, UI, Player, Debris, Ground, Preview };

// Written in content as a list of layer names, or "all".
class LayerMask {
 public:
  constexpr LayerMask(std::initializer_list<Layer> layers = {}) {
    for (Layer layer : layers) bits_ |= Bit(layer);
  }
  static constexpr LayerMask All() {
    LayerMask mask;
    mask.bits_ = ~0u;
    return mask;
  }

  constexpr void Add(Layer layer) { bits_ |= Bit(layer); }
  constexpr bool Contains(Layer layer) const { return (bits_ & Bit(layer)) != 0; }
  constexpr std::uint32_t bits() const { return bits_; }

 private:
  static constexpr std::uint32_t Bit(Layer layer) { return 1u << static_cast<int>(layer); }

  std::uint32_t bits_ = 0;
};

}  // namespace platform
