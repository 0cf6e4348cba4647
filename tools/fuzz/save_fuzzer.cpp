// The save file, and the records in it. An input is also tried as a record by itself, because few changes to a record
// get past the lengths of the file around it.
#include "data/player/level_data.h"
#include "data/player/player_data.h"
#include "data/player/player_game_data.h"
#include "data/player/player_options.h"
#include "data/player/tutorial_data.h"
#include "data/store/pending_events.h"
#include "data/store/save_file.h"
#include "data/store/stored_json.h"
#include "fuzz/harness.h"
#include "lobby/quests/quest_manager.h"
#include "round_engine/payout/farm_record.h"
#include "round_engine/payout/puzzle_detail.h"

namespace {

using Puzzles = LevelMap<std::shared_ptr<PuzzleDeatil>>;
using Quests = std::map<int, QuestSaveItem>;

/// Reading holds a record to the values that play gives, and what it makes of one holds to them.
template <class Record>
void HoldToRules(const JsonValue& json) {
  std::optional<Record> record;
  MayRefuse<JsonError>([&] { record = JsonHelper::FromJsonValue<Record>(json); });
  if (!record) return;
  AccountDataManager::detail::HoldToRules("fuzz", *record, static_cast<const Record*>(nullptr));
  const std::string held = JsonHelper::ToJson(*record);
  // The first call may change the record, for example cut a count from 120 to 99. The second must
  // then find nothing more to change, so the text taken between them has to come out the same.
  AccountDataManager::detail::HoldToRules("fuzz", *record, static_cast<const Record*>(nullptr));
  Require(JsonHelper::ToJson(*record) == held, "a record put right holds to its rules");
}

template <class... Records>
void ReadAsEach(std::string_view text) {
  // Text that is not JSON leaves this at its default value, and the readers below still run on it.
  JsonValue json;
  MayRefuse<JsonError>([&] { json = JsonValue::Parse(text); });
  (ReadAndWriteBack<Records>(json), ...);
  HoldToRules<PlayerGD>(json);
  HoldToRules<PlayerGOD>(json);
}

// Nothing in the text tells which record it is, so it is tried as each of these types in turn.
void ReadRecord(std::string_view text) {
  ReadAsEach<PlayerData, PlayerGD, PlayerGOD, CFWCDatas, BGCD, Puzzles, Quests, LevelMap<std::int64_t>,
             std::vector<DateTime>>(text);
}

void ReadEvents(std::string_view bytes) {
  // Events lie back to back with no count before them, so reading goes on until the last byte. One
  // that is refused throws, which ends the reading of those after it too.
  MayRefuse<ByteFormatError>([&] {
    for (ByteReader reader(bytes); !reader.AtEnd();) CanSaveEventItem::Read(reader);
  });
}

}  // namespace

std::vector<std::string> Seeds() {
  PlayerGD progress;
  progress.PowerData.push_back({ItemType::Coin, 2});
  PlayerGOD options;
  options.AddOpration("tap");
  std::vector<std::string> seeds = {
      JsonHelper::ToJson(progress),
      JsonHelper::ToJson(options),
      JsonHelper::ToJson(PlayerData()),
      JsonHelper::ToJson(Puzzles{{1, std::make_shared<PuzzleDeatil>(6)}}),
      JsonHelper::ToJson(Quests{{1, {}}}),
      R"({"LandInfos":{"1":{"LandId":1,"CropLevel":2,"State":2,"RewardCount":50}},"TouritstGuideData":{"1":2}})",
      R"(["2026-03-04T12:00:00.1234567+01:00","0001-01-01T00:00:00","9999-12-31T23:59:59Z"])",
  };

  SaveFile save{.version = 7};
  save.entries = {{"whole", {std::int64_t{5}}}, {"real", {0.5}}, {"bytes", {ByteArray{"\1\2\3"}}}};
  seeds.push_back(save.Encode());
  // Adds the PlayerGD and Puzzles texts as string entries, the kind that Fuzz() hands to
  // ReadRecord(). The indexes depend on the order of the list above. The key is the text's length,
  // so two texts of equal length would share one entry.
  for (const std::string& record : {seeds[0], seeds[3]}) save.entries[std::to_string(record.size())].data = record;
  seeds.push_back(save.Encode());
  return seeds;
}

void Fuzz(std::string_view bytes) {
  ReadRecord(bytes);

  SaveFile save;
  MayRefuse<ByteFormatError>([&] { save = SaveFile::Decode(bytes); });
  // If the input was refused, this encodes a save without entries. The check compares with this
  // text and not with the input, which need not be in the form that Encode() gives. Decode() is
  // outside MayRefuse() there, so refusing its own output is a finding.
  const std::string written = save.Encode();
  Require(SaveFile::Decode(written).Encode() == written, "a save reads back as it was written");
  for (const auto& [key, item] : save.entries) {
    if (const auto* text = std::get_if<std::string>(&item.data)) ReadRecord(*text);
    if (const auto* events = std::get_if<ByteArray>(&item.data)) ReadEvents(events->bytes);
  }
}
