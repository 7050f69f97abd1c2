#pragma once

#include <optional>
#include <string>

#include "framework/core/scene_assistant.h"
#include "platform/content/asset.h"
#include "platform/system/date.h"

namespace platform {
class Texture;
}

// Local notifications by name. One of the same name is replaced, and one without a title bears the game's name.
class Notifications : public SceneAssistant<Notifications> {
 public:
  using Title = std::optional<std::string>;

  static void Describe(Type<Notifications>& type);

  // Whether notifications are switched off.
  static inline bool ProtectNotification = false;

  AssetRef<Texture> largeIcon;

  // Keeps the switch in the preferences. Switching off withdraws every notification.
  static void SetNotification(bool protect);

  static void Notification(const std::string& name, TimeSpan delay, const Title& title, const std::string& message);
  static void ScheduleNotification(const std::string& name, TimeSpan delay, const Title& title,
                                   const std::string& message) {
    Notification(name, delay, title, message);
  }
  // These two do nothing while the time is unknown, or for a moment that has passed.
  static void ScheduleNotification(const std::string& name, DateTime localTime, const Title& title,
                                   const std::string& message);
  static void ScheduleNotificationUTC(const std::string& name, DateTime utcTime, const Title& title,
                                      const std::string& message);
  static void CancelNotification(const std::string& name);

  void Awake() override;
};
