/*
 * Registers the purchase question's labels and buttons, and turns either button into one yes-or-no
 * answer.
 */
#include "platform/plugins/store_screen.h"

#include "platform/content/type.h"
#include "platform/text/text.h"

namespace platform {

void StoreScreen::Describe(Type<StoreScreen>& type) {
  type.Base<ModalScreen>()
      .Field("productLbl", &StoreScreen::productLbl)
      .Field("priceLbl", &StoreScreen::priceLbl)
      .Action("Confirm", &StoreScreen::Confirm)
      .Action("Cancel", &StoreScreen::Cancel);
}

void StoreScreen::Answer(bool isConfirmed) {
  // Nothing is reported when `Close` returns false.
  if (Close()) onClosed(isConfirmed);
}

}  // namespace platform
