#pragma once

#include <string>

#include "platform/content/asset.h"
#include "platform/system/date.h"

namespace platform {
class Texture;
}

// Local notifications. Here one is written to the log when it is due, if the application is still running; a
// simulated engine also records "notify:TITLE". For the main thread.
namespace platform::notifications {

struct Notification {
  int id = 0;
  std::string title;
  std::string text;
  std::string smallIcon;
  AssetRef<Texture> largeIcon;
};

void Schedule(Notification notification, TimeSpan delay);
void Cancel(int id);
void CancelAll();

// For the engine.
void DeliverDue();

}  // namespace platform::notifications
