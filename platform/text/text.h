#pragma once

#include <string>
#include <string_view>

#include "platform/text/text_block.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout.h"

namespace platform {

// A label in a canvas. Pointers pass through it unless `raycastTarget` is set.
class Text final : public Graphic, public LayoutSource {
 public:
  static void Describe(Type<Text>& type);

  Text() { raycastTarget = false; }

  // UTF-8. Setting the same text or style again costs nothing.
  const std::string& text() const { return block_.text(); }
  void set_text(std::string_view text);
  const TextStyle& style() const { return block_.style(); }
  void set_style(const TextStyle& style);

  Texture* texture() const override { return block_.texture().get(); }
  bool snapsToPixels() const override { return true; }
  LayoutSize Measure(int axis) override;

 protected:
  void PopulateMesh(VertexBuilder& builder) override;

 private:
  void MarkChanged();

  TextBlock block_;
};

}  // namespace platform
