// The reward of a quest, as the quest list and the quest-finished dialog show it and hand it over.
#pragma once

#include "data/tables/rows.h"
#include "platform/scene/node.h"

namespace QuestReward {

inline constexpr float kFlySeconds = 1;

void ShowIcon(const GameTaskConfig& config, const Handle<Node>& icon);
/// Grants the reward and flies it from `icon` to the top bar. Does nothing unless the reward waits to be collected.
void Collect(const GameTaskConfig& config, const Handle<Node>& icon);

}  // namespace QuestReward
