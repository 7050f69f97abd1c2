#pragma once

#include "framework/vocabulary.h"

namespace platform {
class ClipPlayer;
class Graphic;
}  // namespace platform

class CPanel;

// Has the graphic on its object rebuilt every frame while the nearest clip player or panel above it plays, for clips
// that change what the graphic builds from.
class UIAnimationIssue : public Component {
 public:
  static void Describe(Type<UIAnimationIssue>& type);

  Ref<ClipPlayer> anim;
  Ref<CPanel> panel;
  Ref<Graphic> graphic;
  bool vertices = true;
  bool layout = false;
  // Canvases here draw a graphic's texture afresh every frame, so this one has nothing to rebuild.
  bool material = false;

  void Awake() override;
  void Update() override;
};
