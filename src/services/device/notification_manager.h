// Asks the device for local notifications, and remembers the confirmed ones so that none is scheduled twice.
#pragma once

#include <string>
#include <string_view>

#include "core/time/date_time.h"
#include "framework/services/service.h"

struct NotifiItem {
  std::string id;
  DateTime startTime;
  int time = 0;  ///< Seconds from `startTime` until it fires.
  int type = 0;

  DateTime FireTime() const { return startTime.AddSeconds(time); }

  void VisitFields(auto&& visit) {
    visit("id", id);
    visit("startTime", startTime);
    visit("time", time);
    visit("type", type);
  }
};

class NotificationManger : public SingleObject<NotificationManger> {
 public:
  static constexpr std::string_view notifiDatakey = "notiManagerDataKey";
  // The kinds of notification.
  static constexpr int SpecilBounds = 1;
  static constexpr int DaliySpin = 2;

  /// Schedules one for `time` seconds from now, unless the player wants none or one of its kind fires about then.
  /// Answers whether the device was asked.
  bool Notification(const std::string& titile, const std::string& content, int time, int type);
  void RemoveAllNotifiCation();

 protected:
  /// Forgets those that have fired.
  void OnAwake() override;
};
