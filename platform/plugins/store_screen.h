#pragma once

#include "platform/plugins/modal_screen.h"

namespace platform {

class Text;

// The local store's question before a purchase. It charges nothing either way.
class StoreScreen final : public ModalScreen {
 public:
  static void Describe(Type<StoreScreen>& type);

  Ref<Text> productLbl;
  Ref<Text> priceLbl;

  // Called at once, with true for a purchase, so that the store keeps it before anything else can happen.
  Callback<bool> onClosed;

  void Confirm() { Answer(true); }
  void Cancel() { Answer(false); }

 private:
  void Answer(bool isConfirmed);
};

}  // namespace platform
