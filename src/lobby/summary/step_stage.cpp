/*
 * Keeps one item at a time in view and moves the others by a fixed offset. The constructor records
 * where the layout puts each node before hiding the items, and every later slide is worked out
 * from those positions. AppendChangeTo remembers the latest item, so each change knows which one
 * has to leave.
 */
#include "lobby/summary/step_stage.h"

#include <algorithm>

#include <fmt/format.h>

#include "framework/nodes/appearance.h"
#include "ui/sound/bingo_sounds.h"

namespace {

/// From an item's place to where it waits, out of sight.
constexpr Vec2 kHiddenOffset{0, -600};

// The order must match SummaryItemTypeQuence, since PlayTool picks a node by its index there.
constexpr std::array<std::string_view, SummaryItemTypeQuence.size()> kToolItemNames{
    "XpToolsReward", "MarkReward",    "CoinToolReward", "DiamonToolReward", "BingoReward",
    "PowerReward",   "DoubleXpRewad", "DoubleAllRewad", "PuzzleReward"};

// No bingos shows "Played"; one reads "BINGO!" and three read "3 BINGOS!".
void ShowResult(const Handle<Node>& result, int bingos, int daubs) {
  result->Require("Won")->SetActive(bingos > 0);
  result->Require("Played")->SetActive(bingos == 0);
  TransformExtensions::SetTextString(result->Require("Won/Headline"),
                                     bingos > 1 ? fmt::format("{} BINGOS!", bingos) : "BINGO!");
  TransformExtensions::SetTextString(result->Require("Bingos/Count"), std::to_string(bingos));
  TransformExtensions::SetTextString(result->Require("Daubs/Count"), std::to_string(daubs));
}

}  // namespace

// `boxReward` is looked up through `rewardInfoItems`, which must therefore stay declared before
// it.
StepStage::RewardInfoPart_IC::RewardInfoPart_IC(const Handle<Node>& self)
    : result(self->Require("Result")),
      rewardInfoItems(self->Require("RewardInfoItems")),
      boxReward(rewardInfoItems->Require("BoxReward")) {
  std::ranges::transform(kToolItemNames, toolRewards.begin(),
                         [this](std::string_view name) { return rewardInfoItems->Require(name); });
}

void StepStage::RequireParts(const Handle<Node>& rewardInfoPart) {
  const RewardInfoPart_IC parts(rewardInfoPart);
  const BoxReward_IC box(parts.boxReward);
  for (const char* part : {"Won", "Played", "Won/Headline", "Bingos/Count", "Daubs/Count"}) parts.result->Require(part);
}

StepStage::StepStage(const Handle<Node>& rewardInfoPart, int bingos, int daubs)
    : rewardInfoIc_(rewardInfoPart), lastRewardInfoObj_(rewardInfoIc_.result) {
  ShowResult(rewardInfoIc_.result, bingos, daubs);
  shownPositions_[rewardInfoIc_.result->Id()] = rewardInfoIc_.result->LocalPosition();
  for (const Handle<Node>& item : rewardInfoIc_.rewardInfoItems->Children()) {
    // The place is stored before the item moves; the other way round, the hidden spot would count
    // as its home.
    shownPositions_[item->Id()] = item->LocalPosition();
    RewardItemShowAndHidden(item, /*show=*/false, /*animated=*/false);
  }
}

void StepStage::RewardItemShowAndHidden(const Handle<Node>& item, bool show, bool animated) {
  const Vec2 shown = shownPositions_.at(item->Id());
  const Vec2 hidden = shown + kHiddenOffset;
  if (!animated) return item->SetLocalPosition(show ? shown : hidden);
  // An animated slide first puts the item at the opposite end, so it runs the full distance
  // wherever the item was.
  item->SetLocalPosition(show ? hidden : shown);
  Tweens::Move(item, show ? shown : hidden, kSlideSeconds).Ease(show ? Ease::OutBack : Ease::InBack);
}

void StepStage::AppendChangeTo(TweenSequence& sequence, const Handle<Node>& item) {
  // The exchange and the slide out happen at the call, not when `sequence` gets there, so call
  // this as the step begins. Asking for the item already showing adds nothing, as when the credit
  // follows no other step.
  const Handle<Node> last = std::exchange(lastRewardInfoObj_, item);
  if (last == item) return;
  RewardItemShowAndHidden(last, /*show=*/false, /*animated=*/true);
  sequence.Wait(kSlideSeconds).Call([this, last, item] {
    last->SetActive(false);
    item->SetActive(true);
    RewardItemShowAndHidden(item, /*show=*/true, /*animated=*/true);
    VQPCD::PlaySound(SoundType::sum_move);
  });
}
