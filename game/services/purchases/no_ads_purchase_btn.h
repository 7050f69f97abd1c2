#pragma once

#include "framework/vocabulary.h"

namespace platform {
class Button;
}

// Sells "noads". Its button is there only while the ads are.
class NoAdsPurchaseBtn : public Component {
 public:
  static void Describe(Type<NoAdsPurchaseBtn>& type);

  Ref<Button> buyBtn;

  void Refresh();
  void OkBtn();

  void OnLoaded() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
};
