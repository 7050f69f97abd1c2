/*
 * Gives the clipping object a rectangle at load if it has none yet.
 */
#include "platform/ui/rect_clip.h"

#include "platform/content/type.h"
#include "platform/ui/ui_rect.h"

namespace platform {

void RectClip::Describe(Type<RectClip>& type) { type.Base<Component>(); }

void RectClip::OnLoaded() { UiRect::Of(object()); }

}  // namespace platform
