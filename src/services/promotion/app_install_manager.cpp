/*
 * Tracks each promoted app through the states of AppItem and counts the installations that have
 * yet to be paid. Init loads the stored list or builds one from the settings; UpdateAllItemSate
 * then asks the device about each app and lets NoteInstalled or NoteMissing move its state.
 * GetNewInstallCount joins these steps for the reward: refresh, count, clear, save. Whoever clears
 * the marks must pay for the returned count, as it is not reported again.
 */
#include "services/promotion/app_install_manager.h"

#include <algorithm>

#include "core/time/time_helper.h"
#include "platform/device/game_settings.h"
#include "services/device/sdk_manager.h"
#include "services/device/stored_list.h"

namespace {

constexpr int kReinstallDays = 7;

std::vector<AppItem> ConfiguredApps() {
  const std::vector<std::string> packages = GameSettings::TextList("promotedApps");
  std::vector<std::string> links = GameSettings::TextList("promotedAppLinks");
  // Links are matched to packages by position. Three packages with two links leave the third link
  // empty, and surplus links are dropped.
  links.resize(packages.size());

  std::vector<AppItem> apps;
  for (std::size_t i = 0; i < packages.size(); ++i) {
    // An app that is already there when the list is made starts as Installed without a mark, so it
    // earns nothing.
    const bool isInstalled = AppInstallManager::AppIsInstall(packages[i]);
    apps.push_back({.pakageName = packages[i],
                    .downloadUrl = links[i],
                    .installTime = isInstalled ? DateTime::Now() : DateTime(),
                    .state = isInstalled ? AppItemState::Installed : AppItemState::NoInstall});
  }
  return apps;
}

void NoteInstalled(AppItem& app) {
  // Only the step from NoInstall pays. An app that comes back from Deleted becomes Installed again
  // with no mark and keeps its old install time.
  if (app.state == AppItemState::NoInstall) {
    app.installTime = DateTime::Now();
    app.haveReward = true;
  }
  app.state = AppItemState::Installed;
}

void NoteMissing(AppItem& app) {
  if (app.state == AppItemState::Installed) app.state = AppItemState::Deleted;
  TimeHelper::HoldToNow(app.installTime);
  // Counted from the recorded installation, not from the removal. Installed on day 0 and found
  // missing on day 3, the app is Deleted, and coming back on day 5 earns nothing. Found missing on
  // day 9, it returns to NoInstall, and the next installation pays. An app first missed that late
  // passes through both states in one call.
  if (app.state == AppItemState::Deleted && (DateTime::Now() - app.installTime).Days() > kReinstallDays) {
    app.state = AppItemState::NoInstall;
  }
}

}  // namespace

void AppInstallManager::Init() {
  auto stored = StoredList::Load<AppItem>(appInstallInfoDataKey);
  // A stored list that is empty counts as none, so apps added to the settings later are still
  // picked up.
  AllItems = stored && !stored->empty() ? std::move(*stored) : ConfiguredApps();
  Save();
}

void AppInstallManager::Save() const { StoredList::Save(appInstallInfoDataKey, AllItems); }

int AppInstallManager::GetNewInstallCount(bool needRest, bool needUpdate) {
  // Not saved here: with `needRest`, the save below writes the new states and the cleared marks
  // together.
  if (needUpdate) UpdateAllItemSate(/*isSave=*/false);
  // Counted before the marks are cleared.
  const auto count = std::ranges::count_if(AllItems, &AppItem::haveReward);
  if (needRest) {
    for (AppItem& app : AllItems) app.haveReward = false;
    Save();
  }
  return static_cast<int>(count);
}

void AppInstallManager::UpdateAllItemSate(bool isSave) {
  for (AppItem& app : AllItems) AppIsInstall(app.pakageName) ? NoteInstalled(app) : NoteMissing(app);
  if (isSave) Save();
}

// False as well while SDKManager has no device plug-in, so its Init has to come before an update
// of the states.
bool AppInstallManager::AppIsInstall(const std::string& pkg) { return SDKManager::I().IsInstallApp(pkg); }

const AppItem* AppInstallManager::GetItemByPkgName(std::string_view pkgName) const {
  const auto found = std::ranges::find(AllItems, pkgName, &AppItem::pakageName);
  // Points into AllItems, and holds only until that vector is replaced or resized.
  return found == AllItems.end() ? nullptr : &*found;
}
