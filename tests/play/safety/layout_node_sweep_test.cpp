// Every screen that the map opens by a tap, with each node of its layout renamed in turn, so that what looks for it
// finds nothing. A screen whose code needs the node is refused as it loads: it does not open, the player hears one
// message and stays on the map, which still answers. One that can do without it opens and closes again with nothing
// thrown. BINGO_NODES=all renames every node of every screen; without it, a spread of them.
#include <regex>

#include <gmock/gmock.h>

#include "data/files/file_helper.h"
#include "platform/device/folders.h"
#include "play/lobby/lobby_test.h"

namespace {

constexpr char kScreenText[] =
    "This could not be shown, as some of the game's files are damaged. Nothing of yours is lost. Reinstalling the game "
    "mends it.";
/// Without BINGO_NODES=all, every so many nodes of a layout are renamed, from its second, and the known one.
constexpr std::size_t kSampleStride = 7;
/// How long a screen may take to offer its way out, such as a summary that plays its rewards back.
constexpr double kLeaveSeconds = 60;

struct Screen {
  const char* name;
  /// Among the shipped files.
  std::string layout;
  /// The name of its root, by which it is found.
  std::string root;
  /// What the player does on the map to open it: taps the node at this path, or presses the back key ("back"), or
  /// plays a round to its end ("round").
  std::string opener;
  /// A node renamed in the sample too, as one that has been found missing.
  std::string known = "";
  /// The button that leaves the screen, where the back key does not.
  std::string leave = "";
};

void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.name; }

/// Where each node of the layout is named: the offsets of the names' first letters. The root, by which the screen is
/// found, and the pieces and clips that the layout defines for itself are left out: those are no nodes.
std::vector<std::size_t> NodeNames(const std::string& layout) {
  std::vector<std::size_t> names;
  const std::regex named(R"(<(\w+)\s[^>]*?\bname=")");
  for (auto match = std::sregex_iterator(layout.begin(), layout.end(), named); match != std::sregex_iterator();
       ++match) {
    if ((*match)[1] != "piece" && (*match)[1] != "clip")
      names.push_back(static_cast<std::size_t>(match->position() + match->length()));
  }
  if (!names.empty()) names.erase(names.begin());
  return names;
}

std::string NameAt(const std::string& layout, std::size_t at) { return layout.substr(at, layout.find('"', at) - at); }

class LayoutNodeSweep : public LobbyTest, public testing::WithParamInterface<Screen> {
 protected:
  /// How a screen with one node renamed met the player.
  struct Visit {
    bool isOpened = false;
    std::vector<std::string> messages;
    std::vector<std::string> errors;
    bool isOnMap = false;
  };

  Visit Open(const std::string& layout) {
    const Screen& screen = GetParam();
    const std::filesystem::path shipped = DamageShipped(screen.layout, layout);
    // A new player each time, who has not yet seen the rules that a first bet shows.
    for (const auto& entry : std::filesystem::directory_iterator(DataFolder()))
      std::filesystem::remove_all(entry.path());
    StartAtMap({.shipped = shipped});
    // Whatever is logged is looked at below.
    Game().Allow("");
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
    } else {
      Game().Tap(screen.opener);
    }
    Game().Step(kSettleSeconds);
    visit.isOpened = Game().Has(screen.root);
    while (Game().Has("ErrorTip")) {
      visit.messages.push_back(Game().Text("ErrorTip/Content/TipInfo"));
      Dismiss("ErrorTip", "OK");
    }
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
    for (const LogEntry& entry : Game().TakeLog()) {
      if (entry.kind != LogKind::Info) visit.errors.push_back(entry.text);
    }
    visit.isOnMap = isBack() && !Game().Has("ErrorTip") && !Game().HasQuit();
    return visit;
  }
};

TEST_P(LayoutNodeSweep, ALayoutWithoutANodeThatTheScreenNeedsIsRefusedOnceAndLeavesTheMap) {
  const Screen& screen = GetParam();
  const std::string shipped = FileHelper::ReadAllBytes(Folders::Shipped() / screen.layout);
  const Visit whole = Open(shipped);
  ASSERT_TRUE(whole.isOpened);
  ASSERT_THAT(whole.errors, testing::IsEmpty());

  const char* const wanted = std::getenv("BINGO_NODES");
  const bool isFull = wanted && std::string_view(wanted) == "all";
  const std::vector<std::size_t> names = NodeNames(shipped);
  int tried = 0, refused = 0;
  for (std::size_t index = 0; index < names.size(); ++index) {
    const std::string name = NameAt(shipped, names[index]);
    if (!isFull && index % kSampleStride != 0 && name != screen.known) continue;
    SCOPED_TRACE(screen.layout + ": node " + name + ", the " + std::to_string(index + 2) + "th named");
    // In front, so that a name made of a piece's parameters, such as "Pack$place", still reads them.
    std::string renamed = shipped;
    renamed.insert(names[index], "Gone");
    const Visit visit = Open(renamed);
    ++tried;
    EXPECT_TRUE(visit.isOnMap) << "the player can go on from the map";
    if (visit.isOpened) {
      EXPECT_THAT(visit.messages, testing::IsEmpty());
      EXPECT_THAT(visit.errors, testing::IsEmpty()) << "a screen that opens works without the node";
    } else {
      ++refused;
      EXPECT_THAT(visit.messages, testing::ElementsAre(kScreenText)) << "one true message";
      // A name made of a piece's parameters is logged as what they made of it.
      EXPECT_THAT(visit.errors, testing::Contains(testing::HasSubstr(name.substr(0, name.find('$')))))
          << "the log names the node";
    }
  }
  std::cout << screen.name << ": " << tried << " of " << names.size() << " nodes renamed, " << refused
            << " of them refused\n";
}

INSTANTIATE_TEST_SUITE_P(
    EachScreen, LayoutNodeSweep,
    testing::Values(
        Screen{"Store", "CommonAssets/Prefab/UI/GameChargeUI.xml", "GameChargeUI", "TopBar/Coin", "GoodsList"},
        Screen{"Quests", "BingoTemp/Prefab/UI/QuestUI.xml", "QuestUI", "Bottom/Quest"},
        Screen{"Ranks", "BingoTemp/Prefab/UI/RankUI.xml", "RankUI", "Bottom/Activities"},
        Screen{"Profile", "BingoTemp/Prefab/UI/ProfileUI.xml", "ProfileUI", "TopBar/Profile"},
        Screen{"FreeGems", "CommonAssets/Prefab/UI/AdEarnUI.xml", "AdEarnUI", "Bottom/AdEarn"},
        Screen{"Settings", "CommonAssets/Prefab/UI/GameSetUI.xml", "GameSetUI", "TopBar/**/Set"},
        Screen{"Bet", "BingoTemp/Prefab/UI/BetSelectUI.xml", "BetSelectUI", "Level1"},
        Screen{"Rules", "BingoTemp/Prefab/UI/BingoRuler.xml", "BingoRuler", "Level1"},
        Screen{"Quit", "CommonAssets/Prefab/UI/QuitUI.xml", "QuitUI", "back"},
        Screen{"Summary", "BingoTemp/Prefab/UI/SummaryUI.xml", "SummaryUI", "round", "", "SummaryUI/TopBar/Back"}),
    [](const testing::TestParamInfo<Screen>& info) { return std::string(info.param.name); });

}  // namespace
