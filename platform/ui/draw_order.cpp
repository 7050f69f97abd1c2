/*
 * Gives each footprint a batch, then sorts by batch so that those with matching state are drawn
 * together. Batches are given from back to front, because each choice reads the ones already made
 * behind it.
 */
#include "platform/ui/draw_order.h"

#include <algorithm>
#include <numeric>

#include "platform/render/texture.h"

namespace platform {
namespace {

bool CanShareDraw(const DrawOrder::Footprint& a, const DrawOrder::Footprint& b) {
  if (a.drawsAlone || b.drawsAlone || a.scissor != b.scissor) return false;
  if (a.texture == b.texture) return true;
  if (a.texture && b.texture) return false;
  return (a.texture ? a.texture : b.texture)->hasWhiteCorner;
}

}  // namespace

std::span<const std::size_t> DrawOrder::Arrange(const std::vector<Footprint>& backToFront) {
  if (backToFront == footprints_) return order_;
  footprints_ = backToFront;
  batches_.clear();
  batchOf_.clear();
  for (std::size_t index = 0; index < footprints_.size(); ++index) batchOf_.push_back(FindBatch(index));

  order_.resize(footprints_.size());
  std::iota(order_.begin(), order_.end(), 0);
  // The index breaks ties and keeps overlaps right within a batch: batches 0, 1, 0 give the order
  // 0, 2, 1.
  std::ranges::sort(order_, {}, [this](std::size_t index) { return std::pair(batchOf_[index], index); });
  for (std::size_t& entry : order_) entry = footprints_[entry].item;
  return order_;
}

std::size_t DrawOrder::FindBatch(std::size_t index) {
  const Footprint& footprint = footprints_[index];
  std::size_t batch = 0;
  for (std::size_t behind = index; behind-- > 0;) {
    // An overlapped footprint's batch is the lowest one allowed; sharing it is fine, as the later
    // index draws on top.
    if (batchOf_[behind] > batch && !footprints_[behind].area.Intersection(footprint.area).empty()) {
      batch = batchOf_[behind];
    }
  }
  while (batch < batches_.size() && !CanShareDraw(batches_[batch], footprint)) ++batch;
  if (batch == batches_.size()) batches_.push_back(footprint);
  // A batch begun in plain colour takes the first texture to join, which then bars others.
  if (footprint.texture) batches_[batch].texture = footprint.texture;
  return batch;
}

}  // namespace platform
