/*
 * Plays a demonstration round of the current level beside the text of its rules, and starts it
 * over whenever it ends. StartInit builds a new engine and panel for each run, and OnRuleFinish
 * clears the cards away and schedules the next StartInit. The text is set only once, in OnStart.
 * The level's contents also outlive the single run, and are told of the start and end of each.
 */
#include "round_screen/rules/rules_demo.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

#include "data/tables/table_data_manager.h"
#include "framework/scheduling/scheduler.h"
#include "framework/screens/ui_manager.h"
#include "round_engine/config/levels.h"
#include "round_engine/round/engine_factory.h"
#include "round_screen/cards/card_view.h"
#include "round_screen/round/item_flights.h"
#include "ui/assets/bingo_assets.h"

namespace {

constexpr float kStartItemsSeconds = 1;
constexpr int kFramesBetweenRuns = 5;
/// A room whose card is too large for the page, and the scale at which it fits.
constexpr std::string_view kOversizedRoom = "Marrowfen";
constexpr float kOversizedRoomScale = 0.4f;

const GameLevelConfig& Level() { return ClassicBingoEngine::LevelConfig(); }

std::string UpperCase(std::string text) {
  // The parameter is unsigned because std::toupper is undefined for negative values, which a plain
  // char can hold for bytes beyond ASCII.
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

}  // namespace

void VesperQuillGameRuleUICtrl_Base::FindObjs() {
  panelContaner_ = Require("PanelContaner");
  TempContaner = Require("TempContaner");
  rulerTitle_ = Require<Text>("RulerTextTip/RulerTitle");
  rulerText_ = Require<Text>("RulerTextTip/RulerText");
}

void VesperQuillRuleUICtrl::OnAwake() {
  VesperQuillGameRuleUICtrl_Base::OnAwake();
  if (Level().SpecialName == kOversizedRoom) {
    // Cards and flying items have different parents, so both need the same scale for the items to
    // match the cards.
    panelContaner_->SetScale(kOversizedRoomScale);
    TempContaner->SetScale(kOversizedRoomScale);
  }
  gameContents_.emplace(Level());
}

void VesperQuillRuleUICtrl::OnStart() {
  VesperQuillGameRuleUICtrl_Base::OnStart();
  ShowRule();
  gameContents_->Start();
}

void VesperQuillRuleUICtrl::OnDestroy() {
  VesperQuillGameRuleUICtrl_Base::OnDestroy();
  gameContents_->OnDestroy();
}

void VesperQuillRuleUICtrl::ShowRule() {
  const auto* config = TableDataMannager::I().FindRow<GameRuleConfig>(
      VQPCD::BingoConfigs, [](const GameRuleConfig& row) { return row.GameType == Level().SpecialName; });
  // A level without a row keeps the texts of the layout, and its demonstration still plays.
  if (!config) return;
  rulerTitle_->SetText(UpperCase(Level().Name));
  rulerText_->SetText(config->Descript);
}

void VesperQuillRuleUICtrl::StartInit() {
  Engine = CreateRuleEngine();
  panelPrefab_ = Engine ? VQPCD::LoadPanel(Level().PanelPath, panelContaner_) : nullptr;
  // A missing engine also leaves the panel empty, so this one test covers both failures. The
  // screen is then switched off before the base can start a run.
  if (!panelPrefab_) return SetEnabled(false);
  panelPrefab_->SetLocalPosition({});
  BingoGameRuleBase::StartInit();
  // The engine is passed in at every run, since the one from the run before has been replaced
  // above.
  gameContents_->StartGame(*Engine);
  SchudleManger::I().NextFrame(Bind(&UIManager::I(), &UIManager::UpdateRenderIndexs));
}

void VesperQuillRuleUICtrl::CreateStartFreeItems() {
  ItemFlights::ShowFreeItemCreateAni(VQREngine()->DoStartCreateFreeItems(), TempContaner);
  DaubFreeCenters();
  // Holds the queue for a second, so that the free items can be seen before the run goes on.
  SchudleManger::I().Schudle(taskQuence_.Next(), kStartItemsSeconds, this);
}

void VesperQuillRuleUICtrl::OnRuleFinish() {
  // A run can be ended twice, by its card and by the time limit, but must start over only once.
  if (PanelCtrls.empty()) return;
  BingoGameRuleBase::OnRuleFinish();
  // The list is emptied before the cards are destroyed, and that is what the check at the top
  // finds on a second call. The base's step comes earlier, while the cards still exist.
  for (const Handle<BingoPanelBaseCtrl>& view : std::exchange(PanelCtrls, {})) view->Owner()->Destroy();
  // The next run waits five frames, which keeps its new cards apart from the ones just destroyed.
  SchudleManger::I().NextFrame(kFramesBetweenRuns, Bind(this, &VesperQuillRuleUICtrl::StartInit));
  gameContents_->GameOver(GameOverKind::GO_Player);
}
