// The stage on the summary's left, where one item for each step of the payout slides in and out. Before and after them
// it shows how the round went.
#pragma once

#include <array>
#include <map>

#include "lobby/summary/playback_timeline.h"
#include "round_engine/payout/summary_info.h"

class StepStage {
 public:
  static constexpr float kSlideSeconds = 0.5f;

  struct BoxReward_IC {
    explicit BoxReward_IC(const Handle<Node>& node)
        : self(node), boxTypes(node->Require("BoxTypes")), objFlyPos(node->Require("ObjFlyPos")) {}

    Handle<Node> self;
    Handle<Node> boxTypes;
    Handle<Node> objFlyPos;
  };

  /// Throws, naming it, when `rewardInfoPart` lacks a node that the stage shows.
  static void RequireParts(const Handle<Node>& rewardInfoPart);

  struct RewardInfoPart_IC {
    explicit RewardInfoPart_IC(const Handle<Node>& self);

    Handle<Node> result;
    Handle<Node> rewardInfoItems;
    BoxReward_IC boxReward;
    /// In the order of SummaryItemTypeQuence.
    std::array<Handle<Node>, SummaryItemTypeQuence.size()> toolRewards;
  };

  StepStage(const Handle<Node>& rewardInfoPart, int bingos, int daubs);

  const RewardInfoPart_IC& Items() const { return rewardInfoIc_; }
  /// Adds to `sequence`: the item that is showing slides out, and then `item` begins to slide in.
  void AppendChangeTo(TweenSequence& sequence, const Handle<Node>& item);
  void AppendResult(TweenSequence& sequence) { AppendChangeTo(sequence, rewardInfoIc_.result); }

 private:
  void RewardItemShowAndHidden(const Handle<Node>& item, bool show, bool animated);

  RewardInfoPart_IC rewardInfoIc_;
  /// Where the layout puts each item, by the node's id.
  std::map<std::uint32_t, Vec2> shownPositions_;
  Handle<Node> lastRewardInfoObj_;
};
