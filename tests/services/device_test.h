// The fixture of the tests of the device services: an open account, a pinned clock and a device that tests control.
#pragma once

#include <set>

#include "core/time/wall_clock.h"
#include "data/store/account_data_manager.h"
#include "framework/config/app_configs.h"
#include "services/device/plugins.h"
#include "services/device/sdk_manager.h"
#include "services/service_hooks.h"
#include "support/framework_test.h"

struct FakeDevice : DevicePlugin {
  void SetStrictMode() override {}
  bool IsInstallApp(const std::string& packageName) override { return apps.contains(packageName); }
  void TakePhoto(int, const std::string& fileName) override { photoFile = fileName; }
  void CopyToClipBoard(const std::string&) override {}

  std::set<std::string> apps;
  std::string photoFile;
};

class DeviceTest : public FrameworkTest {
 protected:
  DeviceTest() {
    // The bridge and the picture loader note their traffic as warnings.
    AppConfigs::I().logLevel = LogLevel::Exception;
    WallClock::Pin(DateTime(2026, 3, 4, 12));
    AccountDataManager::Init("Guest");
    Plugins::Install<DevicePlugin>(device);
    SDKManager::I().Init();
    ServiceHooks::I().showReward = [this](const RewardNotice& notice) { rewards.push_back(notice); };
  }
  ~DeviceTest() override { WallClock::Unpin(); }

  std::shared_ptr<FakeDevice> device = std::make_shared<FakeDevice>();
  std::vector<RewardNotice> rewards;
};
