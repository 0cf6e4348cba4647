#include "services/project_functions.h"

#include "core/helpers/saturated.h"
#include "data/player/pdm.h"
#include "defs/project_define.h"
#include "platform/device/application.h"
#include "services/device/sdk_manager.h"
#include "services/promotion/app_install_manager.h"
#include "services/service_hooks.h"

namespace {

constexpr int kCoinsPerInstall = 1000;

}  // namespace

void PCF::SendFeedback() {
  const std::string address = ProjectDefine::SupportEmail();
  // A mail to nobody would leave the player nothing to do.
  if (address.empty()) return Application::OpenUrl(ProjectDefine::HelpPageUrl());
  SDKManager::I().SendEmail(address, ProjectDefine::SupportTitle(), "");
}

std::string PCF::GetSusPlusTime(TimeSpan total, DateTime start, DateTime now, std::string_view format) {
  const TimeSpan left = total - (now - start);
  const bool isOver = left < TimeSpan();
  return (isOver ? "-" : "") + (DateTime() + (isOver ? -left : left)).ToString(format);
}

void PCF::CheckInstall() {
  const int coins = Saturated::Product(
      kCoinsPerInstall, AppInstallManager::I().GetNewInstallCount(/*needRest=*/true, /*needUpdate=*/true));
  if (coins == 0) return;
  const CountChange change = PDM::ChangeCoin(coins, PDM::kNoDelay, /*isBroadcaset=*/false);
  // The marks reach the disk in this frame, so the coins must not trail behind them.
  PDM::Save();
  ServiceHooks::I().showReward({.title = "Rewards",
                                .text = "Get you install apps coins!",
                                .rewards = {{ItemType::Coin, coins}},
                                .onClose = [change] { ServiceHooks::I().countCoins(change); }});
}
