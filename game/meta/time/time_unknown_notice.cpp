/*
 * Sets the notice once per enabling, so one that is showing stays up when the time becomes known
 * later.
 */
#include "game/meta/time/time_unknown_notice.h"

#include "game/meta/time/true_time.h"
#include "platform/scene/scene_object.h"

void TimeUnknownNotice::Describe(Type<TimeUnknownNotice>& type) {
  type.Base<Component>().Field("notification", &TimeUnknownNotice::notification_);
}

void TimeUnknownNotice::OnEnable() { notification_->SetActive(!TrueTime::IsKnown()); }
