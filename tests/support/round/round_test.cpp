/*
 * Plays bingo rounds by calling the engine directly, on design tables built in memory. The
 * constructor loads the tables and chooses a room; StartRound then deals, the daub and call
 * methods play on the fixture's `engine`, and Finish closes the round. ChooseRoom affects the
 * rounds started after it, and the other methods need a round to have been started.
 */
#include "support/round/round_test.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/helpers/random_helper.h"
#include "data/codec/byte_writer.h"
#include "data/store/account_data_manager.h"
#include "data/tables/table_data_manager.h"
#include "rooms/room_table.h"
#include "round_engine/config/levels.h"
#include "round_engine/payout/puzzle_manager.h"
#include "round_engine/round/call_number_manager.h"
#include "round_engine/round/engine_factory.h"
#include "round_engine/round/engine_hooks.h"
#include "support/round/fixed_targets.h"

namespace {

using Sheets = std::map<std::string, std::string>;

/// Levels 1 to kLevel, alike but for their numbers, as the table needs every level.
std::string Levels() {
  std::vector<std::string> rows;
  for (int level = 1; level <= RoundTest::kLevel; ++level) {
    rows.push_back(
        fmt::format(R"({{"Level": {}, "GMPP": "Main", "PanelPath": "ClassicBingo", "LevelType": "ClassicBingo",
        "SpecialName": "ClassicBingo", "Name": "Meadow", "Puzzle1Count": 6, "Puzzle2Count": 6, "Puzzle3Count": 6,
        "UnlockLevel": 1, "XpToolValue": 5}})",
                    level));
  }
  return fmt::format("[{}]", fmt::join(rows, ","));
}

// Keyed by table name, then by sheet name; each sheet's rows are JSON text.
const std::map<std::string, Sheets> kTables{
    {"GameLevelConfig", {{"GameLevelConfig", Levels()}}},
    {"PlayerLevelConfigs", {{"PlayerLevelConfig", R"([{"LevelMin": 1, "LevelMax": 9, "NeedXp": 9999, "NeedRounder": 1},
                                {"LevelMin": 10, "LevelMax": 2000000000, "NeedXp": 100, "NeedRounder": 2}])"}}},
    {"BingoConfigs",
     {{"BoxConfig", R"([{"Level": 1, "Rewards": [{"Type": "Coin", "Count": 2.9, "Probability": 1}]},
                        {"Level": 2, "Rewards": [{"Type": "XpTool", "Count": 2.5, "Probability": 1}]},
                        {"Level": 3, "Rewards": [{"Type": "Power", "Count": 3, "Probability": 1}]},
                        {"Level": 4, "Rewards": [{"Type": "Puzzle", "Count": 3, "Probability": 1},
                                                 {"Type": "Diamond", "Count": 7, "Probability": 0}]}])"},
      {"IdleFarmLand", R"([{"LandId": 2, "Crops": ["10|40", "20|90"]}])"}}},
};

/// None for a table that these rounds do without, as the game's loader answers for a missing one.
std::string TableFile(const std::string& name) {
  const auto found = kTables.find(name);
  if (found == kTables.end()) return {};
  const Sheets& sheets = found->second;
  ByteWriter file;
  // The layout is a one-byte count of sheets, then each sheet's name and rows. BingoConfigs gives
  // 2, then BoxConfig and IdleFarmLand, in the map's order. One byte limits a table to 255 sheets.
  file.Write(static_cast<std::uint8_t>(sheets.size()));
  for (const auto& [sheetName, rows] : sheets) {
    file.Write(sheetName);
    file.WriteBytes(rows);
  }
  return file.ToBytes();
}

}  // namespace

RoundTest::RoundTest() {
  // A fixed seed, so that random draws repeat from run to run.
  RandomHelper::Seed(1);
  AccountDataManager::Init("guest");
  // Must come before ChooseRoom, which reads the row of `kLevel` and uses it unchecked.
  TableDataMannager::I().InitConfig(TableFile);
  EngineHooks::I().findRoom = rooms::FindRoom;
  // The hook captures this fixture, so the engine's reports land in the running test's
  // `questReports`.
  EngineHooks::I().updateByTaskType = [this](QuestType type, int count) { questReports.emplace_back(type, count); };
  ChooseRoom("ClassicBingo");
}

void RoundTest::ChooseRoom(std::string_view specialName) {
  const auto allRooms = rooms::AllRooms();
  const auto room = std::ranges::find(allRooms, specialName, &rooms::RoomEntry::specialName);
  // On an unknown name this fails the test and leaves this method alone, so the caller goes on
  // with the level set before.
  ASSERT_NE(room, allRooms.end()) << "no room " << specialName;
  // A copy, so that the room's names do not change the table's own row, which later calls start
  // from.
  GameLevelConfig level = *VQPCD::GetBigLevelConfig(kLevel);
  level.SpecialName = room->specialName;
  level.LevelType = room->levelType;
  ClassicBingoEngine::SetLevelConfig(level);
  ClassicBingoEngine::SetPuzzleDeatil(BingoPuzzleManager::I().GetPuzzleDetail(kLevel));
}

ClassicBingoEngine& RoundTest::StartRound(int cards, std::optional<int> target) {
  BingoEngine::SetPanelCount(cards);
  engine = CreateRoundEngine();
  // Put in place before Init, in the stead of the engine's own control. FixedTargets repeats its
  // last figure, so a target of 3 with four cards gives 3, 3, 3, 3.
  if (target) engine->RewardCtrl = std::make_unique<FixedTargets>(std::vector{*target});
  engine->Init(cards);
  engine->UpdateGameState(BingoGameState::PlayIng);
  engine->DoGameStart();
  return *engine;
}

DaubResult RoundTest::Daub(int column, int row, DaubKind kind, int card) const {
  // The column and row must be on the card, as the node is used unchecked; a card that was not
  // dealt makes Card throw.
  return engine->DoSelectNode(Card(card), *Card(card).GetNode(column, row), kind);
}

void RoundTest::DaubFreeCentres() const {
  for (BingoNode* centre : engine->GetAllPanelCenterNodes()) {
    engine->DoSelectNode(centre->Panel(), *centre, DaubKind::Nst_StartFree);
  }
}

void RoundTest::CallAndDaub(CallReaction react) const {
  CallNumberManager::I().DoCallNumber();
  // The newest call is the last in the list. The engine is told of it separately, before any card
  // is daubed. At least one number must be left to call, which PlayOut checks before each turn.
  const int number = CallNumberManager::I().AleryCallNumbers().back();
  engine->OnCallNumber(number);
  for (BingoPanel* card : engine->PanelDatas()) {
    // Runs for every card, even one that lacks the number; the daub below skips such a card.
    if (react) react(*card, number);
    if (BingoNode* node = card->NumberToNode(number)) engine->DoSelectNode(*card, *node, DaubKind::Nst_Auto);
  }
}

void RoundTest::PlayOut(CallReaction react) const {
  DaubFreeCentres();
  while (!CallNumberManager::I().CallNumberIsFinish()) CallAndDaub(react);
}

void RoundTest::Finish() const {
  // The state changes before the game-over step, and Summary comes last. The round ends as a
  // time-out, however far the calls had got.
  engine->UpdateGameState(BingoGameState::GameOver);
  engine->DoGameOver(GameOverKind::GO_TimeOver);
  engine->Summary();
}
