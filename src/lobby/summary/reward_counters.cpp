#include "lobby/summary/reward_counters.h"

#include <algorithm>
#include <string_view>

#include "framework/animation/clip_helpers.h"
#include "round_engine/config/item_kinds.h"
#include "round_engine/payout/summary_info.h"
#include "round_screen/top_bar/bingo_top_bar.h"
#include "ui/overlay/tip_manager.h"
#include "ui/sound/bingo_sounds.h"
#include "ui/text/number_format.h"
#include "ui/transitions/ui_functions.h"

namespace {

constexpr float kCountSeconds = 0.5f;
constexpr float kFlightSeconds = 0.5f;
constexpr float kAppearSeconds = 0.3f;
/// The icon's clips: one bump, and the beat that it keeps while icons land on it.
constexpr std::string_view kBumpClip = "Bump";
constexpr std::string_view kGatherClip = "Gather";

std::string ShortAmount(std::int64_t count) { return NumberExtention::ToKMBStr(count); }

}  // namespace

RewardCounters::RewardItem_IC::RewardItem_IC(const Handle<Node>& node)
    : self(node), icon(node->Require("Icon")), count(node->Require<Text>("Count")) {}

void RewardCounters::RequireParts(const Handle<Node>& rewadItems) {
  for (int i = 0; i < std::ssize(SummaryItemTypes); ++i) const RewardItem_IC counter(rewadItems->Child(i));
}

RewardCounters::RewardCounters(const Handle<Node>& rewadItems, PlaybackTimeline& timeline) : timeline_(timeline) {
  for (int i = 0; const ItemType kind : SummaryItemTypes) {
    counters_.emplace(kind, Counter{RewardItem_IC(rewadItems->Child(i++))});
    Set(kind, 0);
  }
}

void RewardCounters::Add(ItemType kind, int change) {
  Counter& counter = counters_.at(kind);
  counter.startValue = counter.endValue;
  counter.endValue += change;
}

void RewardCounters::CountUp(ItemType kind) {
  if (timeline_.IsSkipped()) return;
  const Counter& counter = counters_.at(kind);
  UICF::LerpNumberText(counter.item.count, counter.startValue, counter.endValue, kCountSeconds, ShortAmount);
}

void RewardCounters::Set(ItemType kind, int amount) {
  Counter& counter = counters_.at(kind);
  counter.startValue = counter.endValue = amount;
  counter.item.count->StopAllRoutines();
  counter.item.count->SetText(ShortAmount(amount));
  AnimationExtension::MyStop(counter.item.icon->Get<Animation>(), kGatherClip, /*isRest=*/true);
}

void RewardCounters::PlayIcon(ItemType kind) const {
  AnimationExtension::OrderPlay(counters_.at(kind).item.icon->Get<Animation>(), kBumpClip);
}

void RewardCounters::FlyItemToRewardItem(ItemType kind, int count, Vec2 start, FlyMoveType moveType) {
  if (timeline_.IsSkipped()) return;
  if (const Handle<Node> counter = counters_.at(kind).item.self; !counter->IsActiveSelf()) {
    counter->SetActive(true);
    counter->SetScale(0);
    counter->BringToFront();
    timeline_.Sequence().Append(Tweens::Scale(counter, 1, kAppearSeconds)).Call([=, this] {
      FlyItemToRewardItem(kind, count, start, moveType);
    });
    return;
  }

  const auto onStart = [this](int, const Handle<Node>& icon) {
    if (timeline_.IsSkipped()) return icon->SetActive(false);
    VQPCD::PlaySound(SoundType::sum_fly);
  };
  const auto type = static_cast<FlyObjType>(VQPCD::GetTipFlyType(kind));
  MultipleFlyData burst = TipUIManagerCtrl::MultipleFlyObj(type, start, IconPosition(kind), count);
  const int lastIcon = std::min(burst.count, burst.maxCount) - 1;
  const auto onLanded = [=, this](int index, const Handle<Node>&) {
    OnIconLanded(kind, count, index == 0, index == lastIcon);
  };
  burst.SetTime(kFlightSeconds)
      .SetMoveType(moveType)
      .SetPerStart(Guard(timeline_.Screen(), onStart))
      .SetPerFinish(Guard(timeline_.Screen(), onLanded))
      .Start();
}

void RewardCounters::OnIconLanded(ItemType kind, int count, bool isFirst, bool isLast) {
  if (timeline_.IsSkipped()) return;
  const Handle<Animation> beat = counters_.at(kind).item.icon->Get<Animation>();
  // The last one ends the beat with a bump of its own, which also settles the icon at its size.
  if (isLast) {
    AnimationExtension::OrderPlay(beat, kBumpClip);
  } else if (isFirst) {
    AnimationExtension::OrderPlay(beat, kGatherClip);
  }
  if (!isFirst) return;
  CountUp(kind);
  // The gain goes on to the top bar at the end, so it rises to rest under the bar's counter of its kind. Straight up
  // it would end under whichever counter of the bar happens to be above, at most window shapes the wrong one.
  const Vec2 from = counters_.at(kind).item.count->Owner()->WorldPosition();
  const std::string gain = "+" + ShortAmount(count);
  if (const Handle<Node> counter = VQTopBarCtrl::CounterOf(kind)) {
    TipUIManagerCtrl::I().ShowFlyTextUnder(from, gain, counter);
  } else {
    TipUIManagerCtrl::I().ShowFlyText(from, gain);
  }
}
