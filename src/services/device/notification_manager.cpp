/*
 * Keeps a stored list of confirmed notifications beside the device's own schedule and uses it to
 * turn down duplicates. A request is checked against the list, passed to SDKManager, and recorded
 * only in the callback that brings the device's id. Each operation loads the list afresh from the
 * settings, so no copy in memory can go stale. Entries whose time has passed are dropped when the
 * service awakes.
 */
#include "services/device/notification_manager.h"

#include <algorithm>
#include <cmath>

#include "data/player/player_options.h"
#include "services/device/sdk_manager.h"
#include "services/device/stored_list.h"

namespace {

constexpr double kSameMomentSeconds = 10;

// A list that is missing or damaged counts as empty, so callers need not tell the cases apart.
std::vector<NotifiItem> Scheduled() {
  return StoredList::Load<NotifiItem>(NotificationManger::notifiDatakey).value_or(std::vector<NotifiItem>());
}

bool IsScheduled(int type, DateTime fireTime) {
  return std::ranges::any_of(Scheduled(), [&](const NotifiItem& item) {
    // The difference counts in both directions. With one due in 3600 seconds, a request of the
    // same type for 3605 is a duplicate, while one for 3610 is not, and another type never is.
    return item.type == type && std::abs((fireTime - item.FireTime()).TotalSeconds()) < kSameMomentSeconds;
  });
}

}  // namespace

void NotificationManger::OnAwake() {
  std::vector<NotifiItem> items = Scheduled();
  // Writes the list back only if something was dropped.
  if (std::erase_if(items, [](const NotifiItem& item) { return item.FireTime() < DateTime::Now(); }) > 0) {
    StoredList::Save(notifiDatakey, items);
  }
}

bool NotificationManger::Notification(const std::string& titile, const std::string& content, int time, int type) {
  if (!PlayerGOD::r().CanNotifications || time <= 0 || IsScheduled(type, DateTime::Now().AddSeconds(time)))
    return false;
  SDKManager::I().Notification(time, titile, content, [time, type](const std::string& id) {
    // Loaded again here, since the list may have changed between the request and its confirmation.
    std::vector<NotifiItem> items = Scheduled();
    items.push_back({id, DateTime::Now(), time, type});
    StoredList::Save(notifiDatakey, items);
  });
  return true;
}

void NotificationManger::RemoveAllNotifiCation() {
  StoredSettings::SetText(notifiDatakey, "");
  SDKManager::I().RemoveAllNotifiCation();
}
