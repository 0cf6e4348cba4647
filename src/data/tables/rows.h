// The rows of the design tables. Their fields are named as the columns in content/GameData/ExcleTable, and each field
// is listed once, with the rules that the game's code relies on (table_rules.h). Fields that no rule names may hold
// anything of their type.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/tables/table_rules.h"
#include "defs/item_type.h"
#include "defs/quest_type.h"

namespace TableRules {
/// The kinds of level that an engine plays.
inline constexpr std::array<std::string_view, 3> kLevelTypes{"ClassicBingo", "SpecialBingo", "ClassicSpecial"};
inline constexpr std::array kQuestGroups{QuestGroupType::Daily, QuestGroupType::Weekly};
/// What a quest can pay.
inline constexpr std::array kQuestRewards{ItemType::Coin, ItemType::Diamond};
/// The boxes that a round's bet gives, one for each bet.
inline constexpr std::array kGiftBoxes{GiftBoxType::Box1, GiftBoxType::Box2, GiftBoxType::Box3, GiftBoxType::Box4};
/// A player level that no play reaches: the save holds no level above its ceiling of counts.
inline constexpr ReachesTo kEveryPlayerLevel{1'000'000'000};
/// The quest of a group that the others finish, whose target is their number: "Finish the other 4 daily quests".
inline constexpr CountOfOthers kOtherQuests{
    .kind = "taskType", .value = static_cast<int>(QuestType::CompleteAll), .group = "groupBy"};
}  // namespace TableRules

/// One level of the map, in the table of the same name.
struct GameLevelConfig {
  static constexpr std::string_view kSheet = "GameLevelConfig";

  int Level = 0;
  int LevelGroup = 0;
  std::string GMPP;         ///< The round screen's asset name.
  std::string PanelPath;    ///< The card layout's asset path.
  std::string LevelType;    ///< "ClassicBingo", "SpecialBingo" or "ClassicSpecial".
  std::string SpecialName;  ///< The room: selects its hooks, its screens and its rule text.
  std::string Name;
  std::string SpecialUI;  ///< Holds the name of every screen that has a themed copy.
  int Puzzle1Count = 0;   ///< Pieces in the first puzzle. It sizes saved progress, so it may never change.
  int Puzzle2Count = 0;
  int Puzzle3Count = 0;
  int Puzzle1Reward = 0;  ///< Puzzle n pays n times this.
  int UnlockLevel = 0;    ///< The player level needed.
  int XpToolValue = 0;    ///< Experience per experience item.
  int MarkNumberXp = 0;

  void VisitFields(auto&& visit) {
    using namespace TableRules;
    visit("Level", Level, Numbered{1});
    visit("LevelGroup", LevelGroup, kNotNegative);
    visit("GMPP", GMPP, NotEmpty{});
    visit("PanelPath", PanelPath, NotEmpty{});
    visit("LevelType", LevelType, OneOf{kLevelTypes});
    visit("SpecialName", SpecialName, In{.table = "BingoConfigs", .sheet = "GameRuleConfig", .field = "GameType"});
    visit("Name", Name, NotEmpty{});
    visit("SpecialUI", SpecialUI);
    visit("Puzzle1Count", Puzzle1Count, kPositive, kMostPieces);
    visit("Puzzle2Count", Puzzle2Count, kPositive, kMostPieces);
    visit("Puzzle3Count", Puzzle3Count, kPositive, kMostPieces);
    visit("Puzzle1Reward", Puzzle1Reward, kNotNegative, kMostGain);
    visit("UnlockLevel", UnlockLevel, kPositive, NeverFalls{});
    visit("XpToolValue", XpToolValue, kPositive, kMostFactor);
    visit("MarkNumberXp", MarkNumberXp, kNotNegative);
  }
};

/// A band of player levels, both ends included, in the table "PlayerLevelConfigs".
struct PlayerLevelConfig {
  static constexpr std::string_view kSheet = "PlayerLevelConfig";

  int id = 0;
  int LevelMin = 0;
  int LevelMax = 0;
  int NeedXp = 0;       ///< Experience needed to reach a level of the band.
  int NeedRounder = 0;  ///< Rounds to play before that is allowed.

  void VisitFields(auto&& visit) {
    using namespace TableRules;
    visit("id", id);
    visit("LevelMin", LevelMin, FollowsOn{.previous = "LevelMax", .first = 1});
    visit("LevelMax", LevelMax, NotBelow{"LevelMin"}, kEveryPlayerLevel);
    visit("NeedXp", NeedXp, kPositive, kMostNeed);
    visit("NeedRounder", NeedRounder, kPositive, kMostGain);
  }
};

/// One VIP grade, in the table of the same name.
struct GameVipConfig {
  static constexpr std::string_view kSheet = "GameVipConfig";

  int id = 0;
  int Level = 0;
  std::string Name;
  int NeedPoint = 0;
  float BuyChipsMore = 0;
  int DailyBounsMore = 0;

  void VisitFields(auto&& visit) {
    using namespace TableRules;
    visit("id", id);
    visit("Level", Level, Numbered{0});
    visit("Name", Name, NotEmpty{});
    visit("NeedPoint", NeedPoint, kNotNegative, kMostNeed, Rises{});
    visit("BuyChipsMore", BuyChipsMore, kNotNegative, kMostFactor);
    visit("DailyBounsMore", DailyBounsMore, kNotNegative, kMostGain);
  }
};

/// One quest, in the table "BingoConfigs".
struct GameTaskConfig {
  static constexpr std::string_view kSheet = "GameTaskConfig";

  int id = 0;
  QuestGroupType groupBy = QuestGroupType::Daily;
  QuestType taskType = QuestType::PlayAnyRound;
  std::string title;
  std::string descript;  ///< "{0}" stands for targetCount, here and in finishTip.
  std::string finishTip;
  int targetCount = 0;
  int duration = 0;
  ItemType rewardType = ItemType::None;
  int rewardCount = 0;

  void VisitFields(auto&& visit) {
    using namespace TableRules;
    visit("id", id, Present{}, Unique{});  // The saved progress of a quest is kept by it.
    visit("groupBy", groupBy, OneOf{kQuestGroups}, EachOf{kQuestGroups});
    visit("taskType", taskType);
    visit("title", title, NotEmpty{});
    visit("descript", descript, NotEmpty{});
    visit("finishTip", finishTip, NotEmpty{});
    visit("targetCount", targetCount, kPositive, kMostGain, kOtherQuests);
    visit("duration", duration, kNotNegative);
    visit("rewardType", rewardType, OneOf{kQuestRewards});
    visit("rewardCount", rewardCount, kNotNegative, kMostGain);
  }
};

/// One thing that a gift box may hold.
struct ProToolItem {
  std::string Type;  ///< The name of an ItemType.
  float Count = 0;
  float Probability = 0;  ///< A weight, relative to the others of the box.

  void VisitFields(auto&& visit) {
    using namespace TableRules;
    visit("Type", Type, NameOf<ItemType>{});
    visit("Count", Count, kPositive, kMostPrize);
    visit("Probability", Probability, kNotNegative, kMostGain);
  }
};

/// One kind of gift box, in the table "BingoConfigs".
struct BoxConfig {
  static constexpr std::string_view kSheet = "BoxConfig";

  int Level = 0;
  std::vector<ProToolItem> Rewards;

  void VisitFields(auto&& visit) {
    using namespace TableRules;
    visit("Level", Level, Numbered{1}, NameOf<GiftBoxType>{}, EachOf{kGiftBoxes});
    visit("Rewards", Rewards, NotEmpty{});
  }
};

/// One farm land, in the table "BingoConfigs".
struct IdleFarmLand {
  static constexpr std::string_view kSheet = "IdleFarmLand";

  int LandId = 0;
  std::vector<std::string> Crops;  ///< "cost|reward" for each crop level, from 1.

  void VisitFields(auto&& visit) {
    using namespace TableRules;
    visit("LandId", LandId, kPositive, Unique{});
    visit("Crops", Crops, NotEmpty{}, CostAndReward{});
  }
};

/// The rule text of a room, in the table "BingoConfigs".
struct GameRuleConfig {
  static constexpr std::string_view kSheet = "GameRuleConfig";

  int Id = 0;
  std::string GameType;  ///< A level's SpecialName.
  std::string Title;
  std::string Descript;

  void VisitFields(auto&& visit) {
    using namespace TableRules;
    visit("Id", Id);
    visit("GameType", GameType, NotEmpty{}, Unique{},
          Covers{.table = "GameLevelConfig", .sheet = "GameLevelConfig", .field = "SpecialName"});
    visit("Title", Title, NotEmpty{});
    visit("Descript", Descript, NotEmpty{});
  }
};

/// A stage within a level.
struct SmallLevelConfig {
  static constexpr std::string_view kSheet = "SmallLevelConfig";

  int Level = 0;
  int BigLevel = 0;
  int ItemType = 0;

  void VisitFields(auto&& visit) {
    visit("Level", Level);
    visit("BigLevel", BigLevel);
    visit("ItemType", ItemType);
  }
};

/// One text in every language.
struct MultiLanguageMap {
  static constexpr std::string_view kSheet = "MultiLanguageMap";

  int id = 0;
  std::string key;
  std::vector<std::string> mulitLangs;

  void VisitFields(auto&& visit) {
    visit("id", id);
    visit("key", key);
    visit("mulitLangs", mulitLangs);
  }
};
