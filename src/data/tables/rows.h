// The rows of the design tables. Their fields are named as the columns in content/GameData/ExcleTable.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "defs/item_type.h"
#include "defs/quest_type.h"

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
    visit("Level", Level);
    visit("LevelGroup", LevelGroup);
    visit("GMPP", GMPP);
    visit("PanelPath", PanelPath);
    visit("LevelType", LevelType);
    visit("SpecialName", SpecialName);
    visit("Name", Name);
    visit("SpecialUI", SpecialUI);
    visit("Puzzle1Count", Puzzle1Count);
    visit("Puzzle2Count", Puzzle2Count);
    visit("Puzzle3Count", Puzzle3Count);
    visit("Puzzle1Reward", Puzzle1Reward);
    visit("UnlockLevel", UnlockLevel);
    visit("XpToolValue", XpToolValue);
    visit("MarkNumberXp", MarkNumberXp);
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
    visit("id", id);
    visit("LevelMin", LevelMin);
    visit("LevelMax", LevelMax);
    visit("NeedXp", NeedXp);
    visit("NeedRounder", NeedRounder);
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
    visit("id", id);
    visit("Level", Level);
    visit("Name", Name);
    visit("NeedPoint", NeedPoint);
    visit("BuyChipsMore", BuyChipsMore);
    visit("DailyBounsMore", DailyBounsMore);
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
    visit("id", id);
    visit("groupBy", groupBy);
    visit("taskType", taskType);
    visit("title", title);
    visit("descript", descript);
    visit("finishTip", finishTip);
    visit("targetCount", targetCount);
    visit("duration", duration);
    visit("rewardType", rewardType);
    visit("rewardCount", rewardCount);
  }
};

/// One thing that a gift box may hold.
struct ProToolItem {
  std::string Type;  ///< The name of an ItemType.
  float Count = 0;
  float Probability = 0;  ///< A weight, relative to the others of the box.

  void VisitFields(auto&& visit) {
    visit("Type", Type);
    visit("Count", Count);
    visit("Probability", Probability);
  }
};

/// One kind of gift box, in the table "BingoConfigs".
struct BoxConfig {
  static constexpr std::string_view kSheet = "BoxConfig";

  int Level = 0;
  std::vector<ProToolItem> Rewards;

  void VisitFields(auto&& visit) {
    visit("Level", Level);
    visit("Rewards", Rewards);
  }
};

/// One farm land, in the table "BingoConfigs".
struct IdleFarmLand {
  static constexpr std::string_view kSheet = "IdleFarmLand";

  int LandId = 0;
  std::vector<std::string> Crops;  ///< "cost|reward" for each crop level, from 1.

  void VisitFields(auto&& visit) {
    visit("LandId", LandId);
    visit("Crops", Crops);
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
    visit("Id", Id);
    visit("GameType", GameType);
    visit("Title", Title);
    visit("Descript", Descript);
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
