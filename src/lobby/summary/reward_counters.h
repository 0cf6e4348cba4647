// The summary's four counters, which gather what the round has won: experience, coins, gems and powers.
#pragma once

#include <map>

#include "defs/tools_item.h"
#include "lobby/summary/playback_timeline.h"
#include "ui/overlay/fly_burst.h"

class Text;

class RewardCounters {
 public:
  /// The children of `rewadItems` are the counters, in the order of SummaryItemTypes.
  RewardCounters(const Handle<Node>& rewadItems, PlaybackTimeline& timeline);
  /// Throws, naming it, when `rewadItems` lacks a counter or a part of one.
  static void RequireParts(const Handle<Node>& rewadItems);

  /// Adds to the amount that the next count-up runs to.
  void Add(ItemType kind, int change);
  void CountUp(ItemType kind);
  /// Shows an amount at once, ending any count-up and the icon's beat.
  void Set(ItemType kind, int amount);
  /// Flies icons from a position in the world into the counter, which counts up when the first lands. Its icon beats
  /// from the first landing to the last.
  void FlyItemToRewardItem(ItemType kind, int count, Vec2 start, FlyMoveType moveType);

  Vec2 IconPosition(ItemType kind) const { return counters_.at(kind).item.icon->WorldPosition(); }
  void PlayIcon(ItemType kind) const;
  bool Has(ItemType kind) const { return counters_.contains(kind); }

 private:
  struct RewardItem_IC {
    explicit RewardItem_IC(const Handle<Node>& node);

    Handle<Node> self;
    Handle<Node> icon;
    Handle<Text> count;
  };

  struct Counter {
    RewardItem_IC item;
    int startValue = 0;
    int endValue = 0;
  };

  void OnIconLanded(ItemType kind, int count, bool isFirst, bool isLast);

  PlaybackTimeline& timeline_;
  std::map<ItemType, Counter> counters_;
};
