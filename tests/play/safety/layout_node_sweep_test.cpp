// Every screen of the game, with each node of its layout renamed in turn, so that what looks for it finds nothing. The
// layout is taken as the game builds it, with the shared pieces that it uses written out in place, so that a node of a
// piece is renamed for this screen alone. A screen whose code needs the node is refused as it loads: it does not open,
// the player hears one message and is left where they can go on. Off the map that is the screen they came from; a
// round is refused before its fee; the map itself, the player's home, says so and its OK closes the game. One that can
// do without the node opens with nothing logged. BINGO_NODES=all renames every node of every screen; without it, a
// spread of them.
#include <regex>

#include <gmock/gmock.h>

#include "data/files/file_helper.h"
#include "defs/screens.h"
#include "framework/screens/ui_manager.h"
#include "lobby/map/level_map.h"
#include "platform/assets/baked_format.h"
#include "platform/device/folders.h"
#include "platform/layout/pieces.h"
#include "play/lobby/lobby_test.h"
#include "round_engine/config/levels.h"

namespace {

namespace fs = std::filesystem;

constexpr char kMapText[] =
    "The map could not be shown, as some of the game's files are damaged. Nothing of yours is lost. Please reinstall "
    "the game.";
constexpr char kScreenText[] =
    "This could not be shown, as some of the game's files are damaged. Nothing of yours is lost. Reinstalling the game "
    "mends it.";
/// Without BINGO_NODES=all, every so many nodes of a layout are renamed, from its second, and the known one.
constexpr std::size_t kSampleStride = 31;
/// How long a screen may take to offer its way out, such as a summary that plays its rewards back.
constexpr double kLeaveSeconds = 60;
/// How long a round that opens is played before its log is read.
constexpr double kRoundSeconds = 6;

struct Screen {
  std::string name;
  /// Among the shipped files.
  std::string layout;
  /// The name of its root, by which it is found; for a round, that of the level's round screen.
  std::string root;
  /// What the player does to open it: taps the node at this path on the map, or presses the back key ("back"), or
  /// plays a round to its end ("round"), or starts the game ("start"), or plays a round in the first room that
  /// shows the layout ("play"), or has the screen opened over the map ("direct").
  std::string opener;
  /// A node renamed in the sample too, as one that has been found missing.
  std::string known = "";
  /// The button that leaves the screen, where the back key does not.
  std::string leave = "";
  /// For a screen that no play of the game opens yet ("direct"): what the map asks the screen stack for.
  GameAsset* (*asset)() = nullptr;
};

void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.name; }

std::string Escaped(const std::string& value) {
  std::string text;
  for (const char letter : value) {
    switch (letter) {
      case '&':
        text += "&amp;";
        break;
      case '<':
        text += "&lt;";
        break;
      case '>':
        text += "&gt;";
        break;
      case '"':
        text += "&quot;";
        break;
      default:
        text += letter;
    }
  }
  return text;
}

void Write(const LayoutElement& element, std::string& text) {
  text += '<' + element.tag;
  for (const auto& [name, value] : element.attributes) text += ' ' + name + "=\"" + Escaped(value) + '"';
  if (element.children.empty()) {
    text += "/>\n";
    return;
  }
  text += ">\n";
  for (const LayoutElement& child : element.children) Write(child, text);
  text += "</" + element.tag + ">\n";
}

/// The layout as the game builds it: every piece it uses, shared or its own, written out in place.
std::string Expanded(const std::string& layout) {
  std::set<fs::path> files;
  for (const auto& entry : fs::directory_iterator(Folders::Shipped() / BakedFormat::kPiecesFolder))
    files.insert(entry.path());
  PieceLibrary pieces;
  for (const fs::path& file : files) pieces.AddFile(FileHelper::ReadAllBytes(file), file.filename().string());
  std::string text;
  Write(pieces.Expand(FileHelper::ReadAllBytes(Folders::Shipped() / layout), layout), text);
  return text;
}

/// Where each node of the expanded layout is named: the offsets of the names' first letters. The root, by which the
/// screen is found, is left out.
std::vector<std::size_t> NodeNames(const std::string& layout) {
  std::vector<std::size_t> names;
  const std::regex named(R"(<node\s[^>]*?\bname=")");
  for (auto match = std::sregex_iterator(layout.begin(), layout.end(), named); match != std::sregex_iterator(); ++match)
    names.push_back(static_cast<std::size_t>(match->position() + match->length()));
  if (!names.empty()) names.erase(names.begin());
  return names;
}

std::string NameAt(const std::string& layout, std::size_t at) { return layout.substr(at, layout.find('"', at) - at); }

/// The first level whose round shows the layout: as its cards, or as its round screen. The first level for any other.
const GameLevelConfig& FirstLevelShowing(const std::string& layout) {
  const std::string name = fs::path(layout).stem().string();
  for (int level = 1; VQPCD::GetBigLevelConfig(level); ++level) {
    const GameLevelConfig& row = *VQPCD::GetBigLevelConfig(level);
    if (fs::path(row.PanelPath).filename() == name || row.GMPP == name) return row;
  }
  return *VQPCD::GetBigLevelConfig(1);
}

class LayoutNodeSweep : public LobbyTest, public testing::WithParamInterface<Screen> {
 protected:
  /// How a screen with one node renamed met the player.
  struct Visit {
    bool isOpened = false;
    std::vector<std::string> messages;
    std::vector<std::string> errors;
    /// Left where they can go on, as the screen's opener means it.
    bool canGoOn = false;
  };

  Visit Open(const std::string& layout) {
    const Screen& screen = GetParam();
    const fs::path shipped = DamageShipped(screen.layout, layout);
    // A new player each time, who has not yet seen the rules that a first bet shows.
    for (const auto& entry : fs::directory_iterator(DataFolder())) fs::remove_all(entry.path());
    if (screen.opener == "loading") return OpenLoading(shipped);
    StartAtMap({.shipped = shipped, .settings = {"isOpenLevel=true"}});
    // Whatever is logged is looked at below; what the start logged too, when the screen is the map.
    Game().Allow("");
    if (screen.opener == "start") return OpenMap();
    if (screen.opener == "play") return Play();
    Game().TakeLog();
    Visit visit;
    if (screen.opener == "back") {
      Game().PressKey(Key::Back);
    } else if (screen.opener == "round") {
      OpenBet();
      Game().Tap("PlayNow");
      Game().Wait("Read123");
      PlayOut();
      Game().WaitUntil(
          "the round's end", [&] { return Game().Has(screen.root) || Game().Has("ErrorTip"); }, 60);
    } else if (screen.opener == "direct") {
      UIManager::I().OpenUI(*screen.asset());
    } else {
      Game().Tap(screen.opener);
    }
    Game().Step(kSettleSeconds);
    visit.isOpened = Game().Has(screen.root);
    TakeMessages(visit);
    // The back key answers the topmost dialog, such as the rules over a first bet screen, and then the screen.
    const auto isBack = [&] {
      return Game().Has("LevelMapUI") && !Game().Has(screen.root) && !Game().Has("BetSelectUI");
    };
    if (!screen.leave.empty() && Game().Has(screen.root)) {
      try {
        Game().Wait(screen.leave, kLeaveSeconds);
      } catch (const std::exception& stuck) {
        visit.errors.push_back(stuck.what());
      }
      if (Game().Has(screen.leave)) Game().Tap(screen.leave);
      Game().Step(kSettleSeconds);
    }
    for (int press = 0; press < 4 && !isBack(); ++press) {
      Game().PressKey(Key::Back);
      Game().Step(kSettleSeconds);
      if (Game().Has("AdCard")) Game().Tap("AdCard/**/Close");
    }
    // What the map opened is closed as the map would, where it answers no key.
    if (screen.asset && Game().Has(screen.root)) {
      UIManager::I().Close(*screen.asset(), /*isDestroy=*/true);
      Game().Step(kSettleSeconds);
    }
    TakeErrors(visit);
    visit.canGoOn = isBack() && !Game().Has("ErrorTip") && !Game().HasQuit();
    return visit;
  }

  /// The screen of the start: one that cannot be shown says so, and the player answers the consent and reaches the
  /// map without it.
  Visit OpenLoading(const fs::path& shipped) {
    Start({.shipped = shipped});
    Game().Allow("");
    Game().WaitUntil("the loading screen or a message",
                     [&] { return Game().Has("LoadingUI") || Game().Has("ErrorTip"); });
    Visit visit;
    visit.isOpened = Game().Has("LoadingUI");
    if (visit.isOpened) {
      Game().PassLoading();
    } else {
      TakeMessages(visit);
      Game().Tap("WelcomeUI/Content/Accept");
    }
    Arrive("LevelMapUI");
    TakeErrors(visit);
    visit.canGoOn = Game().Has("LevelMapUI") && !Game().Has("ErrorTip");
    return visit;
  }

  /// The player's home: one that cannot be shown says so, and its OK closes the game.
  Visit OpenMap() {
    Game().Step(kSettleSeconds);
    Visit visit;
    visit.isOpened = Game().Has("LevelMapUI");
    if (!visit.isOpened && Game().Has("ErrorTip")) {
      visit.messages.push_back(Game().Text("ErrorTip/Content/TipInfo"));
      Game().Tap("ErrorTip/**/OK");
      Game().Step(1);
    }
    TakeErrors(visit);
    visit.canGoOn = visit.isOpened ? !Game().Has("ErrorTip") : Game().HasQuit();
    return visit;
  }

  /// A round in the first room that shows the layout. One that is refused costs nothing and leaves the player on the
  /// bet screen; one that opens takes its fee and plays on.
  Visit Play() {
    const GameLevelConfig& level = FirstLevelShowing(GetParam().layout);
    LevelMapUICtrl::I()->InitToLevel(level);
    Arrive("BetSelectUI");
    if (Game().Has("BingoRuler")) Dismiss("BingoRuler", "Page1/Close");
    const std::int64_t gems = Gems();
    Game().TakeLog();
    Game().Tap("PlayNow");
    Game().Step(kSettleSeconds);
    Visit visit;
    visit.isOpened = Game().Has(level.GMPP);
    TakeMessages(visit);
    if (visit.isOpened) {
      Game().Step(kRoundSeconds);
      visit.canGoOn = Gems() < gems && !Game().Has("ErrorTip");
    } else {
      visit.canGoOn = Game().Has("BetSelectUI") && Gems() == gems && !Game().Has("ErrorTip");
    }
    TakeErrors(visit);
    return visit;
  }

  void TakeMessages(Visit& visit) {
    while (Game().Has("ErrorTip")) {
      visit.messages.push_back(Game().Text("ErrorTip/Content/TipInfo"));
      Dismiss("ErrorTip", "OK");
    }
  }

  void TakeErrors(Visit& visit) {
    for (const LogEntry& entry : Game().TakeLog()) {
      if (entry.kind != LogKind::Info) visit.errors.push_back(entry.text);
    }
  }
};

TEST_P(LayoutNodeSweep, ALayoutWithoutANodeThatTheScreenNeedsIsRefusedOnceAndLeavesTheMap) {
  const Screen& screen = GetParam();
  const std::string shipped = Expanded(screen.layout);
  // Written out in place, the layout is still the one shipped.
  const Visit whole = Open(shipped);
  ASSERT_TRUE(whole.isOpened);
  ASSERT_TRUE(whole.canGoOn);
  ASSERT_THAT(whole.errors, testing::IsEmpty());

  const char* const wanted = std::getenv("BINGO_NODES");
  const bool isFull = wanted && std::string_view(wanted) == "all";
  const std::vector<std::size_t> names = NodeNames(shipped);
  int tried = 0, refused = 0;
  for (std::size_t index = 0; index < names.size(); ++index) {
    const std::string name = NameAt(shipped, names[index]);
    if (!isFull && index % kSampleStride != 0 && name != screen.known) continue;
    SCOPED_TRACE(screen.layout + ": node " + name + ", the " + std::to_string(index + 2) + "th named");
    std::string renamed = shipped;
    renamed.insert(names[index], "Gone");
    const Visit visit = Open(renamed);
    ++tried;
    EXPECT_TRUE(visit.canGoOn) << "the player is left where they can go on";
    if (visit.isOpened) {
      EXPECT_THAT(visit.messages, testing::IsEmpty());
      EXPECT_THAT(visit.errors, testing::IsEmpty()) << "a screen that opens works without the node";
    } else {
      ++refused;
      EXPECT_THAT(visit.messages, testing::ElementsAre(screen.opener == "start" ? kMapText : kScreenText))
          << "one true message";
      EXPECT_THAT(visit.errors, testing::Contains(testing::HasSubstr(name))) << "the log names the node";
    }
  }
  std::cout << screen.name << ": " << tried << " of " << names.size() << " nodes renamed, " << refused
            << " of them refused\n";
}

/// The screens that the map opens, the map, the overlay over everything, and every room's round and cards.
std::vector<Screen> EveryScreen() {
  std::vector<Screen> screens = {
      {"Store", "CommonAssets/Prefab/UI/GameChargeUI.xml", "GameChargeUI", "TopBar/Coin", "GoodsList"},
      {"Quests", "BingoTemp/Prefab/UI/QuestUI.xml", "QuestUI", "Bottom/Quest"},
      {"Ranks", "BingoTemp/Prefab/UI/RankUI.xml", "RankUI", "Bottom/Activities"},
      {"Profile", "BingoTemp/Prefab/UI/ProfileUI.xml", "ProfileUI", "TopBar/Profile"},
      {"FreeGems", "CommonAssets/Prefab/UI/AdEarnUI.xml", "AdEarnUI", "Bottom/AdEarn"},
      {"Settings", "CommonAssets/Prefab/UI/GameSetUI.xml", "GameSetUI", "TopBar/**/Set"},
      {"Bet", "BingoTemp/Prefab/UI/BetSelectUI.xml", "BetSelectUI", "Level1"},
      {"Rules", "BingoTemp/Prefab/UI/BingoRuler.xml", "BingoRuler", "Level1"},
      {"Quit", "CommonAssets/Prefab/UI/QuitUI.xml", "QuitUI", "back"},
      {"Summary", "BingoTemp/Prefab/UI/SummaryUI.xml", "SummaryUI", "round", "", "SummaryUI/TopBar/Back"},
      {"Map", "CommonAssets/Prefab/UI/LevelMapUI.xml", "LevelMapUI", "start"},
      {"Overlay", "CommonAssets/Prefab/UI/TipManagerUI.xml", "TipManagerUI", "start"},
      {"LevelUp", "CommonAssets/Prefab/UI/PlayerLevelUpUI.xml", "PlayerLevelUpUI", "direct", "", "",
       [] { return &UITypeDefine::I().PlayerLevelUpUI; }},
      {"Vip", "CommonAssets/Prefab/UI/GameVipUI.xml", "GameVipUI", "direct", "", "",
       [] { return &UITypeDefine::I().GameVipUI; }},
      {"Rate", "CommonAssets/Prefab/UI/RateGameUI.xml", "RateGameUI", "direct", "", "",
       [] { return &UITypeDefine::I().GameRateUI; }},
      {"Loading", "CommonAssets/Prefab/UI/LoadingUI.xml", "LoadingUI", "loading"},
      {"DailyBonus", "CommonAssets/Prefab/UI/DailyBounsUI.xml", "DailyBounsUI", "direct", "", "",
       [] { return &UITypeDefine::I().DailyBounsUI; }},
      {"MoreGames", "CommonAssets/Prefab/UI/MoreGameUI.xml", "MoreGameUI", "direct", "", "",
       [] { return &UITypeDefine::I().MoreGameUI; }},
      {"Debug", "CommonAssets/Prefab/UI/DebugUI.xml", "DebugUI", "direct", "", "",
       [] { return &UITypeDefine::I().DebugUI; }},
      {"CropUpgrade", "BingoTemp/Prefab/UI/CropUpgradeUI.xml", "CropUpgradeUI", "direct", "", "",
       [] { return &VQPUI::I().CropUpgradeUI; }},
      {"GameRules", "BingoTemp/Prefab/UI/GameRulerUI.xml", "GameRulerUI", "direct", "", "",
       [] { return &VQPUI::I().GameRulerUI; }},
      {"NewRoom", "BingoTemp/Prefab/UI/NewThemeOpenUI.xml", "NewThemeOpenUI", "direct", "", "",
       [] { return &VQPUI::I().NewThemeOpenUI; }},
      {"QuestDone", "BingoTemp/Prefab/UI/QuestFinihTipUI.xml", "QuestFinihTipUI", "direct", "", "",
       [] { return &VQPUI::I().QuestFinihTipUI; }},
      {"RoundScreen", "BingoTemp/Prefab/GameMain/TallowmereGameMain.xml", "", "play"},
      {"RoundScreenHolyWood", "BingoTemp/Prefab/GameMain/HolyWoodGameMain.xml", "", "play"},
      {"RoundAssets", "BingoTemp/Prefab/GameMain/BingoSmallAssets.xml", "", "play"},
  };
  const fs::path cards = "BingoTemp/Prefab/GamePanel";
  std::set<std::string> rooms;
  for (const auto& entry : fs::directory_iterator(Folders::Shipped() / cards)) rooms.insert(entry.path().stem());
  for (const std::string& room : rooms)
    screens.push_back({"Cards" + room, (cards / (room + ".xml")).string(), "", "play"});
  return screens;
}

INSTANTIATE_TEST_SUITE_P(EachScreen, LayoutNodeSweep, testing::ValuesIn(EveryScreen()),
                         [](const testing::TestParamInfo<Screen>& info) { return info.param.name; });

}  // namespace
