#pragma once

#include "framework/vocabulary.h"
#include "platform/content/type.h"

namespace Ondrix::Utilities {

// A place in the drawing order.
struct SortingLayerAndOrder {
  static void Describe(Type<SortingLayerAndOrder>& type) {
    type.Field("layerID", &SortingLayerAndOrder::layerID).Field("order", &SortingLayerAndOrder::order);
  }

  int layerID = 0;
  int order = 0;
};

}  // namespace Ondrix::Utilities
