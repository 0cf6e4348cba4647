// Whatever code or content names is really there, both as loose files and in the bundles. A load that fails is logged,
// and the fixture fails the test on that.
#include <fstream>
#include <regex>
#include <set>

#include "data/player/player_options.h"
#include "data/tables/table_data_manager.h"
#include "defs/project_define.h"
#include "defs/screens.h"
#include "framework/assets/bundle_cache.h"
#include "framework/assets/resource_manager.h"
#include "lobby/quests/quest_manager.h"
#include "platform/assets/assets.h"
#include "platform/assets/baked_format.h"
#include "platform/device/folders.h"
#include "play/play_test.h"
#include "rooms/room_table.h"
#include "round_engine/config/bet_rules.h"
#include "round_engine/config/bingo_paths.h"
#include "round_engine/config/levels.h"
#include "round_engine/payout/progression.h"
#include "round_engine/round/classic_bingo_engine.h"
#include "round_screen/cards/card_view.h"
#include "ui/assets/bingo_assets.h"
#include "ui/assets/level_screens.h"
#include "ui/sound/bingo_sounds.h"

namespace fs = std::filesystem;

namespace {

// The highest number whose spoken call is tried, counting from 1.
constexpr int kHighestNumber = 75;
constexpr int kPuzzleStages = 3;
// Levels up to this one must ask for a positive amount of experience.
constexpr int kPlayerLevelsTried = 300;

/// The first group of every match of `pattern` in the files below `place`, a path within the checkout. Comment lines,
/// and the lines without `clue`, are passed over.
std::set<std::string> Named(const std::string& place, const std::string& clue, const std::string& pattern) {
  // The text is searched line by line, so a call is found only if what the pattern needs stands on
  // one line. The clue is a plain substring test that spares most lines the slower regular
  // expression.
  const std::regex expression(pattern);
  std::set<std::string> names;
  for (const auto& file : fs::recursive_directory_iterator(fs::path(CHECKOUT_FOLDER) / place)) {
    // The casino library is no part of the game.
    if (!file.is_regular_file() || file.path().string().find("/src/casino/") != std::string::npos) continue;
    std::ifstream stream(file.path());
    for (std::string line; std::getline(stream, line);) {
      if (line.starts_with("//") || line.find(clue) == line.npos) continue;
      // The 1 picks the first group of each match, so a line with several matches gives several
      // names; the set drops repeats.
      std::copy(std::sregex_token_iterator(line.begin(), line.end(), expression, 1), {},
                std::inserter(names, names.end()));
    }
  }
  // A pattern that finds nothing would let the caller's loop pass without checking anything, so an
  // empty result is a failure in itself.
  EXPECT_FALSE(names.empty()) << "nothing in " << place << " matches " << pattern;
  return names;
}

// Reads a table's rows and fails the test if the sheet is absent or empty. The caller still gets a
// vector, empty in that case, so its loop needs no check for null.
template <class Row>
std::vector<Row> Rows(std::string_view table = Row::kSheet) {
  const std::vector<Row>* rows = TableDataMannager::I().GetTableRowDatas<Row>(table);
  EXPECT_TRUE(rows && !rows->empty()) << Row::kSheet;
  return rows ? *rows : std::vector<Row>();
}

// Whether some row's `field` equals `value`. The field is a pointer to member, which the search
// applies to each row before it compares.
template <class List, class Value, class Field>
bool Lists(const List& rows, const Value& value, Field field) {
  return std::ranges::find(rows, value, field) != rows.end();
}

/// Takes a new copy of a layout, which has found its nodes by now, out of the scene again.
bool Discard(const Handle<Node>& copy) {
  // A load that gave nothing returns false, so callers can wrap the load and the cleanup in one
  // expectation.
  if (!copy) return false;
  copy->Destroy();
  return true;
}

// Starts the game at the map with assets taken from bundles or from loose files, as the test
// parameter says. Every test of this fixture therefore runs twice, once for each source.
class Content : public PlayTest, public testing::WithParamInterface<bool> {
 protected:
  Content() { StartAtMap({.settings = {IsBundled() ? "isBundleModel=true" : "isBundleModel=false"}}); }

  static bool IsBundled() { return GetParam(); }

  /// Whether the game starts a sound when `play` asks for one.
  bool IsHeard(const std::function<void()>& play) {
    // Drops the sounds started earlier, so that what is taken below can only come from `play` or
    // the two frames after it.
    Game().TakeSounds();
    play();
    Game().Step(2.0 / Driver::kFramesPerSecond);
    return !Game().TakeSounds().started.empty();
  }
};

TEST_P(Content, EveryLayoutLoadsWithAllThatItNames) {
  const std::vector<std::string> layouts = Assets::ListLayouts();
  ASSERT_FALSE(layouts.empty());
  BundleCache bundles;
  for (const std::string& address : layouts) {
    // Loose layouts are loaded by address. Bundled ones are looked up through the bundle that the
    // address maps to, and an address that maps to no bundle is passed over.
    if (!IsBundled()) {
      EXPECT_TRUE(Assets::Load<LayoutTemplate>(address)) << address;
    } else if (const auto name = bundles.GetRealAssetPath(ResourceManager::BundleLoadAbName(address))) {
      const AssetBundleInfo* bundle = bundles.SYNCLoadBunlde(*name);
      // Inside its bundle a layout goes by its file name alone, without the folders of the
      // address.
      EXPECT_TRUE(bundle && bundle->AssetBundle->Find<LayoutTemplate>(fs::path(address).filename().string()))
          << address;
      // Done after the last use of `bundle`, and for each layout, so that the next one does not
      // lean on a bundle still loaded from this one.
      bundles.UnloadAssetBundle(*name);
    }
  }
}

TEST_P(Content, EveryScreenAndTutorialStepThatTheGameOpensIsThere) {
  const UITypeDefine& shell = UITypeDefine::I();
  const VQPUI& bingo = VQPUI::I();
  std::vector screens{shell.GlobalTipUI, shell.QuitUI,           shell.GameSetUI,    shell.GameRateUI,
                      shell.MoreGameUI,  shell.AdEarnUI,         shell.DailyBounsUI, shell.GameVipUI,
                      shell.DebugUI,     shell.LoadingUI,        shell.GameChargeUI, shell.PlayerLevelUpUI,
                      shell.LevelMapUI,  bingo.BingoSmallAssets, bingo.BetSelectUI,  bingo.BingoRuler,
                      bingo.GameRulerUI, bingo.ProfileUI,        bingo.SummaryUI,    bingo.NewThemeOpenUI,
                      bingo.QuestUI,     bingo.QuestFinihTipUI,  bingo.RankUI,       bingo.CropUpgradeUI};
  // Tutorial steps are found through their integer constants: a line such as `inline constexpr int
  // kStep = 7;` gives the step "7", which is then the asset's name below the guide's folder. A new
  // constant is thus covered without a change here.
  for (const std::string& step : Named("src/lobby/tutorial", "inline constexpr int k", R"(= (\d+);)")) {
    screens.emplace_back(std::string(ProjectDefine::TouristGuidePrefabsPath), step);
  }
  for (const GameAsset& screen : screens) {
    // Each screen is put into the scene and taken out at once, so they do not pile up over the
    // loop.
    EXPECT_TRUE(Discard(ResourceManager::I().LoadAsset<Node>(screen))) << screen.ToString();
  }
}

TEST_P(Content, EveryLevelHasItsArtScreenCardPuzzlesAndRules) {
  const auto rules = Rows<GameRuleConfig>(VQPCD::BingoConfigs);
  for (const GameLevelConfig& level : Rows<GameLevelConfig>()) {
    // Names the level in each failure below, since most of these expectations print no message of
    // their own.
    SCOPED_TRACE(level.Name);
    const std::string number = std::to_string(level.Level);
    EXPECT_TRUE(VQPCD::LoadLevelMapIcon(level.Level) && VQPCD::LoadLevelName(level.Level));
    EXPECT_TRUE(VQPCD::LoadBackground(number) && VQPCD::LoadPuzzleBg(number));
    // Opening the game screen takes no argument, so the level has to be set first. Neither call
    // returns anything that is checked here; a part that fails to load shows through the log.
    ClassicBingoEngine::SetLevelConfig(level);
    VQPCD::OpenGameMain();
    VQPCD::CloseGameMain();
    for (int stage = 1; stage <= kPuzzleStages; ++stage) {
      EXPECT_TRUE(Discard(VQPCD::LoadPuzzle(VQPCD::GetPuzzleCount(level, stage), {})));
    }

    const Handle<Node> card = VQPCD::LoadPanel(level.PanelPath, {});
    // The card's layout has to carry its controller, not merely load.
    EXPECT_TRUE(card->Get<BingoPanelBaseCtrl>());
    Discard(card);
    // Classic levels are not asked for a room or a rule row. Each other level is matched by its
    // SpecialName in both lists.
    if (VQPCD::IsClassic(level)) continue;
    EXPECT_TRUE(Lists(rooms::AllRooms(), level.SpecialName, &rooms::RoomEntry::specialName));
    EXPECT_TRUE(Lists(rules, level.SpecialName, &GameRuleConfig::GameType));
  }
}

TEST_P(Content, EveryKindOfItemBoxQuestAndGradeHasItsRowAndPicture) {
  for (const auto& [kind, name] : NamesOf(ItemType())) {
    // None stands for no item, so it alone may lack a picture.
    EXPECT_TRUE(kind == ItemType::None || VQPCD::LoadItemTypeSprite(kind)) << name;
  }
  EXPECT_TRUE(Discard(VQPCD::LoadItemTypeAniPrefab(ItemType::AutoSelect1)));

  const auto boxes = Rows<BoxConfig>(VQPCD::BingoConfigs);
  for (const auto& [box, name] : NamesOf(GiftBoxType())) EXPECT_TRUE(VQPCD::LoadItemTypeSprite(box)) << name;
  for (const int bet : BingoEngine::PerCardBetValues) {
    // Follows a bet to its box type and from there to a row whose Level is that type's number, so
    // a new bet value without a box row fails here.
    EXPECT_TRUE(Lists(boxes, static_cast<int>(VQPCD::GetBoxType(bet)), &BoxConfig::Level)) << bet;
  }
  for (const BoxConfig& box : boxes) {
    // Rewards name their item as text, which must be the exact name of an ItemType.
    for (const ProToolItem& item : box.Rewards) EXPECT_TRUE(EnumFromName<ItemType>(item.Type)) << item.Type;
  }

  for (const GameTaskConfig& quest : Rows<GameTaskConfig>(VQPCD::BingoConfigs)) {
    EXPECT_TRUE(GameTaskMananger::LoadTaskTypeIcon(quest.taskType) && VQPCD::LoadItemTypeSprite(quest.rewardType))
        << quest.title;
  }
  for (const GameVipConfig& grade : Rows<GameVipConfig>()) {
    EXPECT_TRUE(VQPCD::LoadVipIcon(grade.Level) && VQPCD::LoadVipLevel(grade.Level)) << grade.Name;
  }
  for (int level = 1; level <= kPlayerLevelsTried; ++level) EXPECT_GT(VQPCD::LevelUpNeedXp(level), 0) << level;
  // Called for the check inside Rows that the sheet has rows; the result is not needed.
  Rows<IdleFarmLand>(VQPCD::BingoConfigs);
}

TEST_P(Content, EverySoundThatCodeNamesPlaysAndEveryCallInBothVoices) {
  // Room sounds lie in a folder of their own and are played by another call, so the two groups are
  // kept apart.
  const auto isRoomSound = [](const std::string& name) {
    return Assets::Find<AudioClip>(VQPCD::SoundPath + ("Specil/" + name)) != nullptr;
  };
  // The raw string needs the delimiter x, because the pattern itself contains a parenthesis
  // followed by a quote, which would end a plain one.
  std::set<std::string> common = Named("src", "PlaySound(", R"x(PlaySound\("(\w+)")x");
  std::set<std::string> ofRooms = Named("src", "PlaySpecilSound(", R"x(PlaySpecilSound\("(\w+)")x");
  // A constant does not show which call will play it, so the clip's place decides. A name with no
  // clip in the room folder goes to the common sounds and fails there if it is missing altogether.
  for (const std::string& name : Named("src/ui/sound", "inline constexpr char", R"x("(\w+)")x")) {
    (isRoomSound(name) ? ofRooms : common).insert(name);
  }
  for (const std::string& name : common) EXPECT_TRUE(IsHeard([&] { VQPCD::PlaySound(name); })) << name;
  for (const std::string& name : ofRooms) EXPECT_TRUE(IsHeard([&] { VQPCD::PlaySpecilSound(name); })) << name;

  // The spoken names come from three sources: the countdown clips found in the code, the list of
  // sounds that depend on the voice, and the numbers 1 to 75.
  std::set<std::string> spoken = Named("src/ui/sound", "321go", R"x("(321go\d)")x");
  for (const std::string_view name : SoundType::NeedGender) spoken.emplace(name);
  for (int number = 1; number <= kHighestNumber; ++number) spoken.insert(std::to_string(number));
  for (const bool isMale : {false, true}) {
    // Set before the inner loop, so the whole list is played once in each voice.
    PlayerGOD::w().VoiceIsMale = isMale;
    for (const std::string& name : spoken) EXPECT_TRUE(IsHeard([&] { VQPCD::PlayGenderSound(name); })) << name;
  }
}

// The parameter's name ends each test's name, so a failure tells which of the two sources lacks
// the asset.
INSTANTIATE_TEST_SUITE_P(From, Content, testing::Bool(),
                         [](const auto& mode) { return mode.param ? "Bundles" : "LooseFiles"; });

TEST(Sources, EveryAddressInTheCodeIsBaked) {
  // Registered for screens and pictures that the game never asks for.
  const std::set<std::string> unused{VQPCD::BuildMapPath, VQPCD::SpecialUIPath, VQPCD::GameTypeSpritePath};
  // The inner group does not capture, which leaves the whole address, folder included, as the
  // first group that Named returns.
  const std::string pattern = R"x("((?:BingoTemp|CommonAssets|TamblinTools|GameData|Fonts|Legal)/[\w/.]+)")x";
  for (const std::string& address : Named("src", "/", pattern)) {
    using namespace BakedFormat;
    // Addresses in code may leave out the extension, so the name is tried as it stands and then
    // with each baked extension. One that matches no file may still be a sprite.
    const auto exists = [&](std::string_view extension) {
      return fs::exists(Folders::Shipped() / (address + std::string(extension)));
    };
    const bool isBaked =
        std::ranges::any_of(std::array{std::string_view(), kLayoutExtension, kSoundExtension, kFontExtension}, exists);
    EXPECT_TRUE(isBaked || unused.contains(address) || Assets::Find<Sprite>(address)) << address;
  }
}

// Playing a clip that is not there does nothing, so a misspelt name would show nowhere else.
TEST(Sources, EveryClipThatCodePlaysIsInSomeLayout) {
  std::set<std::string> clips;
  for (const char* folder : {"BingoTemp/Prefab", "CommonAssets", "Pieces"}) {
    // Clips appear in two forms, as the name of a clip element and as a clip attribute; the
    // pattern takes both.
    clips.merge(Named(std::string("content/") + folder, "clip", R"x((?:<clip name|clip)="(\w+)")x"));
  }
  // The lookahead accepts a quoted name only near the closing parenthesis of the call. In `Play(on
  // ? "Open" : "Close")` both names are taken, since the lookahead consumes nothing, and
  // `Play("Open", 0.5f)` gives "Open". In `Find("Door")->Play("Open")` the arrow after the
  // parenthesis rules out "Door".
  for (const std::string& name : Named("src", ">Play(", R"x("([A-Z]\w+)"(?=(?: : "\w+")?(?:, [^"()]+)?\)(?!->)))x")) {
    EXPECT_TRUE(clips.contains(name)) << name;
  }
}

}  // namespace
