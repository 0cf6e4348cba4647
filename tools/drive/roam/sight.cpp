/*
 * Reads the running game's scene, screen stack, round and player records, and answers questions
 * about them without changing anything. What can be pressed is found by hit-testing the centre of
 * a node, and the questions about the map and a covered round build on that same test. The answers
 * hold only for the moment of the call, so they have to be asked for again after each act. Without
 * a round on screen, those about the round come back empty or false.
 */
#include "drive/roam/sight.h"

#include <algorithm>
#include <set>

#include "data/player/player_game_data.h"
#include "defs/screens.h"
#include "drive/node_report.h"
#include "framework/screens/ui_manager.h"
#include "platform/render/screen.h"
#include "platform/scene/scene.h"
#include "platform/ui/controls/control.h"
#include "platform/ui/graphics/camera.h"
#include "round_engine/round/call_number_manager.h"
#include "round_engine/round/classic_bingo_engine.h"
#include "round_screen/cards/card_view.h"
#include "round_screen/round/round_screen.h"

namespace Sight {
namespace {

/// The node's centre, provided that a press there would land within `receiver`.
std::optional<Target> Aim(const Node& node, const Node& receiver) {
  // Only the centre is tried: a button whose centre is covered is no target, even if its rim is
  // free.
  const Vec2 point = MainView::WorldToPixels().Apply(node.WorldRect().Center());
  if (!Rect{{}, Screen::Size().ToVec2()}.Contains(point)) return std::nullopt;
  const Handle<Node> hit = NodeAt(point);
  if (!hit || !hit->IsWithin(receiver)) return std::nullopt;
  // The hit test takes the point as the camera gives it, while a Target counts from the top left,
  // so the flip has to come last.
  return Target{node.Path(), FlipY(point)};
}

bool TakesPress(const Node& node) {
  const auto* handler = node.GetRaw<PressHandler>();
  // A null handler casts to null, and the return below tests it before use. A handler that is no
  // Control has no interactable state to ask for.
  const auto* control = dynamic_cast<const Control*>(handler);
  return handler && handler->TakesPress() && (!control || control->IsInteractable());
}

/// Of those that fill the window and lead to one another.
/// Whether the round's settings button would take a press, which nothing lies over.
bool IsMenuInReach() {
  return std::ranges::any_of(Targets(), [](const Target& target) { return target.path.ends_with("/Menu"); });
}

/// The screens that the stack lists under the round, which the player cannot see, but for those that keep their
/// own sorting orders.
std::vector<std::string> ScreensUnderRound() {
  std::vector<std::string> names;
  const auto round = VesperQuillContentCtrl::Me();
  if (!round) return names;
  for (const UIManager::OpenScreen& screen : UIManager::I().OpenScreens()) {
    // The list is read up to the round's own entry, so whatever comes after it, such as a popup
    // over the round, is not counted.
    if (screen.instance == round->Owner()) break;
    if (screen.asset.NeedUpdateRenderIndex) names.push_back(screen.asset.assetName);
  }
  return names;
}

std::vector<std::string> MainScreens() {
  const std::set names{UITypeDefine::I().LevelMapUI.assetName, VQPUI::I().BetSelectUI.assetName,
                       UITypeDefine::I().GameMain.assetName, VQPUI::I().SummaryUI.assetName};
  std::vector<std::string> screens = Screens();
  // Copies are kept: a main screen that is open twice appears twice here.
  std::erase_if(screens, [&](const std::string& name) { return !names.contains(name); });
  return screens;
}

}  // namespace

std::vector<Target> Targets() {
  std::vector<Target> targets;
  for (const Node* node : Scene::World().Tree(Search::ActiveOnly)) {
    if (!TakesPress(*node)) continue;
    // The node is its own receiver, so a button under a popup is left out, as the press would land
    // on the popup.
    if (const auto target = Aim(*node, *node)) targets.push_back(*target);
  }
  return targets;
}

std::vector<Target> CalledCells() {
  std::vector<Target> targets;
  const auto round = VesperQuillContentCtrl::Me();
  if (!round) return targets;
  for (const auto& view : round->PanelCtrls) {
    // The card's data may be null, so that is tested before it is dereferenced.
    if (!view->PanelData() || !BingoPanel::CanOpration(*view->PanelData())) continue;
    for (const BingoGridNode* cell : view->Grid()->AllNodes()) {
      if (cell->NodeData->IsSelect() || !CallNumberManager::I().IsCalled(cell->NodeData->Number)) continue;
      // The receiver is the whole card and not the cell, so a cell counts as long as the press
      // lands on something within its card.
      if (const auto target = Aim(*cell->NodeObj, view->OwnerNode())) targets.push_back(*target);
    }
  }
  return targets;
}

std::vector<std::string> Screens() {
  std::vector<std::string> names;
  if (const Handle<Node> root = UIManager::UIRoot()) {
    for (const auto& screen : root->ChildNodes()) {
      // One name for each active child, without merging equal ones, since Contradiction finds
      // double screens by them.
      if (screen->IsActive()) names.push_back(screen->Name());
    }
  }
  return names;
}

std::optional<int> RoundLevel() {
  // The level config is read only while a round exists.
  return VesperQuillContentCtrl::Me() ? std::optional(ClassicBingoEngine::LevelConfig().Level) : std::nullopt;
}

bool RoundHasBingo() {
  const auto round = VesperQuillContentCtrl::Me();
  return round &&
         std::ranges::any_of(round->Engine->PanelDatas(), [](const auto* card) { return !card->BingoInfos.empty(); });
}

bool IsRoundPaused() {
  const auto round = VesperQuillContentCtrl::Me();
  return round && round->Engine->GameState() == BingoGameState::Stop;
}

std::optional<std::size_t> CallsOfFreeRound() {
  const auto round = VesperQuillContentCtrl::Me();
  // The tree walk behind IsMenuInReach comes last, after the cheaper tests. A round with no calls
  // yet answers 0, which is not the same as no answer.
  if (!round || IsRoundPaused() || !IsMenuInReach()) return std::nullopt;
  return round->Engine->CalledNumbers().size();
}

std::optional<std::size_t> CallsOfHiddenRound() {
  const auto round = VesperQuillContentCtrl::Me();
  // The menu test is the reverse of that in CallsOfFreeRound, so at one moment at most one of the
  // two gives a number.
  if (!round || round->IsGuidedRound() || IsMenuInReach()) return std::nullopt;
  if (round->Engine->GameState() != BingoGameState::PlayIng) return std::nullopt;
  return round->Engine->CalledNumbers().size();
}

Progress PlayerProgress() {
  const PlayerGD& player = PlayerGD::r();
  // The order must match the fields of Progress. Coins, gems and cards share a type there, so a
  // swap would go unnoticed by the compiler.
  return {player.CoinCount, player.DiamonCount, player.TotalCardPlay, player.PlayerLevel};
}

bool IsAtMap() {
  const auto isTile = [](const Target& target) { return target.path.find("/LevelPage/Level") != std::string::npos; };
  return MainScreens() == std::vector{UITypeDefine::I().LevelMapUI.assetName} && std::ranges::any_of(Targets(), isTile);
}

std::string Contradiction() {
  std::vector<std::string> screens = Screens();
  // adjacent_find sees only neighbours: A, B, A has to become A, A, B first.
  std::ranges::sort(screens);
  if (const auto twin = std::ranges::adjacent_find(screens); twin != screens.end()) return *twin + " is open twice";
  // Comes after the search for twins, so that a map open twice is reported as such and not as two
  // main screens.
  if (const auto main = MainScreens(); main.size() > 1) return main[0] + " and " + main[1] + " are both open";
  if (const auto under = ScreensUnderRound(); !under.empty()) return under.front() + " is open under the round";

  const PlayerGD& player = PlayerGD::r();
  const bool owesPowers = std::ranges::any_of(player.PowerData, [](const auto& stock) { return stock.Count < 0; });
  if (player.CoinCount < 0 || player.DiamonCount < 0 || owesPowers) return "The player owns less than nothing";
  return {};
}

}  // namespace Sight
