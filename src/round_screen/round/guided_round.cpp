// The first round of an account is a lesson: a look at the settings, then four called numbers that the player daubs
// through the guide's button, which complete the first card's middle column.
#include <array>
#include <vector>

#include "framework/screens/ui_manager.h"
#include "round_engine/round/call_number_manager.h"
#include "round_screen/cards/card_view.h"
#include "round_screen/play_hooks.h"
#include "round_screen/round/round_screen.h"
#include "round_screen/toolbar/tool_layer.h"
#include "ui/dialogs/settings_dialog.h"

namespace {

// The tutorial's steps, in the order in which they come.
constexpr int kWelcomeStep = 15;
constexpr int kSettingsStep = 14;
constexpr int kDaubStep = 4;
/// The daub step ends once for each guide cell, under this number and those after it.
constexpr int kFirstDaub = 100;
constexpr int kLastStep = 7;

/// Places in the card's list of cells: the middle column, less the free centre.
constexpr std::array kGuideCells{2, 7, 17, 22};

constexpr float kSettingsOpenSeconds = 0.5f;
constexpr float kAfterCallSeconds = 1;
constexpr float kAfterDaubSeconds = 2;

}  // namespace

bool VesperQuillContentCtrl::NeedTouriGuide() {
  return TouristGuideManager::GetTouristGuideState(kWelcomeStep) == TouristGuideCode::UnFinishTorist;
}

void VesperQuillContentCtrl::StartGuidedRound() {
  isGuided_ = true;
  Engine->UpdateGameState(BingoGameState::PlayIng);
  Engine->DoGameStart();
  // The lesson calls only the numbers of its cells, and the count of balls left says so from the start.
  std::vector<int> numbers;
  for (const int place : kGuideCells) numbers.push_back(Engine->PanelDatas().front()->AllNodes().at(place)->Number);
  CallNumberManager::I().ResetNumbers(numbers);
  OpenGuideStep(kWelcomeStep);
  taskQuence_.ExeTask();
  gameContents_->StartGame(*Engine);
}

void VesperQuillContentCtrl::OpenGuideStep(int index) { TouristGuideManager::ToristGuide(index, this); }

void VesperQuillContentCtrl::StartGuide(int index, TouristGuideUICtrl& ui) {
  guideSteps_.emplace_back(ui);
  Engine->SetIsAutoSelect(false);
  VesperQuillToolUICtrl::I()->StartGuide();
  if (index == kDaubStep) BeginDaubLesson();
}

void VesperQuillContentCtrl::EndGuide(int index, TouristGuideUICtrl& /*ui*/) {
  if (index == kWelcomeStep) {
    GameSetUICtrl::ShowAboveGuide();
    AfterPlaying(kSettingsOpenSeconds, [this] { OpenGuideStep(kSettingsStep); });
  } else if (index == kSettingsStep) {
    GameSetUICtrl::AniClose();
    OpenGuideStep(kDaubStep);
  } else if (index >= kFirstDaub && index < kFirstDaub + std::ssize(toristNodes_)) {
    DaubGuideCell(index - kFirstDaub);
  } else if (index == kLastStep) {
    DoGameOver(GameOverKind::GO_NoPanel);
  }
}

void VesperQuillContentCtrl::BeginDaubLesson() {
  for (const auto& view : PanelCtrls) view->PlayerCanSelectNode = false;

  toristNodes_.clear();
  for (const int place : kGuideCells) {
    toristNodes_.push_back(BingoPCF::ToGridNode(*Engine->PanelDatas().front()->AllNodes().at(place)));
  }
  CallNumberManager::I().DoCallNumber();
  AfterPlaying(kAfterCallSeconds, [this] { PlayHooks::I().showArrowAndButton(*toristNodes_.front()); });
}

void VesperQuillContentCtrl::DaubGuideCell(std::size_t index) {
  PanelCtrls.front()->SelectNode(toristNodes_[index], DaubKind::Nst_Guide);
  if (index + 1 == toristNodes_.size()) {
    AfterPlaying(kAfterDaubSeconds, [this] {
      CancelCallNumberFinishWait();
      OpenGuideStep(kLastStep);
    });
    return;
  }
  AfterPlaying(kAfterDaubSeconds, [] { CallNumberManager::I().DoCallNumber(); });
  AfterPlaying(kAfterDaubSeconds + kAfterCallSeconds,
               [next = toristNodes_[index + 1]] { PlayHooks::I().contiuneTouristGuide(*next); });
}

void VesperQuillContentCtrl::CloseGuideSteps() {
  for (const Handle<TouristGuideUICtrl>& step : guideSteps_) {
    if (step) UIManager::I().Close(step->myToutistUIAsset, /*isDestroy=*/true);
  }
}
