/*
 * Tests the screen where the player chooses the number of cards and the bet, from the fee it
 * shows, through paying, to the choice it remembers. The fee is the number of cards times the bet
 * per card: a new player sees two cards at 2 gems, so 4. Tests start at the map and drive the
 * screen by taps, and some write gems, level or unlocked cards straight into the player's data to
 * reach a state that play would take long to reach.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/helpers/string_helper.h"
#include "data/files/file_helper.h"
#include "data/player/player_options.h"
#include "platform/device/folders.h"
#include "platform/render/screen.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/graphics/image.h"
#include "play/lobby/lobby_test.h"

namespace {

class BetScreenTest : public LobbyTest {
 protected:
  std::string Bet() { return Game().Text("CardBet/Value"); }
  std::string Total() { return Game().Text("TotalBetCount"); }
};

TEST_F(BetScreenTest, TheFeeAndThePrizesFollowTheChoice) {
  Driver& game = StartAtMap();
  OpenBet();
  EXPECT_TRUE(game.Has("Cards2/Select"));
  EXPECT_EQ(Total(), "4");

  game.Tap("Cards4");
  // Six cards are still locked, so this tap leaves four chosen.
  game.Tap("Cards6");
  EXPECT_TRUE(game.Has("Cards4/Select"));
  EXPECT_EQ(game.Text("Cards6/UnLock/UnLockValue"), "Unlock Lv6");

  // The bet goes from 2 to 3 to 4 and the third tap finds it at its upper end: 4 cards at 4 make
  // 16, and the two-card tile shows 2 * 4 = 8.
  for (int i = 0; i < 3; ++i) game.Tap("BetAdd");
  EXPECT_EQ(Total(), "16");
  EXPECT_EQ(game.Text("Cards2/Cost/CostValue"), "8");
  EXPECT_EQ(game.Text("PuzzleReward/Value"), "2");
  EXPECT_TRUE(game.Tree("GiftReward/Icon").front().sprite.value().ends_with("4"));

  // Down from 4 to 3, 2 and 1, where the fourth tap changes nothing: 4 cards at 1 make 4.
  for (int i = 0; i < 4; ++i) game.Tap("BetReduce");
  EXPECT_EQ(Total(), "4");
  EXPECT_EQ(game.Text("PuzzleReward/Value"), "0");
}

TEST_F(BetScreenTest, TheFeeIsTakenOnceAndTheChoiceRemembered) {
  Driver& game = StartAtMap();
  OpenBet();
  game.Tap("Cards4");
  game.Tap("BetAdd");
  DoubleTap("PlayNow");
  // The clouds stop real taps, but not the tutorial's press.
  game.Require("PlayNow")->Require<Button>()->Click();
  Arrive("TallowmereGameMain");
  // 4 cards at 3 gems cost 12, and 100 - 12 = 88. The double tap and the extra click together must
  // pay once; a second fee would leave 76.
  EXPECT_EQ(Gems(), 88);
  EXPECT_EQ(Engine().PanelDatas().size(), 4u);
  EXPECT_EQ(BingoEngine::PerCardBet(), 3);
  EXPECT_FALSE(game.Has("BetSelectUI"));

  // A new start on the same player: 12 shows that both the four cards and the bet of 3 were saved.
  StartAtMap().Tap("Level1");
  Arrive("BetSelectUI");
  EXPECT_FALSE(Game().Has("BingoRuler")) << "the rules open by themselves on the first visit only";
  EXPECT_EQ(GemsShown(), "88");
  EXPECT_EQ(Total(), "12");
}

TEST_F(BetScreenTest, ADamagedBetOrRoundLayoutCostsNothingAndLeavesTheScreenWorking) {
  struct Case {
    const char* address;
    std::string text;
    /// Where the player is left.
    const char* screen;
  };
  constexpr char kBet[] = "BingoTemp/Prefab/UI/BetSelectUI";
  const std::string bet = FileHelper::ReadAllBytes(Folders::Shipped() / (kBet + std::string(".xml")));
  // The first text breaks off inside a tag, the second reads well but has no node named PlayNow,
  // and the third case strikes the round's layout instead. The bet screen cannot open in the first
  // two, so the player stays on the map.
  const Case cases[] = {
      {kBet, "<node name=", "LevelMapUI"},
      {kBet, StringHelper::Replace(bet, R"(name="PlayNow")", R"(name="Play")"), "LevelMapUI"},
      {"BingoTemp/Prefab/GameMain/TallowmereGameMain", "", "BetSelectUI"},
  };
  for (const Case& damage : cases) {
    // An empty text is passed on as no text at all, not as an empty file.
    const std::optional<std::string> text = damage.text.empty() ? std::nullopt : std::make_optional(damage.text);
    Driver& game = StartAtMap({.shipped = DamageShipped(damage.address + std::string(".xml"), text)});
    game.Allow(std::filesystem::path(damage.address).filename().string());
    const std::int64_t gems = Gems();
    game.Tap("Level1");
    game.Step(kSettleSeconds);
    // Only the damaged round gets this far. The rules open by themselves on a first visit and
    // would cover PlayNow.
    if (game.Has("BetSelectUI")) {
      if (game.Has("BingoRuler")) Dismiss("BingoRuler", "Page1/Close");
      game.Tap("PlayNow");
      game.Step(kSettleSeconds);
    }
    EXPECT_TRUE(game.Has(damage.screen)) << damage.address;
    EXPECT_FALSE(game.Has("TallowmereGameMain"));
    EXPECT_EQ(Gems(), gems) << damage.address;
    EXPECT_EQ(game.Text("ErrorTip/**/Title"), "Sorry") << damage.address;
    game.Tap("ErrorTip/**/OK");
    game.WaitGone("ErrorTip");
    const std::string button = damage.screen == std::string("LevelMapUI") ? "Level2" : "BetAdd";
    // Tap returns the path of what it hit, so the screen's name in it shows that nothing left over
    // from the error lies on top.
    EXPECT_THAT(game.Tap(button), testing::HasSubstr(std::string(damage.screen) + '/')) << "it still answers";
  }
}

TEST_F(BetScreenTest, OneGemShortOpensTheStoreAndTheExactFeePlays) {
  Driver& game = StartAtMap();
  // Two cards at 2 cost 4: with 3 gems the store opens and nothing is taken, with 4 the round
  // starts and leaves 0.
  PlayerGD::w().DiamonCount = 3;
  OpenBet();
  game.Tap("PlayNow");
  Arrive("GameChargeUI");
  EXPECT_EQ(Gems(), 3);
  Dismiss("GameChargeUI", "CloseButton");

  PlayerGD::w().DiamonCount = 4;
  game.Tap("PlayNow");
  Arrive("TallowmereGameMain");
  EXPECT_EQ(Gems(), 0);
}

TEST_F(BetScreenTest, WithoutAnEarlierBetItSuggestsOneThatThePlayerCanAfford) {
  StartAtMap();
  // Set once; after that the suggestion follows the gems at each opening: 0 gives 1, 40 gives 2
  // and 100 gives 4.
  PlayerGOD::w().PlayerIsChangeBet = true;
  for (const auto& [gems, bet] : {std::pair{0, "1"}, {40, "2"}, {100, "4"}}) {
    PlayerGD::w().DiamonCount = gems;
    OpenBet();
    EXPECT_EQ(Bet(), bet) << gems << " gems";
    CloseBet();
  }
}

TEST_F(BetScreenTest, SixCardsUnlockOnceAtLevelSix) {
  const auto tint = [](Driver& game) { return game.Require("Cards6")->Require<Image>()->GetColor(); };
  for (const PixelSize window : {PixelSize{800, 600}, Screen::kDesignSize, PixelSize{3840, 2160}}) {
    const std::string size = fmt::format("{}x{}", window.width, window.height);
    Driver& game = StartAtMap({.size = window});
    PlayerGD::w().PlayerLevel = 6;
    // Level 6 without 6 in this list is the state just after the level was reached, so the first
    // opening is the one that unlocks the tile.
    PlayerGD::w().UnLockCardCounts = {1, 2, 4};
    OpenBet();
    EXPECT_EQ(game.Require("Cards6/Cost")->Scale().x, 1) << size;
    EXPECT_EQ(game.Require("Cards6/UnLock")->Scale().x, 0) << size;
    EXPECT_EQ(tint(game), kWhite) << "the tile that has just opened looks open, at " << size;
    game.Step(1);
    Shot("SixCardsOpen" + size);
    game.Tap("Cards6");
    // 6 cards at the bet of 2.
    EXPECT_EQ(Total(), "12") << size;

    CloseBet();
    OpenBet();
    // At the first opening the lock was still there, scaled to 0; at the second it is gone, and 6
    // stands in the list once.
    EXPECT_FALSE(game.Has("Cards6/UnLock")) << size;
    EXPECT_EQ(tint(game), kWhite) << size;
    EXPECT_EQ(PlayerGD::r().UnLockCardCounts, (std::vector{1, 2, 4, 6})) << size;
  }
}

}  // namespace
