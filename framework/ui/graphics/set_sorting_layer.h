#pragma once

#include "framework/core/values/sorting_layer_and_order.h"
#include "framework/runtime/base_behaviour.h"

// Puts a renderer of its object into a sorting layer and an order, before the first frame and on `Refresh`.
class SetSortingLayer : public Component {
 public:
  enum class SortingLayerType { Mesh, Particle, Trail, Sprite };

  static void Describe(Type<SetSortingLayer>& type);

  // Which renderer: the first of any kind, or that of particles, of a trail or of a sprite.
  SortingLayerType type = SortingLayerType::Mesh;
  Ondrix::Utilities::SortingLayerAndOrder sorting;

  void Refresh();

  void Start() override { Refresh(); }
};

namespace Ondrix {

// The same for the first renderer of its object.
class SetSortingLayer : public BaseBehaviour {
 public:
  static void Describe(Type<SetSortingLayer>& type);

  Utilities::SortingLayerAndOrder sorting;

  void Refresh();

  void Start() override { Refresh(); }
};

}  // namespace Ondrix
