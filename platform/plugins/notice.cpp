/*
 * Adds up unscaled frame time and destroys its object once `seconds` is reached.
 */
#include "platform/plugins/notice.h"

#include <algorithm>

#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/text/text.h"

namespace platform {

void Notice::Describe(Type<Notice>& type) {
  type.Base<Component>().Field("seconds", &Notice::seconds).Field("heading", &Notice::heading);
}

void Notice::Update() {
  // The cap keeps one very long frame from counting in full.
  elapsed_ += std::min(time::unscaledDelta(), time::kMaximumDelta);
  if (elapsed_ >= seconds && !object().isDoomed()) Destroy(object());
}

}  // namespace platform
