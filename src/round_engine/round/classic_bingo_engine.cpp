/*
 * Sets up a classic round on top of BingoEngine and settles it at the end. The chosen level is
 * kept outside the engine and must be set before one is built, because the constructors look up
 * the room from it. Building an engine draws the call list into the shared CallNumberManager, and
 * the cards are then numbered against that list. Daubs and bingos are credited through AddNRR, and
 * Summary pays out the finished round.
 */
#include "round_engine/round/classic_bingo_engine.h"

#include "core/run_state.h"
#include "data/player/player_options.h"
#include "framework/messages/message_bus.h"
#include "round_engine/cards/bingo_numbers.h"
#include "round_engine/cards/classic_bingo_panel.h"
#include "round_engine/config/bet_rules.h"
#include "round_engine/config/levels.h"
#include "round_engine/payout/farm_record.h"
#include "round_engine/payout/gift_boxes.h"
#include "round_engine/payout/puzzle_detail.h"
#include "round_engine/payout/round_payout.h"
#include "round_engine/powers/vesper_quill_powers.h"
#include "round_engine/round/call_number_manager.h"
#include "round_engine/round/engine_hooks.h"

namespace {

// Lives in RunState, so the choice does not depend on an engine existing. Until a level is set,
// readers get a config with Level 1 and no puzzle.
struct ChosenLevel {
  ChosenLevel() { config.Level = 1; }

  GameLevelConfig config;
  std::shared_ptr<PuzzleDeatil> puzzle;
};

}  // namespace

const GameLevelConfig& ClassicBingoEngine::LevelConfig() { return RunState<ChosenLevel>().config; }
void ClassicBingoEngine::SetLevelConfig(GameLevelConfig level) { RunState<ChosenLevel>().config = std::move(level); }
std::shared_ptr<PuzzleDeatil> ClassicBingoEngine::PuzzleDeatil() { return RunState<ChosenLevel>().puzzle; }
bool ClassicBingoEngine::PuzzleTakesPieces() {
  const auto puzzle = PuzzleDeatil();
  return puzzle && !puzzle->IsFinish;
}

void ClassicBingoEngine::SetPuzzleDeatil(std::shared_ptr<::PuzzleDeatil> puzzle) {
  RunState<ChosenLevel>().puzzle = std::move(puzzle);
}

ClassicBingoEngine::ClassicBingoEngine(int engineId)
    : BingoEngine(engineId), room_(EngineHooks::I().findRoom(LevelConfig().SpecialName)) {
  PrepareNumbers();
  RewardCtrl = std::make_unique<BingoRewardCtrl>();
  PowersManager = std::make_unique<VesperQuillPowers>();
  PowersManager->OnStateUpdate.Add(Bind(this, &ClassicBingoEngine::OnPowerStateChange));
  PowersManager->OnChargeUpdate.Add(Bind(this, &ClassicBingoEngine::OnChargeUpdate));
  // Assigned directly, because SetIsAutoSelect would write the option straight back to the
  // player's data.
  isAutoSelect_ = PlayerGOD::r().IsAutoSelect;
}

// RewardCtrl and PowersManager are not set here, so code that also runs in the demo has to allow
// for that.
ClassicBingoEngine::ClassicBingoEngine(ForRulesDemo)
    : room_(EngineHooks::I().findRoom(LevelConfig().SpecialName)), isRuleEngine_(true) {
  PrepareNumbers();
}

// The draw also stops the caller and clears the called numbers, so building an engine ends
// whatever calling was under way.
void ClassicBingoEngine::PrepareNumbers() {
  CallNumberManager::I().RandomInitCallNumber(kFirstBall, kLastBall, kBallsPerRound, kBallsPerColumn);
  NumberCreater = std::make_unique<::PanelNumberCreater>();
}

std::vector<int> ClassicBingoEngine::GetWillCallNumbers() const { return CallNumberManager::I().WillCallNumbers(); }

std::unique_ptr<BingoPanel> ClassicBingoEngine::PanelCreater(int id) {
  return std::make_unique<ClassicBingoPanel>(*this, BingoShape(), id);
}

// The first request draws the targets for the whole round, so the saved schedule moves on once per
// round, by one slot for each card unless the level is protected. The draw takes its size from
// PanelDatas, so the cards must all be there by then: with 2 of 4 present, at() would throw for
// card 2.
int ClassicBingoEngine::GetPanelTargetBingoCount(int panelId) {
  if (panelTargetBingos_.empty()) panelTargetBingos_ = RewardCtrl->GetPanelBingos(*this);
  return panelTargetBingos_.at(panelId);
}

std::vector<CellNumber> ClassicBingoEngine::PanelNumberCreater(BingoPanel& panel) {
  return NumberCreater->CreatePanelNumbers(panel, GetWillCallNumbers(), /*isOnlySpecil=*/false);
}

// The counts are for the whole round, not per card. With 2 puzzle pieces and a gift box, four
// cells are dealt over all the cards, or fewer if free cells run out. A missing or finished puzzle
// gets no pieces.
BingoNodes ClassicBingoEngine::DoStartCreateFreeItems() {
  std::vector<ToolsItem> items{{ItemType::CoinTool, 1}};
  const int pieces = VQPCD::GetPuzzleCount(PerCardBet(), PanelCount());
  if (PuzzleTakesPieces() && pieces > 0) items.push_back({ItemType::Puzzle, pieces});
  if (const auto box = GiftBoxes::Offered(PerCardBet())) items.push_back({*box, 1});
  return RandomCrateToolItem(items);
}

void ClassicBingoEngine::SetIsAutoSelect(bool isAutoSelect) {
  BingoEngine::SetIsAutoSelect(isAutoSelect);
  PlayerGOD::w().IsAutoSelect = isAutoSelect;
}

void ClassicBingoEngine::DoNodeSelectRewards(NodeSelectResult& result) {
  const ToolsItem& item = result.Node->NodeType();
  // The variant is tested as well, so a gift box is credited whatever ItemType() returns for it.
  if (item.ItemType() != ItemType::None || std::holds_alternative<GiftBoxType>(item.Type)) AddNRR(item.Type, 1);
  AddNRR(ItemType::MarkNumber, 1);
}

// Closes a card as soon as it has a bingo. The state changes before the base class runs, so the
// base sees the card as won.
void ClassicBingoEngine::NodeSelectOtherSpecilOpration(NodeSelectResult& result) {
  if (!result.Panel->BingoInfos.empty()) {
    result.Panel->UpdatePanelState(PanelSate::BingoRight);
    result.BingoEffectAutoHidden = false;
  }
  BingoEngine::NodeSelectOtherSpecilOpration(result);
}

// The list is made before the states change, so the cards that win here are still in the result.
BingoPanels ClassicBingoEngine::UseRoket() {
  BingoPanels panels = FindPanels([](const BingoPanel& panel) { return panel.PanelSate() != PanelSate::BingoRight; });
  if (VQPCD::IsSpecial(LevelConfig())) {
    for (BingoPanel* panel : panels) {
      panel->AddBingoInfo(BingoType::SpecilBingo);
      panel->UpdatePanelState(PanelSate::BingoRight);
    }
  }
  return panels;
}

void ClassicBingoEngine::DoGameOver(GameOverKind overType) {
  BingoEngine::DoGameOver(overType);
  // Bingos are credited here in one go from what each card holds at the end, while items and daubs
  // are credited as they happen.
  for (const BingoPanel* panel : PanelDatas()) AddNRR(ItemType::Bingo, static_cast<int>(panel->BingoInfos.size()));
}

// Plays the round to its end in one call. It walks the call list directly, without the caller, so
// no CallNumber messages go out and the called numbers stay as they were. The order is still that
// of a real round: one number on all cards, then the next.
void ClassicBingoEngine::DoTest() {
  for (BingoPanel* panel : PanelDatas()) {
    panel->UpdatePanelState(PanelSate::Operation);
    if (BingoNode* centre = panel->CenterNode()) DoSelectNode(*panel, *centre, DaubKind::Nst_StartFree);
    if (auto* card = dynamic_cast<ClassicBingoPanel*>(panel)) RunHook(room_.testStart, *card);
  }
  for (const int number : GetWillCallNumbers()) {
    for (BingoPanel* panel : PanelDatas()) {
      BingoNode* node = panel->NumberToNode(number);
      // The node is null when the card does not have the number.
      if (node && DoSelectNode(*panel, *node, DaubKind::Nst_Auto)->IsGameFail) {
        panel->UpdatePanelState(PanelSate::BingoError);
      }
    }
  }
}

void ClassicBingoEngine::Summary() {
  // The records double as the mark that the round was paid, so clearing them would let a second
  // call pay again.
  if (summaryInfos_.empty()) RoundPayout(*this, summaryInfos_).Run();
}

void ClassicBingoEngine::DoSummaryFarm() { BGCD::w().CollectRound(*this); }
