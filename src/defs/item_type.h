// The kinds of thing that a player can hold, win or find on a card. Saves and design tables store their numbers.
#pragma once

#include <compare>
#include <string>

#include "core/enum_names.h"

enum class ItemType {
  None = 0,
  Coin = 1,
  Diamond = 2,  ///< Gems.
  Key = 3,
  Bingo = 4,   ///< Bingos scored in a round; paid out as gems.
  Puzzle = 5,  ///< A piece of the level's puzzle.
  BetType = 6,
  Box = 7,  ///< Gift boxes in general; a box on a cell is a GiftBoxType.
  Xp = 8,
  PlayerLevel = 9,
  GameLevel = 10,
  MarkNumber = 11,   ///< Right daubs in a round; paid out as experience.
  CoinTool = 12,     ///< Cell item worth coins.
  XpTool = 13,       ///< Cell item worth experience.
  DiamondTool = 14,  ///< Cell item worth a gem.
  AutoSelect1 = 15,  ///< Daubs one cell on each card; the next three daub two, three and four.
  AutoSelect2 = 16,
  AutoSelect3 = 17,
  AutoSelect4 = 18,
  DoubleXp = 19,  ///< Doubles the round's experience.
  DoubleCoin = 20,
  RapidyPower = 21,
  DoubleAllWin = 22,  ///< Doubles the round's experience, coins and gems.
  AddBall = 23,       ///< Cell item worth one extra ball.
  AddNumber2 = 24,
  BackBet = 25,
  BingoTool = 26,  ///< Daubing its cell scores a bingo.
  DaudAnyOne = 27,
  SlotsTool = 28,
  PreventBadBingo = 29,
  TipNumber = 30,
  AddTime = 31,
  BasicPower = 32,  ///< This and the next three stand for groups of powers.
  RarePower = 33,
  EpicPower = 34,
  OtherPower = 35,
  Power = 36,      ///< Any power, or the total of all stocks.
  BounsPool = 37,  ///< One more gem in every free bonus.
  Collect = 38,
  GemPoint = 39,
  Cantuse = 40,  ///< Marks a cell as unusable.
};

constexpr auto NamesOf(ItemType) {
  using enum ItemType;
  return NameTable<ItemType>({
      {None, "None"},
      {Coin, "Coin"},
      {Diamond, "Diamond"},
      {Key, "Key"},
      {Bingo, "Bingo"},
      {Puzzle, "Puzzle"},
      {BetType, "BetType"},
      {Box, "Box"},
      {Xp, "Xp"},
      {PlayerLevel, "PlayerLevel"},
      {GameLevel, "GameLevel"},
      {MarkNumber, "MarkNumber"},
      {CoinTool, "CoinTool"},
      {XpTool, "XpTool"},
      {DiamondTool, "DiamondTool"},
      {AutoSelect1, "AutoSelect1"},
      {AutoSelect2, "AutoSelect2"},
      {AutoSelect3, "AutoSelect3"},
      {AutoSelect4, "AutoSelect4"},
      {DoubleXp, "DoubleXp"},
      {DoubleCoin, "DoubleCoin"},
      {RapidyPower, "RapidyPower"},
      {DoubleAllWin, "DoubleAllWin"},
      {AddBall, "AddBall"},
      {AddNumber2, "AddNumber2"},
      {BackBet, "BackBet"},
      {BingoTool, "BingoTool"},
      {DaudAnyOne, "DaudAnyOne"},
      {SlotsTool, "SlotsTool"},
      {PreventBadBingo, "PreventBadBingo"},
      {TipNumber, "TipNumber"},
      {AddTime, "AddTime"},
      {BasicPower, "BasicPower"},
      {RarePower, "RarePower"},
      {EpicPower, "EpicPower"},
      {OtherPower, "OtherPower"},
      {Power, "Power"},
      {BounsPool, "BounsPool"},
      {Collect, "Collect"},
      {GemPoint, "GemPoint"},
      {Cantuse, "Cantuse"},
  });
}

/// The gift box lying on a cell. Its number is the level of the per-card bet.
enum class GiftBoxType { Box1 = 1, Box2 = 2, Box3 = 3, Box4 = 4 };

constexpr auto NamesOf(GiftBoxType) {
  using enum GiftBoxType;
  return NameTable<GiftBoxType>({{Box1, "Box1"}, {Box2, "Box2"}, {Box3, "Box3"}, {Box4, "Box4"}});
}

/// The crop of one farm land at one crop level.
struct CropItemType {
  int Id = 0;
  int Level = 0;

  /// "3_2" for land 3 at level 2, which is also the name of the crop's icon.
  std::string ToString() const { return std::to_string(Id) + '_' + std::to_string(Level); }
  auto operator<=>(const CropItemType&) const = default;
};
