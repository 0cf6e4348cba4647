#include "data/player/reachable.h"

#include <optional>

#include "data/codec/json.h"
#include "data/tables/rows.h"
#include "data/tables/table_data_manager.h"

namespace Reachable {
namespace {

constexpr char kLevelTable[] = "PlayerLevelConfigs";

/// The highest level from which the table leads on, or nothing while it cannot be read.
std::optional<int> MostLevel() {
  const auto* bands = TableDataMannager::I().GetTableRowDatas<PlayerLevelConfig>(kLevelTable);
  if (!bands || bands->empty()) return std::nullopt;
  int top = 0;
  for (const PlayerLevelConfig& band : *bands) top = std::max(top, band.LevelMax);
  return std::max(1, top - 1);
}

}  // namespace

bool Level::Holds(int level) {
  const std::optional<int> most = MostLevel();
  return level >= 1 && (!most || level <= *most);
}

int Level::Nearest(int level) { return std::clamp(level, 1, MostLevel().value_or(std::numeric_limits<int>::max())); }

bool ObjectText::Holds(const std::string& text) {
  try {
    return text.empty() || JsonValue::Parse(text).IsObject();
  } catch (const JsonError&) {
    return false;
  }
}

bool Stocks::Holds(const std::vector<ToolsItemOf<ItemType>>& stocks) { return Nearest(stocks) == stocks; }

std::vector<ToolsItemOf<ItemType>> Stocks::Nearest(const std::vector<ToolsItemOf<ItemType>>& stocks) {
  std::vector<ToolsItemOf<ItemType>> sound;
  for (const auto& stock : stocks) {
    const bool isRepeat = std::ranges::any_of(sound, [&](const auto& kept) { return kept.Type == stock.Type; });
    if (!isRepeat) sound.push_back({stock.Type, kCount.Nearest(stock.Count)});
  }
  return sound;
}

}  // namespace Reachable
