/*
 * Sets up a card's cells, flashes numbers that the player has yet to daub, sends the rocket and
 * runs the rooms' animations in turn. A daub's result carries its own chain of steps, so whoever
 * holds the result can move the chain on later. The animation queue and the flag
 * isNodeSelectAnimationing_ work together: while the flag is set, further animations wait in the
 * queue and winning daubs wait in heldBingos_. The end of an animation starts the next one and
 * then offers the held daubs to the bingo step again.
 */
#include "round_screen/cards/classic_card_view.h"

#include <algorithm>
#include <string>
#include <utility>

#include "framework/nodes/appearance.h"
#include "framework/scheduling/scheduler.h"
#include "framework/screens/ui_manager.h"
#include "platform/animation/tweens.h"
#include "platform/ui/graphics/text.h"
#include "round_engine/config/levels.h"
#include "round_engine/config/round_options.h"
#include "round_engine/round/call_number_manager.h"
#include "round_engine/round/classic_bingo_engine.h"
#include "round_screen/round/bingo_game_main_base.h"
#include "round_screen/round/tip_overlay.h"
#include "ui/sound/bingo_sounds.h"
#include "ui/sound/sound_type.h"

namespace {

constexpr float kRocketSeconds = 3;
/// How far outside the screen the rocket starts and ends.
constexpr float kRocketOvershoot = 700;
constexpr float kHintFadeSeconds = 0.2f;
/// To white and back, twice.
constexpr int kHintFades = 4;

/// The number and its white outline trade colours, so that it can still be read at the height of the flash.
Tween FlashWhite(const Handle<Text>& number) {
  constexpr float kOutlineLead = 4;  // at the same pace the two would meet in one grey
  // Both colours are read once, here, and count as the resting ones. With a lead of 4, a flash of
  // 0.25 already has the outline fully in the ink colour, while the number is a quarter of the way
  // to white.
  const auto show = [number, ink = number->GetColor(), outline = number->Outline()](float flash) {
    number->SetColor(Color::Lerp(ink, kWhite, flash));
    number->SetOutline({Color::Lerp(outline.color, ink, std::min(flash * kOutlineLead, 1.f)), outline.width});
  };
  // An even number of yoyo loops ends at 0, back on the resting colours, after 4 * 0.2 = 0.8
  // seconds.
  return Tweens::Value(number, 0, 1, kHintFadeSeconds, show).Loops(kHintFades, LoopMode::Yoyo);
}

}  // namespace

bool ClassicBingoPanelCtrl::IsRulePanel() const {
  // The cast gives null for an engine of another class, so such a card, like one without data,
  // does not count as the demo.
  const auto* engine = PanelData() ? dynamic_cast<const ClassicBingoEngine*>(&PanelData()->Engine()) : nullptr;
  return engine && engine->IsRuleEngine();
}

bool ClassicBingoPanelCtrl::IsOnShownPage() const {
  // Without a main screen there are no pages to hide the card, so it counts as shown. With one,
  // the card must already have its panel data.
  const Handle<BingoGameMainBase> screen = BingoGameMainBase::I();
  return !screen || screen->IsNowPage(PanelData()->PanelId);
}

void ClassicBingoPanelCtrl::PlaySound(std::string_view name) {
  if (!IsRulePanel()) VQPCD::PlaySound(std::string(name));
}

void ClassicBingoPanelCtrl::PlaySpecilSound(std::string_view name) {
  if (!IsRulePanel()) VQPCD::PlaySpecilSound(std::string(name));
}

void ClassicBingoPanelCtrl::DoClick(Vec2 worldPos) {
  if (!IsRulePanel()) BingoPanelBaseCtrl::DoClick(worldPos);
}

void ClassicBingoPanelCtrl::InitUIEvent() {
  BingoPanelBaseCtrl::InitUIEvent();
  // The controller made here is dropped at once. Making it on the template is what looks for the
  // parts, and the virtual call does so for a room's own kind.
  GetGridNodeItemCtrl(NodePrefab);
  // Where the items that a daub wins fly from.
  NodePrefab->Require("ItemPlace");
}

std::unique_ptr<GirdItem_IC> ClassicBingoPanelCtrl::GetGridNodeItemCtrl(const Handle<Node>& object) {
  return std::make_unique<GirdItem_IC>(object);
}

void ClassicBingoPanelCtrl::InitBingoGrideNode(BingoGridNode& cell, const Handle<Node>& object) {
  BingoPanelBaseCtrl::InitBingoGrideNode(cell, object);
  if (!cell.itemCtrl) cell.itemCtrl = GetGridNodeItemCtrl(object);
  // Hiding comes before the background and the number are switched on below; the other way round
  // it would take them away again.
  cell.HideAllParts();
  cell.itemCtrl->InitGridNode(cell);
  if (cell.background) cell.background->SetActive(true);
  if (!cell.numberText) return;
  TransformExtensions::SetTextString(cell.numberText, std::to_string(cell.NodeData->Number));
  cell.numberText->SetActive(true);
}

void ClassicBingoPanelCtrl::DoNodeSelectErrorTask(const DaubResult& result) {
  BingoPanelBaseCtrl::DoNodeSelectErrorTask(result);
  PlaySound(SoundType::daub_wrong);
}

void ClassicBingoPanelCtrl::TipNumberCalled(int number) {
  const CallNumberManager& caller = CallNumberManager::I();
  // The closure keeps its own copy of the called numbers, but FlashNumbers looks up the cells
  // afresh, so a cell daubed before the repeat does not flash again.
  const auto flash = [this, called = caller.AleryCallNumbers()] { FlashNumbers(called); };
  flash();
  // No further call will remind the player of the last ball.
  const bool isLast = !caller.WillCallNumbers().empty() && caller.WillCallNumbers().back() == number;
  if (isLast) SchudleManger::I().Schudle(flash, BingoPCD::NumberCallSpeedValue(), this);
}

void ClassicBingoPanelCtrl::FlashNumbers(const std::vector<int>& numbers) {
  for (BingoGridNode* cell : GetMissNodes(numbers)) {
    if (cell->NodeData->SelectState != NodeSelectState::UnSelected || !cell->numberText) continue;
    // A flash that began in the middle of another would come to rest on a paler colour.
    cell->hintAni.Complete();
    cell->hintAni = FlashWhite(cell->numberText->Get<Text>());
  }
}

CTuple<Vec2, Vec2> ClassicBingoPanelCtrl::GetRokcetStartEndPos() const {
  const Handle<Node> root = UIManager::UIRoot();
  // For a root 1920 high this gives 960 + 700 = 1660 to either side of its origin. The card lends
  // only its x, so the path is a vertical line through the card.
  const float reach = root->Size().y / 2 + kRocketOvershoot;
  const float x = Owner()->WorldPosition().x;
  return CT::N(Vec2(x, root->ToWorld({0, -reach}).y), Vec2(x, root->ToWorld({0, reach}).y));
}

void ClassicBingoPanelCtrl::UseRocket() {
  const GameLevelConfig& level = ClassicBingoEngine::LevelConfig();
  if (!VQPCD::IsClassic(level) && !VQPCD::IsClassicSpecial(level)) {
    // On these levels the rocket daubs nothing: it flies without targets, and the banner comes up
    // when its three seconds are over.
    FlyRocket({});
    Tweens::Sequence(this).Wait(kRocketSeconds).Call([this] { ShowBingoEffect(1, /*isAutoHidden=*/false); });
    return;
  }
  BingoGridNodes targets = GetUseRocketNodes();
  if (IsOnShownPage()) return FlyRocket(targets);
  // A card out of sight is daubed at once, without a flight. Cells already taken are dropped here
  // because SelectNodes gets the list as a whole; FlyRocket tests them one by one instead.
  std::erase_if(targets, [](const BingoGridNode* cell) { return cell->NodeData->IsSelect(); });
  SelectNodes(targets, DaubKind::Nst_Rocket);
}

void ClassicBingoPanelCtrl::FlyRocket(const BingoGridNodes& targets) {
  const auto way = GetRokcetStartEndPos();
  const auto daub = [this](BingoGridNode& cell) {
    // Tested when the callback runs, not at take-off, since the player may have daubed the cell
    // while the rocket was in the air.
    if (!cell.NodeData->IsSelect()) SelectNode(&cell, DaubKind::Nst_Rocket);
  };
  VesperQuillTipUICtrl::I()->ShowRocketAnimation(way.A, way.B, kRocketSeconds, targets, Guard(this, daub));
}

DaubResult ClassicBingoPanelCtrl::NextNodeSelectAnimationResult() {
  // The order is that of Index, not of arrival: from 7, 5, 9 this takes 5 and leaves 7 and 9.
  // Among equals, the one added first wins.
  const auto earliest = std::ranges::min_element(nodeSelectAnimationResults, {}, &NodeSelectResult::Index);
  if (earliest == nodeSelectAnimationResults.end()) return nullptr;
  DaubResult result = std::move(*earliest);
  nodeSelectAnimationResults.erase(earliest);
  return result;
}

void ClassicBingoPanelCtrl::DoNodeSelectAniamtion() {
  // Nothing is lost by returning here, because FinishNodeSelectAnimation calls this again for what
  // is still queued.
  if (isNodeSelectAnimationing_) return;
  const DaubResult result = NextNodeSelectAnimationResult();
  if (!result) return;
  isNodeSelectAnimationing_ = true;
  TweenSequence sequence = Tweens::Sequence(this);
  AddNodeSelectAnimationTask(sequence, result);
  // The capture keeps the result for the room's tweens, which may outlast its chain.
  sequence.Call([this, result] { FinishNodeSelectAnimation(); });
}

// The order matters. With the flag still set, the next animation would not start; and it has to
// start before the held daubs are offered again, so that they see the flag and wait on. If 5 has
// won and 7 is still queued, the end of 5's animation starts 7's, 5 is held once more, and its
// bingo shows after 7's.
void ClassicBingoPanelCtrl::FinishNodeSelectAnimation() {
  isNodeSelectAnimationing_ = false;
  DoNodeSelectAniamtion();
  // The list is emptied before the loop, so a daub that has to wait again goes into the fresh list
  // and not into the one being walked.
  for (const DaubResult& held : std::exchange(heldBingos_, {})) ReachBingoStep(*held->TaskQuence);
}

void ClassicBingoPanelCtrl::ReachBingoStep(TaskQuence& chain) {
  const DaubResult result = ResultOf(chain);
  // A daub without a bingo passes straight through even while an animation plays, as its step
  // merely moves the chain on.
  if (isNodeSelectAnimationing_ && !result->BingoInfos.empty()) {
    heldBingos_.push_back(result);
  } else {
    ShowBingoEffect(chain);
  }
}
