// Content damaged as a disk or a download would damage it, one file at a time: the game comes up on a copy of its
// shipped files, or with a downloaded bundle, that holds the damage, and a round is tried from the map. Whatever the
// damage, nothing of the player's is lost, they are never trapped, they hear one true message or none, and the log
// names the file.
#include <gmock/gmock.h>

#include "data/files/file_helper.h"
#include "platform/device/folders.h"
#include "play/safety/damage.h"
#include "play/safety/visit_test.h"
#include "round_engine/config/bet_rules.h"

namespace {

namespace fs = std::filesystem;
using FileHelper::ReadAllBytes;

constexpr char kScreenText[] =
    "This could not be shown, as some of the game's files are damaged. Nothing of yours is lost. Reinstalling the game "
    "mends it.";
constexpr char kMapText[] =
    "The map could not be shown, as some of the game's files are damaged. Nothing of yours is lost. Please reinstall "
    "the game.";
constexpr char kTableText[] =
    "Some of the game's files are damaged, so part of the game cannot be shown. Nothing of yours is lost. Reinstalling "
    "the game mends it.";
constexpr char kBoxText[] =
    "Message box: Sorry: Some of the game's files are damaged, so its messages are shown in boxes like this one. "
    "Nothing of yours is lost. Reinstalling the game mends it.";

constexpr char kPanel[] = "BingoTemp/Prefab/GamePanel/ClassicBingo.xml";
constexpr char kOverlay[] = "CommonAssets/Prefab/UI/TipManagerUI.xml";
constexpr char kBet[] = "BingoTemp/Prefab/UI/BetSelectUI.xml";
constexpr char kLevels[] = "GameData/ExcleTable/GameLevelConfig.table";
constexpr char kBoxes[] = "GameData/ExcleTable/BingoConfigs.table";
constexpr char kPlayerLevels[] = "GameData/ExcleTable/PlayerLevelConfigs.table";
constexpr char kFont[] = "Fonts/LilitaOne.ttf";
constexpr char kBackground[] = "BingoTemp/Sprite/Background/1.jpg";

/// Where the player is left after trying a round.
enum class Outcome {
  kPlays,       ///< the round is played and paid, and the summary leads to the map
  kStaysOnBet,  ///< the round does not open and costs nothing; the bet screen leads back to the map
  kQuits,       ///< no map can be shown, and the message's OK leaves the game
};

struct Damage {
  const char* name;
  /// The damaged file, by its path among the shipped files.
  std::string path;
  Damager damage = Cut;
  /// In a downloaded bundle of that name rather than in the shipped files.
  const char* bundle = nullptr;
  Outcome outcome = Outcome::kPlays;
  /// What the one message says; none when there is nothing to tell, since nothing is lost.
  const char* message = nullptr;
  /// A part of the error that names the damage.
  std::string logged;
  /// A round is played in which a gift box is won.
  bool winsBox = false;
};

class DamagedContent : public VisitTest, public testing::WithParamInterface<Damage> {
 protected:
  static std::optional<std::string> Damaged(const Damage& damage) {
    return damage.damage(ReadAllBytes(Folders::Shipped() / damage.path));
  }

  fs::path DownloadedBundle(const Damage& damage) const { return DataFolder() / "GameRes" / damage.bundle; }

  /// The damaged file is named in more lines than the one that the row checks.
  void Allow(const Damage& damage) {
    Game().Allow(fs::path(damage.path).replace_extension().string());
    if (damage.bundle) Game().Allow(damage.bundle);
  }

  /// Reads and closes the message dialog when it is up.
  void TakeMessage() {
    Game().Step(1);
    if (!Game().Has("ErrorTip")) return;
    EXPECT_EQ(Game().Text("ErrorTip/Content/Title"), "Sorry");
    messages_.push_back(Game().Text("ErrorTip/Content/TipInfo"));
    Dismiss("ErrorTip", "OK");
  }

  void LeaveSummary() {
    Game().Wait("SummaryUI/TopBar/Back", 60);
    Game().Tap("SummaryUI/TopBar/Back");
    Game().Step(kSettleSeconds);
    if (Game().Has("AdCard")) Game().Tap("AdCard/**/Close");
    Arrive("LevelMapUI");
  }

  std::vector<std::string> messages_;
};

TEST_P(DamagedContent, CostsNothingTrapsNobodyAndIsToldOnceAndTruly) {
  const Damage& damage = GetParam();
  DriverOptions options{.settings = {"isBundleModel=" + std::string(damage.bundle ? "true" : "false")}};
  if (damage.bundle) {
    DamageDownload(damage.path, Damaged(damage), damage.bundle);
  } else {
    options.shipped = DamageShipped(damage.path, Damaged(damage));
  }

  if (damage.outcome == Outcome::kQuits) {
    Start(options).Allow(damage.logged);
    Allow(damage);
    Game().PassLoading();
    EXPECT_FALSE(Game().Has("LevelMapUI"));
    messages_.push_back(Game().Text("ErrorTip/Content/TipInfo"));
    Game().Tap("ErrorTip/**/OK");
    Game().Step(1);
    EXPECT_TRUE(Game().HasQuit());
  } else {
    StartAtMap(options).Allow(damage.logged);
    Allow(damage);
    TakeMessage();
    const std::int64_t gems = Gems();
    const int cards = PlayerGD::r().TotalCardPlay;
    OpenBet();
    Game().Tap("PlayNow");
    if (damage.outcome == Outcome::kStaysOnBet) {
      TakeMessage();
      EXPECT_TRUE(Game().Has("BetSelectUI"));
      EXPECT_FALSE(Game().Has("TallowmereGameMain"));
      EXPECT_EQ(Gems(), gems);
      CloseBet();
    } else {
      Game().Wait("Read123");
      EXPECT_LT(Gems(), gems) << "the fee is taken for a round that opens";
      // Pictures are decoded when they are first drawn.
      Game().Draw();
      if (damage.winsBox) Engine().AddNRR(VQPCD::GetBoxType(BingoEngine::PerCardBet()), 1);
      PlayOut();
      Arrive("SummaryUI");
      TakeMessage();
      LeaveSummary();
      EXPECT_GT(PlayerGD::r().TotalCardPlay, cards) << "the round keeps what it gave, to its last count";
    }
    EXPECT_TRUE(Game().Has("LevelMapUI"));
  }

  std::vector<std::string> errors;
  for (const LogEntry& entry : Game().TakeLog()) {
    if (entry.text.starts_with("Message box: ")) messages_.push_back(entry.text);
    if (entry.kind != LogKind::Info) errors.push_back(entry.text);
  }
  const std::int64_t gems = Gems();
  Stop();
  EXPECT_EQ(SavedGems(), gems) << "what the player had is on the disk";
  const std::vector<std::string> told =
      damage.message ? std::vector<std::string>{damage.message} : std::vector<std::string>{};
  EXPECT_EQ(messages_, told);
  EXPECT_THAT(errors, testing::Contains(testing::HasSubstr(damage.logged)));
  if (damage.bundle) {
    EXPECT_FALSE(fs::exists(DownloadedBundle(damage))) << "it no longer hides the shipped copy";
    EXPECT_TRUE(fs::exists(DownloadedBundle(damage).string() + ".refused")) << "it is kept to be known again";
  }
}

using DamagedLoading = VisitTest;

// The loading screen comes before the map; without it the player still answers the consent and reaches the map.
TEST_F(DamagedLoading, TheStartGoesOnWithoutTheLoadingScreen) {
  constexpr char kLoading[] = "CommonAssets/Prefab/UI/LoadingUI.xml";
  Start({.shipped = DamageShipped(kLoading, Cut(ReadAllBytes(Folders::Shipped() / kLoading)))}).Allow(kLoading);
  Game().Wait("ErrorTip/**/OK");
  EXPECT_EQ(Game().Text("ErrorTip/Content/TipInfo"), kScreenText);
  Dismiss("ErrorTip", "OK");
  Game().Tap("WelcomeUI/Content/Accept");
  Arrive("LevelMapUI");
  EXPECT_FALSE(Game().Has("ErrorTip")) << "the damage is told once";
}

// Only the main scene leads on from the launch screen; without it the player is told that the game cannot start. The
// scene cannot be built without the title's sprites.
TEST_F(DamagedLoading, AMainSceneThatCannotLoadEndsTheGameWithAMessage) {
  constexpr char kTitleSprites[] = "CommonAssets/Sprite/Title/sprites.index";
  Start({.shipped = DamageShipped(kTitleSprites, "Mere")}).Allow("CommonAssets/");
  Game().Step(kSettleSeconds);
  EXPECT_TRUE(Game().HasQuit());
  std::vector<std::string> told;
  for (const LogEntry& entry : Game().TakeLog()) {
    if (entry.text.starts_with("Message box: ")) told.push_back(entry.text);
  }
  EXPECT_THAT(told, testing::ElementsAre("Message box: Tallowmere Bingo cannot start: The game's assets are missing or "
                                         "damaged. Nothing of yours is lost. Reinstalling the game mends it."));
}

/// A downloaded copy that fails gives way to the shipped one, and nothing needs telling.
Damage Downloaded(const char* name, const char* path, const char* bundle, Damager damage = Cut) {
  return {.name = name,
          .path = path,
          .damage = std::move(damage),
          .bundle = bundle,
          .logged = "so the copy that came with the game is used"};
}

INSTANTIATE_TEST_SUITE_P(
    EachDamage, DamagedContent,
    testing::Values(
        Damage{.name = "CardLayoutCut",
               .path = kPanel,
               .outcome = Outcome::kStaysOnBet,
               .message = kScreenText,
               .logged = kPanel},
        Damage{.name = "OverlayLayoutCut", .path = kOverlay, .message = kBoxText, .logged = kOverlay},
        Damage{.name = "OverlayLayoutLacksAPart",
               .path = kOverlay,
               .damage = Renamed("WaitTip"),
               .message = kBoxText,
               .logged = "TipManagerUI has no \"WaitTip\""},
        Damage{.name = "LevelTableCut",
               .path = kLevels,
               .outcome = Outcome::kQuits,
               .message = kMapText,
               .logged = kLevels},
        Damage{.name = "LevelTableJsonBroken",
               .path = kLevels,
               .damage = CutSheet("GameLevelConfig"),
               .outcome = Outcome::kQuits,
               .message = kMapText,
               .logged = std::string(kLevels) + " cannot be loaded: sheet GameLevelConfig, row 16: "},
        Damage{.name = "LevelRowMissing",
               .path = kLevels,
               .damage = WithoutRow("GameLevelConfig", 12),
               .outcome = Outcome::kQuits,
               .message = kMapText,
               .logged = std::string(kLevels) + " cannot be loaded: sheet GameLevelConfig, row 12, field Level: is 13"},
        Damage{.name = "QuestRewardNegative",
               .path = kBoxes,
               .damage = FirstRowSet("GameTaskConfig", {{"rewardCount", -50}, {"targetCount", 0}}),
               .message = kTableText,
               .logged = std::string(kBoxes) + " cannot be loaded: sheet GameTaskConfig, row 1, field targetCount"},
        Damage{.name = "QuestRowMissing",
               .path = kBoxes,
               .damage = WithoutRow("GameTaskConfig", 1),
               .message = kTableText,
               .logged = std::string(kBoxes) +
                         " cannot be loaded: sheet GameTaskConfig, row 4, field targetCount: is 4, "
                         "and must be 3: the number of the other rows of its groupBy"},
        Damage{.name = "PlayerLevelTableCut", .path = kPlayerLevels, .message = kTableText, .logged = kPlayerLevels},
        Damage{.name = "PlayerLevelNeedXpZero",
               .path = kPlayerLevels,
               .damage = FirstRowSet("PlayerLevelConfig", {{"NeedXp", 0}}),
               .message = kTableText,
               .logged = "field NeedXp: is 0"},
        Damage{.name = "PlayerLevelNeedXpFraction",
               .path = kPlayerLevels,
               .damage = FirstRowSet("PlayerLevelConfig", {{"NeedXp", 15.7}}),
               .message = kTableText,
               .logged = "field NeedXp: JSON value 15.7 is not a whole number"},
        Damage{.name = "PlayerLevelNeedXpHuge",
               .path = kPlayerLevels,
               .damage = FirstRowSet("PlayerLevelConfig", {{"NeedXp", 3e10}}),
               .message = kTableText,
               .logged = "field NeedXp: "},
        Damage{.name = "GiftBoxTableJsonBroken",
               .path = kBoxes,
               .damage = CutSheet("BoxConfig"),
               .message = kTableText,
               .logged = std::string(kBoxes) + " cannot be loaded: sheet BoxConfig, row 3: ",
               .winsBox = true},
        Damage{.name = "MainFontMissing", .path = kFont, .damage = Missing, .logged = "Fonts/LilitaOne cannot be used"},
        Damage{.name = "MusicCut", .path = "BingoTemp/Sound/bgm.ogg", .logged = "BingoTemp/Sound/bgm is not a whole"},
        Damage{.name = "BackgroundCut", .path = kBackground, .logged = "BingoTemp/Sprite/Background/1.jpg"},
        Downloaded("DownloadedBetLayoutCut", kBet, "bingotemp_prefab_ui_betselectui.bundle"),
        Downloaded("DownloadedBetLayoutMissing", kBet, "bingotemp_prefab_ui_betselectui.bundle", Missing),
        Downloaded("DownloadedTablesCut", kLevels, "gamedata_excletable.bundle"),
        Downloaded("DownloadedQuestRewardNegative", kBoxes, "gamedata_excletable.bundle",
                   FirstRowSet("GameTaskConfig", {{"rewardCount", -50}, {"targetCount", 0}})),
        Downloaded("DownloadedQuestRowMissing", kBoxes, "gamedata_excletable.bundle", WithoutRow("GameTaskConfig", 1)),
        Downloaded("DownloadedPlayerLevelNeedXpHuge", kPlayerLevels, "gamedata_excletable.bundle",
                   FirstRowSet("PlayerLevelConfig", {{"NeedXp", 3e10}})),
        Downloaded("DownloadedOverlayCut", kOverlay, "commonassets_prefab_ui_tipmanagerui.bundle"),
        Downloaded("DownloadedCardLayoutCut", kPanel, "bingotemp_prefab_gamepanel_classicbingo.bundle")),
    [](const testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

}  // namespace
