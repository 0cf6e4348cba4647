/*
 * Plays the payout as a chain of tasks built from the engine's records: the amounts from before,
 * the box, the tools that have a record, then the credit to the top bar. A task lays its show out
 * on sequences of the shared timeline and hands on `next`, which the chain needs to go further.
 * Stage, counters and puzzle are driven from here, and steps still under way give up once the
 * timeline is skipped. The records must exist before AddSteps or SkipToEnd runs.
 */
#include "lobby/summary/reward_playback.h"

#include <algorithm>

#include "core/tasks/task_sequence.h"
#include "data/player/player_game_data.h"
#include "defs/project_message.h"
#include "framework/animation/clip_helpers.h"
#include "framework/messages/message_bus.h"
#include "framework/nodes/appearance.h"
#include "round_engine/config/bet_rules.h"
#include "round_engine/round/classic_bingo_engine.h"
#include "round_screen/top_bar/bingo_top_bar.h"
#include "ui/dialogs/level_up_dialog.h"
#include "ui/sound/bingo_sounds.h"

namespace {

/// The time that a step leaves its rewards to arrive.
constexpr float kBeatSeconds = 1;
constexpr float kEmptyBeatSeconds = 0.2f;
constexpr float kSecondsPerIcon = 0.2f;
constexpr int kMostIconsWaitedFor = 5;
constexpr float kToolArrivalSeconds = 0.6f;
constexpr float kBoxOpeningSeconds = 0.8f;
constexpr float kFlightSeconds = 0.5f;

// RequireParts and PlayTool both ask this, so a tool's "RewardCount" node is demanded exactly
// where it is later filled in.
bool ShowsCount(ItemType tool) { return tool != ItemType::DoubleXp && tool != ItemType::DoubleAllWin; }

// Any kind but coins and diamonds gets the power count, so FlyToTopBar handles Xp before it comes
// here.
std::int64_t SavedAmount(ItemType kind) {
  const PlayerGD& player = PlayerGD::r();
  if (kind == ItemType::Coin) return player.CoinCount;
  return kind == ItemType::Diamond ? player.DiamonCount : player.GetPowerCount();
}

/// Runs a counter of the top bar up by `gain`, to the saved amount less what a later step is `stillToShow`. The
/// records' own amounts would miss whatever the player has bought since the payout.
void CountUpTopBar(ItemType kind, int gain, int stillToShow = 0) {
  // With 1500 saved, a gain of 200 and 300 still to show, the counter runs from 1000 to 1200. If
  // the player has spent since the payout, the start stops at 0: 50 saved and a gain of 200 run
  // from 0 to 50.
  const auto end = static_cast<double>(SavedAmount(kind) - stillToShow);
  VQTopBarCtrl::LerpChangeItem(kind, std::max(end - gain, 0.0), end);
}

}  // namespace

void RewardPlayback::RequireParts(const Parts& parts) {
  StepStage::RequireParts(parts.rewardInfoPart);
  const StepStage::RewardInfoPart_IC items(parts.rewardInfoPart);
  for (std::size_t index = 0; index < SummaryItemTypeQuence.size(); ++index) {
    // PlayTool looks this node up only in the middle of the show; asking now makes a faulty layout
    // fail early.
    if (ShowsCount(SummaryItemTypeQuence[index].type)) items.toolRewards[index]->Require("RewardCount");
  }
  RewardCounters::RequireParts(parts.rewadItems);
  PuzzlePanel::RequireParts(parts.collectPart);
}

// `counters_` and `puzzle_` are handed `timeline_` by reference, so it must stay declared before
// them.
RewardPlayback::RewardPlayback(Handle<Component> screen, const ClassicBingoEngine& engine, const Parts& parts)
    : engine_(engine),
      timeline_(std::move(screen)),
      stage_(parts.rewardInfoPart, engine.GetNRR(ItemType::Bingo), engine.GetNRR(ItemType::MarkNumber)),
      counters_(parts.rewadItems, timeline_),
      puzzle_(parts.collectPart, ClassicBingoEngine::LevelConfig().Level, ClassicBingoEngine::PuzzleDeatil().get(),
              timeline_) {}

// The key must be present. Steps that a round may lack are tested with `contains` before their
// task is added.
const SummaryInfo& RewardPlayback::Record(std::string_view key) const { return engine_.SummaryInfos().at(key); }

void RewardPlayback::AddSteps(TaskQuence& chain) {
  const SummaryRecords& records = engine_.SummaryInfos();
  const Callback<> next = chain.Next();
  chain.AddTask([this, next] { PlayBaseCounters(next); });
  if (records.contains(BingoPCD::SummaryBox)) chain.AddTask([this, next] { PlayBox(next); });
  for (std::size_t i = 0; i < SummaryItemTypeQuence.size(); ++i) {
    if (records.contains(SummaryItemTypeQuence[i].key)) chain.AddTask([this, i, next] { PlayTool(i, next); });
  }
  chain.AddTask([this, next] { PlayCredit(next); });
}

// Skipping comes first: count-ups and landings check IsSkipped, so none that ends late can
// overwrite the amounts set below. Set looks its kind up with `at`, so the kinds in this record
// need a counter.
void RewardPlayback::SkipToEnd() {
  timeline_.Skip();
  for (const ToolsItem& won : Record(BingoPCD::SummaryRewardToPlayer).Rewards) counters_.Set(won.ItemType(), won.Count);
  if (const auto puzzle = ClassicBingoEngine::PuzzleDeatil()) puzzle_.Show(*puzzle);
  if (const auto bar = VQTopBarCtrl::I()) bar->UpdateUI();
}

void RewardPlayback::PlayBaseCounters(const Callback<>& next) {
  bool hasChanged = false;
  for (const ItemType kind : SummaryItemTypes) {
    const int count = Record(BingoPCD::SummaryBefore).GetBeforeValue(kind);
    // The counter already shows 0 from its constructor, and a kind left out here does not lengthen
    // the wait.
    if (count == 0) continue;
    counters_.Add(kind, count);
    counters_.CountUp(kind);
    hasChanged = true;
  }
  timeline_.Sequence().Wait(hasChanged ? kBeatSeconds : kEmptyBeatSeconds).Call(next);
}

int RewardPlayback::FlyRewards(const RewardStep& step, Vec2 start, FlyMoveType moveType) {
  int largest = 0;
  for (const ToolsItem& reward : step.Rewards) {
    const ItemType kind = reward.ItemType();
    if (reward.Count == 0 || !counters_.Has(kind)) continue;
    // The counter moves by the step's before and after values, while the icons follow the reward's
    // own count. Add has to precede the flight, because the first landing starts the count-up from
    // what Add stored.
    counters_.Add(kind, step.GetAfterValue(kind) - step.GetBeforeValue(kind));
    counters_.FlyItemToRewardItem(kind, reward.Count, start, moveType);
    largest = std::max(largest, reward.Count);
  }
  return largest;
}

void RewardPlayback::PlayBox(const Callback<>& next) {
  const StepStage::BoxReward_IC& box = stage_.Items().boxReward;
  const int boxLevel = static_cast<int>(VQPCD::GetBoxType(BingoEngine::PerCardBet()));
  // Box levels count from 1 and siblings from 0, so level 2 shows the sibling at index 1.
  for (const Handle<Node>& look : box.boxTypes->Children()) look->SetActive(look->SiblingIndex() == boxLevel - 1);

  const auto open = [&box] {
    VQPCD::PlaySound(SoundType::open_chest);
    for (const Handle<Node>& look : box.boxTypes->Children()) AnimationExtension::OrderPlay(look->Get<Animation>());
  };
  const auto giveRewards = [this, &box, next] {
    const SummaryInfo& record = Record(BingoPCD::SummaryBox);
    const Vec2 start = box.objFlyPos->WorldPosition();
    FlyRewards(record, start, FlyMoveType::Bezier);
    // The puzzle flight then decides when the step ends, and the other rewards fly beside it. The
    // list lives in the engine's record, which outlasts the flight.
    if (!record.BoxGetPuzzle.empty()) return puzzle_.DoFlyPuzzle(record.BoxGetPuzzle, start, next);
    timeline_.Sequence().Wait(kBeatSeconds).Call(next);
  };
  TweenSequence sequence = timeline_.Sequence();
  stage_.AppendChangeTo(sequence, box.self);
  // AppendChangeTo waits only for the old item to leave, so the new one's slide is waited for
  // here. From another item the rewards start after 0.5 + 0.5 + 0.8 = 1.8 seconds.
  sequence.Wait(StepStage::kSlideSeconds).Call(open).Wait(kBoxOpeningSeconds).Call(giveRewards);
}

void RewardPlayback::PlayTool(std::size_t index, const Callback<>& next) {
  const SummaryStep& tool = SummaryItemTypeQuence[index];
  const Handle<Node> item = stage_.Items().toolRewards[index];
  if (ShowsCount(tool.type)) {
    TransformExtensions::SetTextString(item->Require("RewardCount"), "x " + std::to_string(engine_.GetNRR(tool.type)));
  }

  TweenSequence sequence = timeline_.Sequence();
  stage_.AppendChangeTo(sequence, item);
  sequence.Wait(kToolArrivalSeconds);
  // The clip is optional; an item without one goes straight on to its rewards.
  if (const Handle<Animation> clip = item->Get<Animation>())
    sequence.Call([clip] { clip->Play(); }).Wait(clip->Length());
  // The position is read in here, once the item has arrived. Read while the sequence is being
  // built, it would not be the place where the item comes to rest.
  sequence.Call([this, &tool, item, next] {
    const SummaryInfo& record = Record(tool.key);
    const Vec2 start = item->WorldPosition();
    if (tool.type == ItemType::Puzzle) return puzzle_.DoFlyPuzzle(record.SummaryPuzzleInfo, start, next);
    // Three icons make the step wait 1 + 3 * 0.2 = 1.6 seconds; five or more make it wait 2.
    const int icons = std::min(FlyRewards(record, start, FlyMoveType::Line), kMostIconsWaitedFor);
    timeline_.Sequence().Wait(kBeatSeconds + kSecondsPerIcon * static_cast<float>(icons)).Call(next);
  });
}

void RewardPlayback::PlayCredit(const Callback<>& next) {
  TweenSequence result = timeline_.Sequence();
  // The result slides in on a sequence of its own, so the flights to the top bar do not wait for
  // it.
  stage_.AppendResult(result);

  const SummaryInfo& credit = Record(BingoPCD::SummaryRewardToPlayer);
  TweenSequence beats = timeline_.Sequence();
  for (const ToolsItem& reward : credit.Rewards) {
    beats.Call([this, &credit, reward] { FlyToTopBar(credit, reward); }).Wait(kBeatSeconds);
  }
  // After a level-up the dialog's closing calls `next`; otherwise it is called at once.
  beats.Call(
      [this, &credit, next] { credit.PlayerLevelUpInfo ? ShowLevelUp(*credit.PlayerLevelUpInfo, next) : next(); });
}

void RewardPlayback::FlyToTopBar(const SummaryInfo& credit, const ToolsItem& reward) {
  if (timeline_.IsSkipped()) return;
  const ItemType kind = reward.ItemType();
  if (reward.Count > 0) {
    VQPCD::PlaySound(SoundType::sum_fly);
    counters_.PlayIcon(kind);
    VQTopBarCtrl::FlyObj(kind, reward.Count, counters_.IconPosition(kind), kFlightSeconds);
  }
  const std::optional<RewardStep>& levelUp = credit.PlayerLevelUpInfo;
  // Experience moves as progress, not as an amount: a level-up runs it to 1, any other round to
  // the progress after the payout.
  if (kind == ItemType::Xp) {
    VQTopBarCtrl::LerpChangeItem(kind, credit.SummaryXpProBefore, levelUp ? 1 : credit.SummaryXpProAfter);
  } else {
    // What the level-up gives is held back until its dialog closes. With 1000 coins saved, 100 won
    // and 300 from the level-up, this runs from 600 to 700, and the dialog's closing runs from 700
    // to 1000.
    CountUpTopBar(kind, reward.Count, levelUp ? levelUp->GetRewardValue(kind) : 0);
  }
}

void RewardPlayback::ShowLevelUp(const RewardStep& levelUp, const Callback<>& next) {
  if (timeline_.IsSkipped()) return;
  const int level = levelUp.GetAfterValue(ItemType::PlayerLevel);
  // Level and coins are copied, so the callback does not depend on `levelUp` when the dialog
  // closes.
  const auto onClosed = [level, coins = levelUp.GetRewardValue(ItemType::Coin), next] {
    next();
    CountUpTopBar(ItemType::Coin, coins);
    MessageManger::SendMessage(ProjectMessage::PlayerLevelUp, LevelChange{level - 1, level});
  };
  PlayerLevelUpUICtrl::ShowPlayerLevelUpUI(level, levelUp.Rewards, Guard(timeline_.Screen(), onClosed), levelUp);
}
