// A round goes on only where the player can see it. Whatever opens over its cards, from the store to a notice of the
// overlay, holds it as the settings dialog does, and it goes on once they are in sight again. Its start waits too, so
// that the count-in and the first number are not missed under a screen.
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "framework/screens/ui_manager.h"
#include "framework/tutorial/tutorial.h"
#include "round_screen/round/round_screen.h"
#include "round_screen/round/tip_overlay.h"
#include "ui/overlay/tip_manager.h"

namespace {

/// A screen that keeps the sorting orders of its layout is not drawn over the round for standing above it in the
/// stack, and a tutorial step points at what lies under it.
bool LeavesCardsInSight(const GameAsset& screen) {
  return !screen.NeedUpdateRenderIndex || screen.abName == TouristGuideManager::TouristGuidePrefabsPath();
}

/// Whether something lies over the whole game outside the stack and the overlay, as the desktop's stand-ins for the
/// phone's own prompts do.
bool IsPromptShown(const std::vector<UIManager::OpenScreen>& screens, const Node& overlay) {
  const auto isStacked = [&screens](const Node& node) {
    return std::ranges::any_of(screens, [&node](const auto& screen) { return screen.instance.Get() == &node; });
  };
  return std::ranges::any_of(UIManager::UIRoot()->ChildNodes(), [&](const std::unique_ptr<Node>& child) {
    return child->IsActive() && child.get() != &overlay && !isStacked(*child);
  });
}

}  // namespace

bool VesperQuillContentCtrl::IsCovered() const {
  const TipUIManagerCtrl& overlay = TipUIManagerCtrl::I();
  if (overlay.IsMessageShown() || overlay.IsRewardShown()) return true;
  const std::vector<UIManager::OpenScreen> screens = UIManager::I().OpenScreens();
  if (IsPromptShown(screens, overlay.OwnerNode())) return true;
  const auto self = std::ranges::find(screens, Owner(), &UIManager::OpenScreen::instance);
  if (self == screens.end()) return false;
  return std::any_of(std::next(self), screens.end(),
                     [](const UIManager::OpenScreen& above) { return !LeavesCardsInSight(above.asset); });
}

void VesperQuillContentCtrl::CloseScreensBeneath() const {
  for (const UIManager::OpenScreen& screen : UIManager::I().OpenScreens()) {
    if (screen.instance == Owner()) return;
    if (screen.asset.NeedUpdateRenderIndex) UIManager::I().Close(screen.asset, /*isDestroy=*/true);
  }
}

void VesperQuillContentCtrl::WhenInSight(Callback<> step) {
  if (!NeedTouriGuide() && IsCovered()) {
    stepInSight_ = std::move(step);
  } else {
    step();
  }
}

void VesperQuillContentCtrl::HoldWhileCovered() {
  // The lesson of the first round opens its own steps and dialogs over the cards, and calls only when it is told to.
  if (!Engine || IsGameOver() || isGuided_) {
    stepInSight_ = nullptr;
    return;
  }
  const bool isCovered = IsCovered();
  if (!isCovered && stepInSight_) std::exchange(stepInSight_, nullptr)();
  if (isCovered && Engine->GameState() == BingoGameState::PlayIng) {
    // A round that the player or the settings dialog has paused is theirs to go on with.
    isHeldByCover_ = true;
    Stop();
  } else if (!isCovered && std::exchange(isHeldByCover_, false)) {
    Continue();
    // An offer at the end holds the countdown until it is answered.
    if (VesperQuillTipUICtrl::I()->IsOfferOpen()) StopCallNumberFinishWait();
  }
}
