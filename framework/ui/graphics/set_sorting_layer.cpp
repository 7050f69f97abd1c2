/*
 * Copies a sorting layer and order onto a renderer of the same object. Two components of the same
 * name, one global and one in `Ondrix`, share the helper `Sort` and differ in how they find the
 * renderer. The values are copied, so a later change to `sorting` shows only after another
 * `Refresh`.
 */
#include "framework/ui/graphics/set_sorting_layer.h"

#include "platform/effects/particle_system.h"
#include "platform/effects/trail_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene_object.h"

namespace {

void Sort(Renderer& renderer, const Ondrix::Utilities::SortingLayerAndOrder& sorting) {
  renderer.sortingLayerID = sorting.layerID;
  renderer.sortingOrder = sorting.order;
}

}  // namespace

void SetSortingLayer::Describe(Type<SetSortingLayer>& type) {
  type.Base<Component>()
      .Field("type", &SetSortingLayer::type)
      .Field("sorting", &SetSortingLayer::sorting)
      .Action("Refresh", &SetSortingLayer::Refresh);
}

void SetSortingLayer::Refresh() {
  // The result is dereferenced at once, so the object must carry the kind of component that `type`
  // names.
  switch (type) {
    case SortingLayerType::Mesh: return Sort(*GetComponent<Renderer>(), sorting);
    case SortingLayerType::Particle: return Sort(*GetComponent<ParticleSystem>(), sorting);
    case SortingLayerType::Trail: return Sort(*GetComponent<TrailRenderer>(), sorting);
    case SortingLayerType::Sprite: return Sort(*GetComponent<SpriteRenderer>(), sorting);
  }
}

namespace Ondrix {

void SetSortingLayer::Describe(Type<SetSortingLayer>& type) {
  type.Base<BaseBehaviour>().Field("sorting", &SetSortingLayer::sorting).Action("Refresh", &SetSortingLayer::Refresh);
}

void SetSortingLayer::Refresh() { Sort(*renderer(), sorting); }

}  // namespace Ondrix
