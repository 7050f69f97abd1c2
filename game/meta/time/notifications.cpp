/*
 * Schedules and cancels the platform's local notifications under numeric ids made from names. The
 * timed calls build on each other: local time becomes UTC, UTC becomes a delay from
 * `TrueTime::Now`, and `Notification` does the scheduling. The off switch is a static flag that
 * `Awake` loads from the preferences and the scheduling calls test first.
 */
#include "game/meta/time/notifications.h"

#include "framework/core/extensions/strings.h"
#include "framework/devtools/debug_panel.h"
#include "game/meta/time/true_time.h"
#include "platform/content/type.h"
#include "platform/render/texture.h"
#include "platform/system/application.h"
#include "platform/system/notifications.h"
#include "platform/system/preferences.h"

namespace {

constexpr std::string_view kProtectKey = "ProtectNotification";

// The same name gives the same id, which is how `CancelNotification` finds what `Notification`
// scheduled. Names with equal checksums would share one notification.
int IdOf(const std::string& name) { return static_cast<int>(Ondrix::Extensions::ExtensionString::CheckSum(name)); }

void Report(const std::string& name, const std::string& text) {
  Ondrix::DebugTools::DebugPanel::Log("N@" + name, "Notifications", text);
}

}  // namespace

void Notifications::Describe(Type<Notifications>& type) {
  type.Base<Component>().Field("largeIcon", &Notifications::largeIcon);
}

void Notifications::SetNotification(bool protect) {
  ProtectNotification = protect;
  // Switching on again restores nothing that was cancelled here; whoever wants those notifications
  // has to schedule them anew.
  if (protect) notifications::CancelAll();
  preferences::SetInt(kProtectKey, protect ? 1 : 0);
  preferences::Save();
}

void Notifications::Notification(const std::string& name, TimeSpan delay, const Title& title,
                                 const std::string& message) {
  if (ProtectNotification) return;
  CancelNotification(name);
  const std::string heading = title.value_or(application::productName());
  Report(name, Format("+({0})\n\t{1}\n\t{2}", delay, heading, message));
  // The icon is a field of the component, so scheduling needs an instance in the scene, while
  // cancelling does not.
  notifications::Schedule({.id = IdOf(name),
                           .title = heading,
                           .text = message,
                           .smallIcon = "notifiaction",
                           .largeIcon = Instance()->largeIcon},
                          delay);
}

void Notifications::ScheduleNotification(const std::string& name, DateTime localTime, const Title& title,
                                         const std::string& message) {
  // With an offset of +2 hours, 18:00 local time becomes 16:00 UTC.
  ScheduleNotificationUTC(name, localTime - TrueTime::timeZone(), title, message);
}

void Notifications::ScheduleNotificationUTC(const std::string& name, DateTime utcTime, const Title& title,
                                            const std::string& message) {
  // The test for a known time must come before `Now`, which throws without one. A moment equal to
  // now passes and gives a delay of zero.
  if (ProtectNotification || !TrueTime::IsKnown() || utcTime < TrueTime::Now()) return;
  Report(name, Format("({0})\n\t{1}\n\t{2}", utcTime, title.value_or(""), message));
  Notification(name, utcTime - TrueTime::Now(), title, message);
}

void Notifications::CancelNotification(const std::string& name) {
  Report(name, "REMOVED");
  notifications::Cancel(IdOf(name));
}

void Notifications::Awake() { ProtectNotification = preferences::GetInt(kProtectKey) == 1; }
