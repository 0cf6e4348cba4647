/*
 * Fills the hooks of the login, store, engine, service and play layers with calls into the layers
 * above them, then installs the desktop plug-ins. WireLayers runs the steps, and a hook called
 * before it has run does not reach the targets set here. Most hooks are lambdas that look up their
 * target when called, so wiring does not itself create the overlay or the screens.
 * ShowMessageInTurn adds waiting of its own, since the message dialog holds one message.
 */
#include "shell/wiring.h"

#include "data/login/login_hooks.h"
#include "data/store/store_hooks.h"
#include "framework/scheduling/scheduler.h"
#include "lobby/quests/quest_manager.h"
#include "lobby/store/power_shop.h"
#include "lobby/store/store_window.h"
#include "lobby/tutorial/daub_step.h"
#include "rooms/room_table.h"
#include "round_engine/round/engine_hooks.h"
#include "round_screen/cards/bingo_grid.h"
#include "round_screen/play_hooks.h"
#include "round_screen/top_bar/bingo_top_bar.h"
#include "services/device/sdk_manager.h"
#include "services/service_hooks.h"
#include "shell/desktop/desktop_ads.h"
#include "shell/desktop/desktop_billing.h"
#include "shell/desktop/desktop_device.h"
#include "shell/desktop/unopened_links.h"
#include "shell/startup/save_notices.h"
#include "ui/overlay/tip_manager.h"
#include "ui/top_bar/top_bar.h"

namespace {

void WireLogin(LoginHooks& hooks) {
  // The overlay is asked for inside the lambda because asking for it makes it, which must not
  // happen while the layers are being joined.
  hooks.showLoading = [](float seconds) { TipUIManagerCtrl::I().ShowLoading(true, {}, seconds); };
  hooks.deviceUniqueId = [] { return SDKManager::I().GetDeviceUniqueId(); };
}

// The store tells of damage and failed writes through this hook; SaveNotices then picks the moment
// to show them.
void WireStore(StoreHooks& hooks) { hooks.tell = SaveNotices::Tell; }

void WireEngine(EngineHooks& hooks) {
  hooks.findRoom = rooms::FindRoom;
  hooks.updateByTaskType = [](QuestType type, int count) { GameTaskMananger::I().UpdateByTaskType(type, count); };
}

/// How often a message that waits for its turn looks again.
constexpr float kMessageTurnSeconds = 0.25f;

/// One message is shown at a time, and a later one would be dropped without a word, so it waits for its turn.
void ShowMessageInTurn(const MessageNotice& notice) {
  // Each waiting message has its own timer and there is no queue, so the order of telling is not
  // kept. With a dialog up, messages told at 0 and 0.1 s look at 0.25 and 0.35 s; if the dialog
  // closes at 0.3 s, the second is shown first.
  if (TipUIManagerCtrl::I().IsMessageShown()) {
    // The notice is captured by copy, since the caller's reference may be gone when the timer
    // fires.
    SchudleManger::I().Schudle([notice] { ShowMessageInTurn(notice); }, kMessageTurnSeconds);
    return;
  }
  TipUIManagerCtrl::I().ShowErrorTimeByType(MessageButtons::Ok, notice.title, notice.text, notice.onClose, {},
                                            notice.onClose);
}

void WireServices(ServiceHooks& hooks) {
  hooks.showReward = [](const RewardNotice& notice) {
    TipUIManagerCtrl::I().ShowRewardTip(notice.text, notice.rewards, notice.onClose, notice.title);
  };
  hooks.showMessage = ShowMessageInTurn;
  hooks.showBoughtPowers = BingoShopUICtrl::BuyPowerSucess;
  hooks.countCoins = [](CountChange change) {
    // Without a top bar there is nowhere to show the change, so the call does nothing.
    if (TopBarCtrl::I()) VQTopBarCtrl::LerpChangeItem(ItemType::Coin, change.A, change.B);
  };
  // Pairs with uncoverScreen: a caller that covers the screen has to uncover it again, as nothing
  // here does so.
  hooks.coverScreen = [](Callback<> onCovered) { TipUIManagerCtrl::I().SenceSwapAniShow(std::move(onCovered)); };
  hooks.uncoverScreen = [] { TipUIManagerCtrl::I().SenceSwapAniHidden(); };
}

// Both guide hooks do nothing when no VideoBingoGuideUICtrl exists, so the round may call them
// without asking whether a tutorial step is up.
void WirePlay(PlayHooks& hooks) {
  hooks.showArrowAndButton = [](BingoGridNode& cell) {
    if (const auto step = VideoBingoGuideUICtrl::I()) step->ShowArrowAndButton(cell.NodeObj);
  };
  hooks.contiuneTouristGuide = [](BingoGridNode& cell) {
    if (const auto step = VideoBingoGuideUICtrl::I()) step->ContiuneTouristGuide(cell.NodeObj);
  };
  // The tab travels as its number, so the values of StoreTab have to agree with those that Show
  // expects.
  hooks.showStore = [](StoreTab tab) { GameChargeUICtrl::Show(static_cast<int>(tab)); };
}

/// The desktop's stand-ins for the phone's plug-ins.
void InstallPlugins() {
  Plugins::Install<DevicePlugin>(std::make_shared<DesktopDevice>());
  Plugins::Install<GoogleBillingPlugin>(std::make_shared<DesktopBilling>());
  // The whole of AdKits is assigned, so a field not named here would fall back to its default.
  AdKits::I() = {.ads = std::make_shared<DesktopAds>(), .offerwall = std::make_shared<DesktopOfferwall>()};
  UnopenedLinks::Watch();
}

}  // namespace

// Each Wire function writes only to the hooks it is given. A new hook belongs in the function for
// the layer that calls it.
void WireLayers() {
  WireLogin(LoginHooks::I());
  WireStore(StoreHooks::I());
  WireEngine(EngineHooks::I());
  WireServices(ServiceHooks::I());
  WirePlay(PlayHooks::I());
  InstallPlugins();
}
