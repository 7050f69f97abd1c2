#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/base/geometry.h"

namespace platform {

class Texture;

// Saves draws: moves each item back to the others of its texture, as far as it passes nothing that it overlaps.
class DrawOrder {
 public:
  struct Footprint {
    std::size_t item = 0;
    Rect area;
    const Texture* texture = nullptr;
    std::optional<Rect> scissor;
    bool drawsAlone = false;

    bool operator==(const Footprint&) const = default;
  };

  // The `item` of each, in the order to draw them. The same footprints as last time cost only the comparison.
  std::span<const std::size_t> Arrange(const std::vector<Footprint>& backToFront);

 private:
  std::size_t FindBatch(std::size_t index);

  std::vector<Footprint> footprints_;
  // The state that each batch is drawn with, and the batch of each footprint.
  std::vector<Footprint> batches_;
  std::vector<std::size_t> batchOf_;
  std::vector<std::size_t> order_;
};

}  // namespace platform
