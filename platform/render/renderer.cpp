/*
 * Keeps the list of enabled renderers and ties each of them to the nearest host at or above it.
 * OnEnable enters a renderer in the list and looks for its host, OnParentChanged looks again, and
 * OnDisable undoes both. `listIndex_` is set just while a renderer is listed, so it also serves as
 * the sign that it is enabled.
 */
#include "platform/render/renderer.h"

#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"
#include "platform/scene/scene_object.h"

namespace platform {
namespace {

// Walked for every camera, so it holds plain pointers; a renderer takes itself out before it goes.
std::vector<Renderer*> enabledRenderers;

}  // namespace

void Renderer::Describe(Type<Renderer>& type) {
  type.Base<Component>()
      .Field("material", &Renderer::sharedMaterial, &Renderer::set_sharedMaterial)
      .Field("sortingLayerID", &Renderer::sortingLayerID)
      .Field("sortingOrder", &Renderer::sortingOrder);
}

std::span<Renderer* const> Renderer::all() { return enabledRenderers; }

Renderer::~Renderer() { Unlist(); }

void Renderer::set_sharedMaterial(AssetRef<Material> material) {
  material_ = std::move(material);
  // The next call of material() then copies the new one, instead of handing out the shared asset
  // as its own.
  ownsMaterial_ = false;
}

const AssetRef<Material>& Renderer::material() {
  // Copies what is drawn now, so a renderer without a material gets a copy of its default.
  if (!std::exchange(ownsMaterial_, true)) material_ = std::make_shared<Material>(drawnMaterial());
  return material_;
}

bool Renderer::isTransparent() const { return drawnMaterial().blend != Blend::Opaque; }

bool Renderer::IsSeenBy(const Camera& camera) const { return camera.cullingMask.Contains(object().layer); }

void Renderer::OnEnable() {
  listIndex_ = enabledRenderers.size();
  enabledRenderers.push_back(this);
  SetHost(FindHost());
}

void Renderer::OnDisable() {
  Unlist();
  SetHost({});
}

void Renderer::OnParentChanged(bool /*keptWorldPose*/) {
  if (listIndex_) SetHost(FindHost());
}

const Material& Renderer::defaultMaterial() const {
  static const Material lit;
  return lit;
}

void Renderer::SetHost(Ref<Renderer> host) {
  // Stored before either host is told, so that both find the new state when they look. A host that
  // stays the same is told once.
  const Ref<Renderer> former = std::exchange(host_, host);
  if (former && former != host) former->OnClaimsChanged();
  if (host) host->OnClaimsChanged();
}

Ref<Renderer> Renderer::FindHost() const {
  if (isHost()) return {};
  for (Ref<Transform> level = transform(); level; level = level->parent()) {
    const SceneObject& owner = level->object();
    for (std::size_t index = 1; index < owner.componentCount(); ++index) {
      auto* renderer = dynamic_cast<Renderer*>(&owner.component(index));
      if (renderer && renderer->isHost()) return renderer;
    }
  }
  return {};
}

void Renderer::Unlist() {
  if (!listIndex_) return;
  Renderer* const last = enabledRenderers.back();
  enabledRenderers[*listIndex_] = last;
  // The last entry fills the gap, which keeps removal quick but not the order. When this renderer
  // is itself the last, the line sets its own index, so the reset must come at the end.
  last->listIndex_ = listIndex_;
  enabledRenderers.pop_back();
  listIndex_.reset();
}

}  // namespace platform
