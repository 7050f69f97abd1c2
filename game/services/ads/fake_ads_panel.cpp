/*
 * Registers the panel's texts, button binders and progress image by name in its type description,
 * on top of what UIPanel describes.
 */
#include "game/services/ads/fake_ads_panel.h"

#include "framework/ui/pages/button_binder.h"
#include "platform/content/type.h"
#include "platform/text/text.h"
#include "platform/ui/image.h"

namespace Ondrix::Advertising {

void FakeAdsPanel::Describe(Type<FakeAdsPanel>& type) {
  type.Base<UIPanel>()
      .Field("message", &FakeAdsPanel::message)
      .Field("actionLabel", &FakeAdsPanel::actionLabel)
      .Field("timer", &FakeAdsPanel::timer)
      .Field("action", &FakeAdsPanel::action)
      .Field("close", &FakeAdsPanel::close)
      .Field("progress", &FakeAdsPanel::progress);
}

}  // namespace Ondrix::Advertising
