// Every sheet of the design tables that the game reads, with one row left out at a time, as a table put together by
// hand may be. A new player then plays the same round as on the whole tables: either the sheet is refused, with one
// message, while every other sheet still serves, and the round keeps what it gave, or the round pays exactly as
// before, and so do the quests that count the others. A gift box is dealt where its sheet serves, and shown only
// where it pays. BINGO_ROWS=all leaves out every row in turn; without it, the first, one in the middle and the last of
// each sheet.
#include <gmock/gmock.h>

#include "core/json/json_value.h"
#include "data/tables/table_data_manager.h"
#include "lobby/quests/quest_manager.h"
#include "platform/device/folders.h"
#include "play/safety/damage.h"
#include "play/safety/visit_test.h"

namespace {

namespace fs = std::filesystem;

struct Sheet {
  const char* table;
  const char* sheet;
};

void PrintTo(const Sheet& sheet, std::ostream* out) { *out << sheet.sheet; }

constexpr std::array kSheets{
    Sheet{"GameLevelConfig", "GameLevelConfig"}, Sheet{"PlayerLevelConfigs", "PlayerLevelConfig"},
    Sheet{"GameVipConfig", "GameVipConfig"},     Sheet{"BingoConfigs", "GameTaskConfig"},
    Sheet{"BingoConfigs", "BoxConfig"},          Sheet{"BingoConfigs", "IdleFarmLand"},
    Sheet{"BingoConfigs", "GameRuleConfig"}};

template <class Row>
void NoteServed(std::set<std::string>& served) {
  const auto sheet = std::ranges::find(kSheets, Row::kSheet, &Sheet::sheet);
  if (TableDataMannager::I().GetTableRowDatas<Row>(sheet->table)) served.insert(sheet->sheet);
}

/// The sheets that give the game their rows.
std::set<std::string> Served() {
  std::set<std::string> served;
  NoteServed<GameLevelConfig>(served);
  NoteServed<PlayerLevelConfig>(served);
  NoteServed<GameVipConfig>(served);
  NoteServed<GameTaskConfig>(served);
  NoteServed<BoxConfig>(served);
  NoteServed<IdleFarmLand>(served);
  NoteServed<GameRuleConfig>(served);
  return served;
}

bool HasGiftBox(const BingoPanel* card) {
  const auto isBox = [](const BingoNode& cell) { return std::holds_alternative<GiftBoxType>(cell.NodeType().Type); };
  return !card->FindAllNodes({isBox}).empty();
}

/// How many of a group's other quests the player finishes before the quest that counts them pays; -1 when it never
/// does. It finishes them as it goes.
int FinishedBeforeAllPays(QuestGroupType group) {
  GameTaskMananger& quests = GameTaskMananger::I();
  const auto ofKind = [group](bool isAll) {
    return [group, isAll](const GameTaskConfig& quest) {
      return quest.groupBy == group && (quest.taskType == QuestType::CompleteAll) == isAll;
    };
  };
  const std::vector<GameTaskConfig> all = quests.GetAllTaskConfig(ofKind(true));
  if (all.empty()) return -1;
  int finished = 0;
  for (const GameTaskConfig& other : quests.GetAllTaskConfig(ofKind(false))) {
    if (quests.QuestIsFinish(all.front())) break;
    quests.SetTaskState(other.id, QuestState::Finish);
    quests.UpdateCompleteAllQuest(/*isAsync=*/true);
    ++finished;
  }
  return quests.QuestIsFinish(all.front()) ? finished : -1;
}

/// What a round left the player with: their wealth, level and counts, and the progress of each quest by its id.
struct Progress {
  std::map<std::string, std::string> values;
  std::map<std::string, std::string> quests;

  /// Equal but for the quests that only one of the two has, whose rows were left out.
  bool PaysAs(const Progress& other) const {
    if (values != other.values) return false;
    for (const auto& [id, quest] : quests) {
      if (const auto found = other.quests.find(id); found != other.quests.end() && found->second != quest) return false;
    }
    return true;
  }
};

std::ostream& operator<<(std::ostream& out, const Progress& progress) {
  for (const auto& [name, value] : progress.values) out << name << '=' << value << ' ';
  for (const auto& [id, quest] : progress.quests) out << "quest " << id << '=' << quest << ' ';
  return out;
}

class TableRowSweep : public VisitTest, public testing::WithParamInterface<Sheet> {
 protected:
  /// How a new player fared on the tables: what they were told, and the progress of a round when one was played.
  struct Visit {
    std::vector<std::string> messages;
    std::optional<Progress> round;
    /// Whether the round's counts reached the record, to the last of them.
    bool isRoundKept = false;
    /// The map could not be shown, and the message's OK left the game.
    bool hasQuit = false;
    std::set<std::string> served;
    /// On the bet screen, in its rules, on a card of the round, and in its summary with what it paid.
    bool isBoxOffered = false;
    bool isBoxInRules = false;
    bool isBoxDealt = false;
    std::optional<std::vector<ToolsItem>> boxShown;
  };

  fs::path TablePath() const { return fs::path("GameData/ExcleTable") / (std::string(GetParam().table) + ".table"); }

  /// The rows of the sheet in the table file.
  std::size_t RowCount(const std::string& file) const {
    std::size_t rows = 0;
    ChangeSheet(GetParam().sheet, [&](const std::string& text) {
      rows = JsonValue::Parse(text).AsArray().size();
      return text;
    })(file);
    return rows;
  }

  Visit Play(const fs::path& shipped) {
    Stop();
    for (const auto& entry : fs::directory_iterator(DataFolder())) fs::remove_all(entry.path());
    StartAtMap({.shipped = shipped});
    // What is logged of a refused table is the message's business here; the damaged-content test reads the log.
    Game().Allow("");
    Visit visit;
    Game().Step(1);
    while (Game().Has("ErrorTip")) {
      visit.messages.push_back(Game().Text("ErrorTip/Content/TipInfo"));
      Game().Tap("ErrorTip/**/OK");
      Game().Step(1);
    }
    visit.hasQuit = Game().HasQuit();
    if (visit.hasQuit) return visit;
    const int cards = PlayerGD::r().TotalCardPlay;
    OpenBet();
    visit.isBoxOffered = Game().Has("OtherParts/GiftReward");
    Game().Tap("BetSelectUI/**/RulerButton");
    Arrive("BingoRuler");
    visit.isBoxInRules = Game().Has("BingoRuler/**/GiftRuler");
    Dismiss("BingoRuler", "Page1/Close");
    PlayFromBet();
    visit.isRoundKept = PlayerGD::r().TotalCardPlay > cards;
    visit.served = Served();
    visit.isBoxDealt = std::ranges::any_of(Engine().PanelDatas(), HasGiftBox);
    const SummaryRecords& summary = Engine().SummaryInfos();
    if (const auto box = summary.find(BingoPCD::SummaryBox); box != summary.end()) visit.boxShown = box->second.Rewards;
    if (visit.messages.empty()) visit.round = ProgressNow();
    return visit;
  }

  static Progress ProgressNow() {
    const PlayerGD& player = PlayerGD::r();
    Progress progress{.values = {{"coins", std::to_string(player.CoinCount)},
                                 {"gems", std::to_string(player.DiamonCount)},
                                 {"experience", std::to_string(player.NowXpCount)},
                                 {"level", std::to_string(player.PlayerLevel)},
                                 {"rounds", std::to_string(player.LevelUpPalyTimes)},
                                 {"cards", std::to_string(player.TotalCardPlay)},
                                 {"bingos", std::to_string(player.TotalBingoCount)},
                                 {"powers", std::to_string(player.GetPowerCount())},
                                 {"bonus pool", std::to_string(player.HouriBounsCount)}}};
    if (!player.TaskInfo.empty()) {
      const JsonValue quests = JsonValue::Parse(player.TaskInfo);
      for (const auto& [id, quest] : quests.AsObject()) progress.quests[id] = quest.ToJson();
    }
    for (const auto& [group, name] : {std::pair{QuestGroupType::Daily, "daily"}, {QuestGroupType::Weekly, "weekly"}}) {
      progress.values[std::string(name) + " quests finished before all pays"] =
          std::to_string(FinishedBeforeAllPays(group));
    }
    return progress;
  }
};

TEST_P(TableRowSweep, ATableWithoutARowIsRefusedOnceOrPaysAsBefore) {
  const Sheet& sheet = GetParam();
  const Visit whole = Play({});
  ASSERT_THAT(whole.messages, testing::IsEmpty());
  ASSERT_TRUE(whole.round);
  ASSERT_TRUE(whole.isBoxOffered && whole.isBoxInRules && whole.isBoxDealt) << "every round offers a gift box";
  std::set<std::string> others;
  for (const Sheet& other : kSheets) {
    if (other.sheet != std::string_view(sheet.sheet)) others.insert(other.sheet);
  }

  // Read while the game runs on the files that it ships, not on a damaged copy.
  const std::string shipped = FileHelper::ReadAllBytes(Folders::Shipped() / TablePath());
  const std::size_t rows = RowCount(shipped);
  const char* const wanted = std::getenv("BINGO_ROWS");
  std::set<std::size_t> left;
  if (wanted && std::string_view(wanted) == "all") {
    for (std::size_t row = 1; row <= rows; ++row) left.insert(row);
  } else {
    left = {1, (rows + 1) / 2, rows};
  }
  int refused = 0;
  for (const std::size_t row : left) {
    SCOPED_TRACE(std::string(sheet.sheet) + " without row " + std::to_string(row));
    const Visit visit = Play(DamageShipped(TablePath(), WithoutRow(sheet.sheet, row)(shipped)));
    EXPECT_TRUE(visit.isRoundKept || visit.hasQuit) << "a round is kept, or the map cannot be shown";
    if (visit.hasQuit) continue;
    const bool canPayBoxes = visit.served.contains("BoxConfig");
    EXPECT_EQ(visit.isBoxOffered, canPayBoxes) << "a box is offered where its sheet serves";
    EXPECT_EQ(visit.isBoxInRules, canPayBoxes) << "the rules tell of boxes where their sheet serves";
    EXPECT_EQ(visit.isBoxDealt, canPayBoxes) << "a box is dealt where its sheet serves";
    if (visit.boxShown) {
      EXPECT_THAT(*visit.boxShown, testing::Not(testing::IsEmpty())) << "a box shown pays";
    }
    if (visit.round) {
      EXPECT_TRUE(visit.round->PaysAs(*whole.round)) << *visit.round << "\ninstead of\n" << *whole.round;
    } else {
      ++refused;
      EXPECT_EQ(visit.messages.size(), 1u) << "told once";
      EXPECT_EQ(visit.served, others) << "the other sheets serve on their own";
    }
  }
  std::cout << sheet.table << ' ' << sheet.sheet << ": " << left.size() << " of " << rows << " rows left out, "
            << refused << " of them refused\n";
}

INSTANTIATE_TEST_SUITE_P(EachSheet, TableRowSweep, testing::ValuesIn(kSheets),
                         [](const testing::TestParamInfo<Sheet>& info) { return std::string(info.param.sheet); });

}  // namespace
