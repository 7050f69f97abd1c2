/*
 * Keeps scheduled notifications in a map ordered by due time; `DeliverDue` takes them from the
 * front until it meets one that is not yet due.
 */
#include "platform/system/notifications.h"

#include <map>

#include "platform/base/log.h"
#include "platform/system/journal.h"

namespace platform::notifications {
namespace {

// A multimap, since two may fall due at the same moment.
std::multimap<DateTime, Notification> scheduled;

}  // namespace

void Schedule(Notification notification, TimeSpan delay) {
  scheduled.emplace(date::utcNow() + delay, std::move(notification));
}

void Cancel(int id) {
  std::erase_if(scheduled, [id](const auto& entry) { return entry.second.id == id; });
}

void CancelAll() { scheduled.clear(); }

void DeliverDue() {
  while (!scheduled.empty() && scheduled.begin()->first <= date::utcNow()) {
    const Notification& due = scheduled.begin()->second;
    log::Info("Notification: " + due.title + ": " + due.text);
    journal::Record("notify:", due.title);
    // `due` refers into this entry, so the erasing comes last.
    scheduled.erase(scheduled.begin());
  }
}

}  // namespace platform::notifications
