#pragma once

#include <optional>
#include <span>

#include "platform/base/geometry.h"
#include "platform/content/asset.h"
#include "platform/scene/component.h"

namespace platform {

class Camera;
class DrawContext;
class Material;

// Something that cameras draw while it is enabled: the opaque ones from near to far, then the transparent ones by
// sorting layer, by `sortingOrder` and from far to near. A subclass that overrides one of the three callbacks calls
// this one's too.
class Renderer : public Component {
 public:
  static void Describe(Type<Renderer>& type);

  // The enabled ones, in no order.
  static std::span<Renderer* const> all();

  ~Renderer() override;

  // May be null, and may be shared with other renderers.
  const AssetRef<Material>& sharedMaterial() const { return material_; }
  void set_sharedMaterial(AssetRef<Material> material);
  // This renderer's own copy, made on first use.
  const AssetRef<Material>& material();

  // In the world. Without any it is never culled, and is sorted by its position.
  virtual std::optional<Bounds> bounds() const { return std::nullopt; }
  virtual bool isTransparent() const;
  // By default, when the camera's mask holds the object's layer.
  virtual bool IsSeenBy(const Camera& camera) const;
  // Must not enable, disable or move anything.
  virtual void Draw(DrawContext& context) = 0;

  // A host claims the renderers below it, other hosts aside: cameras leave them to its `DrawContext::DrawFigures`.
  virtual bool isHost() const { return false; }
  // The nearest one on this object or above, while this renderer is enabled.
  Ref<Renderer> host() const { return host_; }

  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged(bool keptWorldPose) override;

  // One of the setting "sortingLayers"; see sorting_layers.h. It comes before `sortingOrder`.
  int sortingLayerID = 0;
  int sortingOrder = 0;

 protected:
  // What a renderer without a material is drawn with; lit and opaque unless overridden.
  virtual const Material& defaultMaterial() const;
  const Material& drawnMaterial() const { return material_ ? *material_ : defaultMaterial(); }
  // Tells a host that one of the renderers it claims was enabled, disabled or moved.
  virtual void OnClaimsChanged() {}

 private:
  void SetHost(Ref<Renderer> host);
  Ref<Renderer> FindHost() const;
  void Unlist();

  AssetRef<Material> material_;
  bool ownsMaterial_ = false;
  Ref<Renderer> host_;
  std::optional<std::size_t> listIndex_;
};

}  // namespace platform
