/*
 * Runs the screen where the player picks a number of cards and a bet per card before a round.
 * OnStart restores the earlier choices and draws from them; one frame later StartNextFrame handles
 * new unlocks, the rules and the gift. Choosing a tile or stepping the bet changes
 * nowSelectCardCount_ or nowPerCardBetCount_ and then redraws what depends on it. Play Now and
 * Close both raise isLeaving_, which keeps a second exit from starting, and do their work behind a
 * transition. The fee is deducted after the round has opened.
 */
#include "lobby/bet/bet_screen.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/helpers/saturated.h"
#include "core/run_state.h"
#include "data/player/pdm.h"
#include "data/player/player_game_data.h"
#include "data/player/player_options.h"
#include "data/player/sample_data_key.h"
#include "defs/screens.h"
#include "framework/animation/clip_helpers.h"
#include "framework/messages/message_bus.h"
#include "framework/nodes/screen_flags.h"
#include "framework/scheduling/scheduler.h"
#include "framework/screens/ui_manager.h"
#include "lobby/map/start_tasks.h"
#include "lobby/store/store_window.h"
#include "lobby/tutorial/step_numbers.h"
#include "platform/animation/animation.h"
#include "platform/animation/tweens.h"
#include "round_engine/config/bet_rules.h"
#include "round_engine/config/level_records.h"
#include "round_engine/config/round_options.h"
#include "round_engine/payout/farm_record.h"
#include "round_engine/payout/gift_boxes.h"
#include "round_engine/payout/puzzle_detail.h"
#include "round_engine/round/classic_bingo_engine.h"
#include "services/ads/ads_manager.h"
#include "services/player/game_manager.h"
#include "ui/assets/bingo_assets.h"
#include "ui/assets/level_screens.h"
#include "ui/overlay/tip_manager.h"
#include "ui/sound/bingo_sounds.h"

namespace {

// By tile: its number of cards, and the player level that unlocks it.
constexpr std::array indexToCardCount{1, 2, 4, 6};
constexpr std::array cardUnlockLevels{1, 1, 1, 6};
static_assert(std::ranges::equal(indexToCardCount, Reachable::kCardCounts.values),
              "a saved count of cards is held to the counts that the tiles offer");
constexpr Color LockCardColor = kGray;
constexpr auto& perCardBetValues = BingoEngine::PerCardBetValues;

/// A player who has never bet is offered a gem a card for each this many that they own.
constexpr int kGemsPerSuggestedBet = 15;
/// The visits of all levels are counted under this one.
constexpr int kVisitCounterLevel = 1;
constexpr float kPulseStepSeconds = 0.1f;
constexpr float kBeckonEverySeconds = 5;
constexpr float kUnlockSeconds = 0.5f;

struct BetState {
  bool isInitDefaultBet = false;
};

int StartingBet() {
  PlayerGOD& options = PlayerGOD::r();
  // While the player has not changed the bet, the first call replaces the saved bet with the
  // second value of the list. The order of the test matters: the flag in RunState is not used up
  // for a player who has changed it.
  if (!options.PlayerIsChangeBet && !std::exchange(RunState<BetState>().isInitDefaultBet, true)) {
    options.LastBetCount = perCardBetValues[1];
  }
  // -1 stands for no saved bet. A saved one is held between the first and last values of the list.
  if (options.LastBetCount != -1) {
    return std::clamp(options.LastBetCount, perCardBetValues.front(), perCardBetValues.back());
  }
  const std::int64_t suggested = PlayerGD::r().DiamonCount / kGemsPerSuggestedBet;
  // Picks the listed bet closest to the suggestion: 150 gems suggest 10 a card. On a tie the
  // earlier value in the list wins.
  return std::ranges::min(perCardBetValues, {}, [suggested](int bet) { return std::abs(bet - suggested); });
}

/// The count of cards that the player last chose, while it is one of the tiles and unlocked.
int StartingCardCount() {
  const int count = PlayerGOD::r().LastPlayCardCount;
  const bool isOffered = std::ranges::find(indexToCardCount, count) != indexToCardCount.end();
  // A saved 6 falls back while six cards are still locked, and so does a number that no tile
  // offers.
  return isOffered && BingoPCF::CardCountIsUnlock(count) ? count : static_cast<int>(Reachable::kCardCounts.fallback);
}

int CountVisit() {
  LoadLevelRecords<int>(SampleDataKey::InitToLevelTimes);
  return PDM::UpdateLevelData<int>(SampleDataKey::InitToLevelTimes, kVisitCounterLevel,
                                   [](int n) { return Saturated::Sum(n, 1); });
}

void Pulse(const Handle<Text>& text) {
  const Handle<Node> node = text->Owner();
  // Stops a pulse that is still running, so that quick taps do not leave two sequences scaling the
  // same node. The new one ends at scale 1, whatever scale the old one stopped at.
  Tweens::KillAllOf(node);
  TweenSequence pulse = Tweens::Sequence(node);
  for (const float scale : {0.9f, 1.1f, 1.f}) pulse.Append(Tweens::Scale(node, scale, kPulseStepSeconds));
}

}  // namespace

BetSelectUICtrl_Base::CardItem_IC::CardItem_IC(const Handle<Node>& tile)
    : self(tile),
      select(tile->Require("Select")),
      cost(tile->Require("Cost")),
      costValue(tile->Require<Text>("Cost/CostValue")),
      unLock(tile->Require("UnLock")),
      unLockValue(tile->Require<Text>("UnLock/UnLockValue")) {}

BetSelectUICtrl_Base::IconValue_IC::IconValue_IC(const Handle<Node>& group)
    : self(group), icon(group->Require<Image>("Icon")), value(group->Require<Text>("Value")) {}

void BetSelectUICtrl_Base::FindObjs() {
  background_ = Require<Image>("Background");
  const Handle<Node> panel = Require("Content/BetPanel");
  levelName_ = panel->Require<Image>("LevelNameBg/LevelName");
  // Tiles are matched to indexToCardCount and cardUnlockLevels by position, so the children of
  // CardList must stand in the order 1, 2, 4, 6 cards.
  for (const Handle<Node>& tile : panel->Require("CardList")->Children()) cardItems_.emplace_back(tile);
  totalBetCount_ = panel->Require<Text>("BetPart/TotalBet/TotalBetCount");
  cardBet_ = IconValue_IC(panel->Require("BetPart/PerCardBet/CardBet"));
  giftReward_ = IconValue_IC(panel->Require("BetPart/PerCardBet/OtherParts/GiftReward"));
  puzzleReward_ = IconValue_IC(panel->Require("BetPart/PerCardBet/OtherParts/PuzzleReward"));
}

void BetSelectUICtrl_Base::InitUIEvent() {
  betAdd_ = OnClick("Content/BetPanel/BetPart/PerCardBet/BetAdd", &BetSelectUICtrl_Base::OnBetAddClick);
  betReduce_ = OnClick("Content/BetPanel/BetPart/PerCardBet/BetReduce", &BetSelectUICtrl_Base::OnBetReduceClick);
  playNow_ = OnClick("Content/BetPanel/PlayNow", &BetSelectUICtrl_Base::OnPlayNowClick);
  OnClick("Content/BetPanel/RulerButton", &BetSelectUICtrl_Base::OnRulerButtonClick);
  OnClick("Content/Close", &BetSelectUICtrl_Base::OnCloseClick);
}

void BetSelectUICtrl::OnStart() {
  // Both choices are settled before anything is drawn, because the selection mark, the totals and
  // the tile costs are computed from them.
  nowSelectCardCount_ = StartingCardCount();
  nowPerCardBetCount_ = StartingBet();
  BingoEngine::SetPerCardBet(nowPerCardBetCount_);
  cropCollectType_ = BGCD::r().GetNowCollectItem();

  ShowLevel();
  InitCardItems();
  UpdateBetUI();
  UpdateCardCost(/*isAnimated=*/false);
  SchudleManger::I().NextFrame(Bind(this, &BetSelectUICtrl::StartNextFrame));
}

void BetSelectUICtrl::ShowLevel() {
  const int level = ClassicBingoEngine::LevelConfig().Level;
  background_->SetSprite(VQPCD::LoadBackground(std::to_string(level)));
  levelName_->SetSprite(VQPCD::LoadLevelName(level));
  levelName_->SetNativeSize();
  const auto puzzle = ClassicBingoEngine::PuzzleDeatil();
  // The puzzle reward is hidden when the level has no puzzle or its puzzle is finished.
  puzzleReward_.self->SetActive(puzzle && !puzzle->IsFinish);
}

void BetSelectUICtrl::InitCardItems() {
  for (std::size_t i = 0; i < cardItems_.size(); ++i) {
    const CardItem_IC& tile = cardItems_[i];
    // at() throws std::out_of_range when the layout has more tiles than there are card counts. The
    // later loops over the tiles index without that check and rely on this one having run first.
    const int count = indexToCardCount.at(i);
    const bool isUnlocked = BingoPCF::CardCountIsUnlock(count);
    tile.self->Require<Image>()->SetColor(isUnlocked ? kWhite : LockCardColor);
    tile.unLock->SetActive(!isUnlocked);
    tile.unLockValue->SetText("Unlock Lv" + std::to_string(cardUnlockLevels[i]));
    OnClick(tile.self->Require<Button>(), [this, count] { OnSelectCardCount(count); });
  }
  UpdateSelectMark();
}

void BetSelectUICtrl::UpdateSelectMark() {
  for (std::size_t i = 0; i < cardItems_.size(); ++i) {
    cardItems_[i].select->SetActive(indexToCardCount[i] == nowSelectCardCount_);
  }
}

void BetSelectUICtrl::UpdateBetUI() {
  // Each button is disabled at its end of the list, so the bet cannot be stepped past the first or
  // last value from here.
  betAdd_->SetInteractable(nowPerCardBetCount_ < perCardBetValues.back());
  betReduce_->SetInteractable(nowPerCardBetCount_ > perCardBetValues.front());
  cardBet_.value->SetText(std::to_string(nowPerCardBetCount_));
  totalBetCount_->SetText(std::to_string(Fee()));
  puzzleReward_.value->SetText(std::to_string(VQPCD::GetPuzzleCount(nowPerCardBetCount_, nowSelectCardCount_)));
  // A box that the round cannot pay is not offered.
  const std::optional<GiftBoxType> box = GiftBoxes::Offered(nowPerCardBetCount_);
  giftReward_.self->SetActive(box.has_value());
  if (box) giftReward_.icon->SetSprite(VQPCD::LoadGiftIcon(static_cast<int>(*box)));
  giftReward_.value->SetText("1");
}

void BetSelectUICtrl::UpdateCardCost(bool isAnimated) {
  for (std::size_t i = 0; i < cardItems_.size(); ++i) {
    // Locked tiles keep the text they have; CheckUnlockCards calls this again after unlocking. An
    // open tile shows its count times the bet, so 4 cards at 3 gems cost 12.
    if (!BingoPCF::CardCountIsUnlock(indexToCardCount[i])) continue;
    cardItems_[i].costValue->SetText(std::to_string(indexToCardCount[i] * nowPerCardBetCount_));
    if (isAnimated) Pulse(cardItems_[i].costValue);
  }
}

void BetSelectUICtrl::OnSelectCardCount(int count) {
  if (count == nowSelectCardCount_ || !BingoPCF::CardCountIsUnlock(count)) return;
  nowSelectCardCount_ = count;
  UpdateBetUI();
  Pulse(totalBetCount_);
  UpdateSelectMark();
}

void BetSelectUICtrl::StepBet(int steps, const char* sound) {
  // Set even when the step turns out to lead nowhere; from then on StartingBet no longer replaces
  // the saved bet with its default.
  PlayerGOD::w().PlayerIsChangeBet = true;
  VQPCD::PlaySound(sound);
  // Finds the current bet's place in the list and moves `steps` places from it, so the amount
  // added depends on the neighbouring values. From place 2, a step of -1 leads to place 1.
  const auto index = std::ranges::find(perCardBetValues, nowPerCardBetCount_) - perCardBetValues.begin() + steps;
  if (index < 0 || index >= std::ssize(perCardBetValues)) return;

  nowPerCardBetCount_ = perCardBetValues[index];
  UpdateBetUI();
  Pulse(totalBetCount_);
  Pulse(cardBet_.value);
  UpdateCardCost(/*isAnimated=*/true);
  // The engine gets the new bet before the message goes out, so a listener that asks the engine
  // sees the current value.
  BingoEngine::SetPerCardBet(nowPerCardBetCount_);
  MessageManger::SendMessage(BingoGameEvent::PerCardBetChange);
}

void BetSelectUICtrl::StartNextFrame() {
  const auto beckon = [this] {
    AnimationExtension::OrderPlay(playNow_->Owner()->Get<Animation>());
    return true;
  };
  SchudleManger::I().LoopSchudle(beckon, this, kBeckonEverySeconds, /*immediately=*/true);
  // Runs ahead of the isLeaving_ test, so cards earned by level are recorded even if the player is
  // already on the way out.
  CheckUnlockCards();
  // Once Play Now is pressed, nothing more opens over a screen that is going; the rules and the gift wait for the
  // next visit.
  if (isLeaving_) return;
  CheckShowAutoShowRuler();
  VQGameManager::I().CheckSendSystemGift({});
}

void BetSelectUICtrl::CheckUnlockCards() {
  for (std::size_t i = 0; i < cardItems_.size(); ++i) {
    // Skips tiles above the player's level and those already open, so an unlock is stored and
    // animated once. At level 6 the six-card tile passes if it has not been opened before.
    if (cardUnlockLevels[i] > PlayerGD::r().PlayerLevel || BingoPCF::CardCountIsUnlock(indexToCardCount[i])) continue;
    PlayerGD::w().UnLockCardCounts.push_back(indexToCardCount[i]);
    const CardItem_IC& tile = cardItems_[i];
    // The tile's clip brings the cost back.
    tile.cost->SetScale(0);
    tile.self->Require<Image>()->SetColor(kWhite);
    AnimationExtension::OrderPlay(tile.self->Get<Animation>());
    // The lock waits half a second and then shrinks away over another half, while the tile's own
    // clip plays.
    Tweens::Scale(tile.unLock, 0.f, kUnlockSeconds).Delay(kUnlockSeconds);
  }
  // Comes after the loop because UpdateCardCost passes over locked tiles; a tile opened just now
  // still needs its cost text.
  UpdateCardCost(/*isAnimated=*/false);
}

void BetSelectUICtrl::CheckShowAutoShowRuler() {
  // The visit is counted before the tutorial is looked at, so one spent in the tutorial counts as
  // well. Outside the tutorial, the rules open by themselves while the count is at most 1.
  const int visits = CountVisit();
  if (TouristGuideManager::GetTouristGuideState(TutorialStep::kRules) == TouristGuideCode::UnFinishTorist) {
    // Closing the rules leads on to the bet step. Play Now closes the rules as well, and the flag
    // keeps that close from starting the step over a round that is opening.
    const auto explainBet = Guard(this, [this](Handle<Node>) {
      if (!isLeaving_) TouristGuideManager::ToristGuide(TutorialStep::kBet, this);
    });
    UIManager::I().OpenUI(VQPUI::I().BingoRuler, [explainBet](Handle<Node> rules) {
      TransformExtensions::AddCloseCallback(rules, explainBet);
    });
  } else if (visits <= 1) {
    OnRulerButtonClick();
  }
}

void BetSelectUICtrl::OnRulerButtonClick() { UIManager::I().OpenUI(VQPUI::I().BingoRuler); }

void BetSelectUICtrl::OnPlayNowClick() {
  if (isLeaving_) return;
  // The balance is tested before isLeaving_ is raised, so a player sent to the store can press
  // Play Now again afterwards.
  if (PlayerGD::r().DiamonCount < Fee()) {
    GameChargeUICtrl::Show(GameChargeUICtrl::DiamonType);
    return;
  }
  isLeaving_ = true;
  // The choices are saved before the round is tried, so they are remembered even if it does not
  // open.
  PlayerGOD::r().LastBetCount = nowPerCardBetCount_;
  PlayerGOD::r().LastPlayCardCount = nowSelectCardCount_;
  BingoEngine::SetPerCardBet(nowPerCardBetCount_);
  // The engine must know the bet and the number of cards before OpenGameMain starts the round from
  // `play`.
  BingoEngine::SetPanelCount(nowSelectCardCount_);

  const Callback<> play = Guard(this, [this] {
    // The rules, opened or still loading, would lie under the round, and their demo would call its numbers.
    UIManager::I().Close(VQPUI::I().BingoRuler, /*isDestroy=*/true);
    // The fee is taken only for a round that has opened; the player stays here otherwise.
    if (!VQPCD::OpenGameMain()) {
      // Lowering the flag makes Play Now and Close respond again on a screen that stays.
      isLeaving_ = false;
      return;
    }
    PDM::ChangeDiamon(-Fee());
    VQPCD::StopMusic(LevelMapCommonLogic::kMusic);
    VQPCD::CloseUI(VQPUI::I().BetSelectUI, ClassicBingoEngine::LevelConfig());
  });
  // The curtain lifts whatever has become of this screen meanwhile.
  TipUIManagerCtrl::I().SenceSwapAniShow([play] {
    TipUIManagerCtrl::I().SenceSwapAniHidden();
    play();
  });
  VQPCD::ReadAheadGameMain();
  AdsSuperManager::I().LoadInterAd();
}

void BetSelectUICtrl::OnCloseClick() {
  // Tests and raises the flag in one step, so a second press, or a press after Play Now, does
  // nothing. It is not lowered again, since this path ends with the screen closed.
  if (std::exchange(isLeaving_, true)) return;
  // The callback captures nothing from the screen and reaches the interface through the managers,
  // so it does not depend on this object still existing.
  TipUIManagerCtrl::I().SenceSwapAniShow([] {
    TipUIManagerCtrl::I().SenceSwapAniHidden();
    UIManager::I().Close(VQPUI::I().BetSelectUI, /*isDestroy=*/true);
    UIManager::I().OpenUI(UITypeDefine::I().LevelMapUI);
  });
}

void BetSelectUICtrl::EndGuide(int index, TouristGuideUICtrl&) {
  // Finishing the bet step counts as pressing Play Now and passes through the same checks for
  // leaving and for enough gems.
  if (index == TutorialStep::kBet) OnPlayNowClick();
}
