#include "data/player/reachable.h"

#include <optional>

#include "core/helpers/unicode.h"
#include "data/codec/encrypt_helper.h"
#include "data/codec/json.h"
#include "data/store/account_data_manager.h"
#include "data/tables/rows.h"
#include "data/tables/table_data_manager.h"
#include "defs/project_define.h"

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

template <class Row>
std::vector<int> LevelsOf() {
  std::vector<int> levels;
  if (const auto* rows = TableDataMannager::I().GetTableRowDatas<Row>()) {
    for (const Row& row : *rows) levels.push_back(row.Level);
  }
  return levels;
}

}  // namespace

std::vector<int> VipGrade::Grades() { return LevelsOf<GameVipConfig>(); }

bool VipGrade::Holds(int grade) {
  const std::vector<int> grades = Grades();
  return grades.empty() ? kCount.Holds(grade) : std::ranges::find(grades, grade) != grades.end();
}

int VipGrade::Nearest(int grade) {
  const std::vector<int> grades = Grades();
  if (grades.empty()) return kCount.Nearest(grade);
  int nearest = std::ranges::min(grades);
  for (const int held : grades) {
    if (held <= grade) nearest = std::max(nearest, held);
  }
  return nearest;
}

bool AvatarCode::Holds(const std::string& code) { return code == kBuiltIn || PhotoCode::Holds(code); }

bool PhotoCode::Holds(const std::string& code) {
  const std::string_view digest =
      std::string_view(code).substr(std::min(code.size(), ProjectDefine::CustomHeadPic.size()));
  // The photo's digest as the avatar functions write it: lower-case hexadecimal.
  return code.starts_with(ProjectDefine::CustomHeadPic) && EncryptHelper::IsMD5(digest) &&
         digest.find_first_of("ABCDEF") == std::string_view::npos;
}

bool Level::Holds(int level) {
  const std::optional<int> most = MostLevel();
  return level >= 1 && (!most || level <= *most);
}

int Level::Nearest(int level) { return std::clamp(level, 1, MostLevel().value_or(std::numeric_limits<int>::max())); }

bool Text::Holds(const std::string& text) const { return text.size() <= most && Nearest(text) == text; }

std::string Text::Nearest(const std::string& text) const {
  std::string kept;
  for (std::string_view rest = text; !rest.empty();) {
    const std::size_t before = rest.size();
    const char32_t character = Unicode::TakeCharacter(rest);
    const std::size_t length = before - rest.size();
    // A replacement character that the text itself holds takes three bytes; a malformed one fewer, or other bytes.
    const bool isMalformed =
        character == Unicode::kReplacement && text.substr(text.size() - before, length) != "\xEF\xBF\xBD";
    if (isMalformed || character < U' ' || character == U'\x7f') continue;
    if (kept.size() + length > most) break;
    kept.append(text, text.size() - before, length);
  }
  return kept;
}

bool Code::Holds(const std::string& code) const {
  return code.size() <= most && std::ranges::all_of(code, [](char c) { return c >= ' ' && c <= '~'; });
}

bool AccountId::Holds(const std::string& id) { return kCode.Holds(id) && AccountDataManager::IsSafeAccountId(id); }

bool ObjectText::Holds(const std::string& text) {
  if (text.size() > kMostBytes) return false;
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
