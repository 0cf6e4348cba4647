// The overlay's popup that lists what the player has been given.
#include <algorithm>
#include <utility>

#include "core/helpers/fun_helper.h"
#include "framework/nodes/appearance.h"
#include "framework/nodes/children.h"
#include "framework/nodes/util.h"
#include "platform/animation/tweens.h"
#include "round_engine/config/item_kinds.h"
#include "ui/assets/bingo_assets.h"
#include "ui/dialogs/dialog.h"
#include "ui/overlay/tip_manager.h"
#include "ui/sound/bingo_sounds.h"
#include "ui/text/number_format.h"
#include "ui/top_bar/top_bar.h"

namespace {

// The time between asking the content to close and FinishRewardPopup(), which switches the popup
// off and opens the next request.
constexpr float kCloseSeconds = 0.5f;
/// The popup stays this long after Ok, while its rewards leave for the top bar.
constexpr float kFlyPauseSeconds = 1;
constexpr float kFlightSeconds = 0.6f;
/// As many as land before the popup has gone.
constexpr int kMostIconsPerReward = 5;

// Returns a pointer into `rewards`, so it lasts no longer than that vector; null when none is of
// this kind. With several, the first counts.
const ToolsItem* FindHourlyBonus(const std::vector<ToolsItem>& rewards) {
  const auto found = std::ranges::find(rewards, ItemType::BounsPool, &ToolsItem::ItemType);
  return found == rewards.end() ? nullptr : &*found;
}

}  // namespace

void TipUIManagerCtrl::ShowRewardTip(std::string content, std::vector<ToolsItem> rewards, Callback<> callback,
                                     std::string title) {
  // An empty list drops the callback too, in the plain overlay as well, because this test comes
  // first.
  if (rewards.empty()) return;
  if (IsPlain()) return FunHelper::SafeInvoke(callback);
  // A request stays at the front of the queue for as long as it is shown. A size of 1 after adding
  // therefore means nothing was showing; at 2 or more the new one waits for FinishRewardPopup().
  rewardRequests_.push_back({std::move(title), std::move(content), std::move(rewards), std::move(callback)});
  if (rewardRequests_.size() == 1) OpenRewardPopup(rewardRequests_.front());
}

void TipUIManagerCtrl::OpenRewardPopup(const RewardRequest& request) {
  isRewardClosing_ = false;
  rewadTip_.self->SetActive(true);
  DialogPanel::Open(rewadTip_.content);
  VQPCD::PlaySound(SoundType::bonus_get);
  rewadTip_.title->SetText(request.title);
  rewadTip_.tipText->SetText(request.content);

  // An hourly bonus takes the popup for itself: its text replaces the list, and no rows are built.
  const ToolsItem* hourly = FindHourlyBonus(request.rewards);
  rewadTip_.hourlBouns->Owner()->SetActive(hourly != nullptr);
  rewadTip_.toolItems->SetActive(hourly == nullptr);
  if (hourly) return rewadTip_.hourlBouns->SetText("Hourly Bonus +" + std::to_string(hourly->Count));

  // Rows left by the last popup go first, since FlyRewardsToTopBar() pairs row i with reward i.
  TransformExtensions::DestroyChilds(rewadTip_.toolItems);
  for (const ToolsItem& reward : request.rewards) {
    const ToolItem_IC item(Util::CreateObj(rewadTip_.toolItem, rewadTip_.toolItems));
    TransformExtensions::SetImageSprite(item.icon, VQPCD::LoadItemTypeSprite(reward.Type));
    item.value->SetText(NumberExtention::ToMoneyStr(reward.Count));
  }
}

void TipUIManagerCtrl::ColseRewardTip() {
  // Further presses of Ok are ignored until OpenRewardPopup() clears the flag, so one popup cannot
  // be finished twice.
  if (rewardRequests_.empty() || std::exchange(isRewardClosing_, true)) return;
  DialogPanel::StopInput(rewadTip_.content);

  TweenSequence closing = Tweens::Sequence(this);
  const std::vector<ToolsItem>& rewards = rewardRequests_.front().rewards;
  // After an hourly bonus there are no rows of this request to fly from. With a flight the popup
  // is finished after 1 + 0.5 = 1.5 seconds, otherwise after 0.5.
  if (TopBarCtrl::I() && !FindHourlyBonus(rewards)) {
    FlyRewardsToTopBar(rewards);
    closing.Wait(kFlyPauseSeconds);
  }
  closing.Call([this] { DialogPanel::Close(rewadTip_.content); }).Wait(kCloseSeconds).Call([this] {
    FinishRewardPopup();
  });
}

void TipUIManagerCtrl::FlyRewardsToTopBar(const std::vector<ToolsItem>& rewards) const {
  VQPCD::PlaySound(SoundType::sum_fly);
  TransformExtensions::OprationChilds(rewadTip_.toolItems, [&](int i, const Handle<Node>& item) {
    const ItemType kind = rewards[i].ItemType();
    const Vec2 from = ToolItem_IC(item).icon->WorldPosition();
    // A reward of 3 sends 3 icons, one of 200 sends 5. Kinds not matched below send none.
    const int count = std::min(rewards[i].Count, kMostIconsPerReward);
    if (kind == ItemType::Coin) {
      TopBarCtrl::FlyCoin(from, count, kFlightSeconds);
    } else if (kind == ItemType::Diamond) {
      TopBarCtrl::FlyDiamon(from, count, kFlightSeconds);
    } else if (BingoPCF::IsPower(kind)) {
      TopBarCtrl::FlyPower(from, count, kFlightSeconds);
    }
  });
}

void TipUIManagerCtrl::FinishRewardPopup() {
  rewadTip_.self->SetActive(false);
  // Copied, because pop_front() destroys the request that holds it.
  const Callback<> callback = rewardRequests_.front().callback;
  rewardRequests_.pop_front();
  // The next popup opens before the callback runs, so a reward tip asked for in the callback
  // queues behind those already waiting.
  if (!rewardRequests_.empty()) OpenRewardPopup(rewardRequests_.front());
  FunHelper::SafeInvoke(callback);
}
