// Watches which of the promoted apps are installed, and marks each installation for a reward. An app that is removed
// and installed again within a week of its last installation does not pay again.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/objects/single_object.h"
#include "core/time/date_time.h"

enum class AppItemState { None = 0, Installed = 1, NoInstall = 2, Deleted = 3 };

struct AppItem {
  std::string pakageName;
  std::string downloadUrl;
  DateTime installTime;
  AppItemState state = AppItemState::None;
  bool haveReward = false;  ///< Installed, and not yet paid for.

  void VisitFields(auto&& visit) {
    visit("pakageName", pakageName);
    visit("downloadUrl", downloadUrl);
    visit("installTime", installTime);
    visit("state", state);
    visit("haveReward", haveReward);
  }
};

class AppInstallManager : public SingleSysObj<AppInstallManager> {
 public:
  static constexpr std::string_view appInstallInfoDataKey = "appInstallInfoData";

  /// How many apps are marked for a reward. `needUpdate` asks the device first, and `needRest` clears the marks.
  int GetNewInstallCount(bool needRest, bool needUpdate);
  void UpdateAllItemSate(bool isSave);
  static bool AppIsInstall(const std::string& pkg);
  /// Null for an app that is not promoted.
  const AppItem* GetItemByPkgName(std::string_view pkgName) const;

  /// Made from the settings `promotedApps` and `promotedAppLinks` at the very first use, and stored from then on.
  std::vector<AppItem> AllItems;

 protected:
  void Init() override;

 private:
  void Save() const;
};
