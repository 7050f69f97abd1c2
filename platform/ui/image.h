#pragma once

#include "platform/content/asset.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout.h"

namespace platform {

class Sprite;

// The part of an image that `fillAmount` shows grows from this edge, or round the centre from the top.
enum class ImageFill { None, Left, Right, Bottom, Top, Clockwise, CounterClockwise };

// A sprite in the rectangle, or plain colour without one. A sprite that has a border is drawn sliced.
class Image : public Graphic, public LayoutSource {
 public:
  static void Describe(Type<Image>& type);

  const AssetRef<Sprite>& sprite() const { return sprite_; }
  void set_sprite(AssetRef<Sprite> sprite);

  ImageFill fill() const { return fill_; }
  void set_fill(ImageFill fill);
  // Kept within [0, 1].
  float fillAmount() const { return fillAmount_; }
  void set_fillAmount(float amount);

  bool preserveAspect() const { return preserveAspect_; }
  void set_preserveAspect(bool preserveAspect);

  Texture* texture() const override;
  LayoutSize Measure(int axis) override;

 protected:
  void PopulateMesh(VertexBuilder& builder) override;

 private:
  AssetRef<Sprite> sprite_;
  ImageFill fill_ = ImageFill::None;
  float fillAmount_ = 1;
  bool preserveAspect_ = false;
  float borderScale_ = 1;
};

}  // namespace platform
