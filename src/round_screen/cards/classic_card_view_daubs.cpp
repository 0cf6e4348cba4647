// The first two steps of a right daub: its mark, and the item that it collects.
#include <string>

#include "framework/animation/clip_helpers.h"
#include "framework/messages/message_bus.h"
#include "framework/scheduling/scheduler.h"
#include "platform/animation/tweens.h"
#include "round_engine/cards/bingo_numbers.h"
#include "round_engine/config/bet_rules.h"
#include "round_engine/config/item_kinds.h"
#include "round_engine/round/call_number_manager.h"
#include "round_engine/round/classic_bingo_engine.h"
#include "round_screen/cards/classic_card_view.h"
#include "round_screen/cards/small_assets.h"
#include "round_screen/round/tip_overlay.h"
#include "ui/assets/bingo_assets.h"
#include "ui/overlay/tip_manager.h"
#include "ui/sound/sound_type.h"

namespace {

constexpr float kMarkPopSeconds = 0.5f;
constexpr float kItemEffectLingerSeconds = 0.1f;
constexpr float kCollectDelaySeconds = 0.1f;
// As long as the icon's flight in FlyCollectedIcon, 0.3 + 0.2 + 0.5 seconds, so the item takes
// effect once its icon has faded.
constexpr float kCollectSeconds = 1;

/// Empty for an item that daubs silently.
std::string_view DaubSound(const BingoNode& node) {
  // Gift boxes come first because they are told apart by the type held in the variant, not by an
  // ItemType value.
  if (std::holds_alternative<GiftBoxType>(node.NodeType().Type)) return SoundType::daub_chest;
  switch (node.NodeType().ItemType()) {
    case ItemType::CoinTool:
      return SoundType::daub_coin;
    case ItemType::Puzzle:
      return SoundType::daub_events;
    case ItemType::XpTool:
      return SoundType::daub_bottle;
    case ItemType::DiamondTool:
      return SoundType::daub_gem;
    default:
      // An item of another kind stays silent, while a cell without an item gets the plain daub
      // sound.
      return node.HasItemType() ? "" : SoundType::daub;
  }
}

/// The cell's item swells over the card, floats up and fades.
void FlyCollectedIcon(const BingoGridNode& cell, const Handle<Node>& container) {
  constexpr float kSwellScale = 1.2f;
  constexpr float kSwellSeconds = 0.3f;
  constexpr float kHoldSeconds = 0.2f;
  constexpr float kRiseHeight = 100;
  constexpr float kRiseSeconds = 0.5f;
  constexpr float kFadeSeconds = 0.3f;

  const Handle<Node> icon = cell.typeIcon;
  if (!icon) return;
  if (cell.itemRing) cell.itemRing->SetActive(false);
  const Handle<Image> image = icon->GetInTree<Image>();
  // Under the card's container the icon is no longer bound to its cell's place among the cells.
  // Keeping the world placement stops it from jumping when it changes parent.
  icon->SetParent(container, Keep::WorldPlacement);
  // The fade starts 0.5 - 0.3 = 0.2 seconds into the rise, so both end together.
  Tweens::Sequence(icon)
      .Append(Tweens::Scale(icon, kSwellScale, kSwellSeconds))
      .Join(Tweens::Tint(image, kWhite, kSwellSeconds))
      .Wait(kHoldSeconds)
      .Append(Tweens::MoveY(image->Owner(), kRiseHeight, kRiseSeconds))
      .Join(Tweens::Fade(image, 0, kFadeSeconds).Delay(kRiseSeconds - kFadeSeconds))
      .Call([icon, home = cell.NodeObj] {
        // The icon belongs to the cell, which still refers to it, so it is put back and hidden
        // instead of destroyed.
        icon->SetParent(home, Keep::WorldPlacement);
        icon->SendToBack();
        icon->SetActive(false);
      });
}

void GrantExtraBall() {
  // The ball is added before the message goes out, so a listener that reacts at once already finds
  // it.
  CallNumberManager::I().RandomAddCallNumber(kFirstBall, kLastBall + 1, 1);
  MessageManger::SendMessage(BingoGameEvent::AddCallNumber, 1);
}

}  // namespace

// Both branches end in DoNodeSelectSpecilAction, which moves the chain on. A new branch has to
// reach it too, or the daub would never get to its item and its bingo.
void ClassicBingoPanelCtrl::ShowNodeSelectRightAction(TaskQuence& chain) {
  const DaubResult result = ResultOf(chain);
  if (result->SelectType == DaubKind::Nst_Tools || result->SelectType == DaubKind::Nst_StartFree) {
    return ShowStartFreeSeelctAction(result);
  }
  ShowDaubMark(CellOf(*result));
  PlayNodeSelectSound(result);
  DoNodeSelectSpecilAction(result);
}

void ClassicBingoPanelCtrl::ShowDaubMark(BingoGridNode& cell) {
  cell.ShowMark(cell.selected);
  // The pop is left out when nobody sees the card; the mark is then simply there at full size.
  if (!cell.selected || !IsOnShownPage()) return;
  cell.selected->SetScale(0.f);
  Tweens::Scale(cell.selected, 1.f, kMarkPopSeconds).Ease(Ease::OutBack);
}

void ClassicBingoPanelCtrl::ShowStartFreeSeelctAction(const DaubResult& result) {
  // Off the shown page the effect is skipped and the daub completes within this call. On it, the
  // mark, the sound and the rest of the chain wait until the effect calls back.
  if (!IsOnShownPage()) return ShowFreeDaub(result);
  ShowItemEffect(ItemType::AutoSelect1, CellOf(*result).NodeObj->WorldPosition(),
                 [this, result] { ShowFreeDaub(result); });
}

void ClassicBingoPanelCtrl::ShowFreeDaub(const DaubResult& result) {
  const BingoGridNode& cell = CellOf(*result);
  // Cells without a mark of their own for free daubs show the ordinary one.
  cell.ShowMark(cell.autoSelected ? cell.autoSelected : cell.selected);
  PlayNodeSelectSound(result);
  DoNodeSelectSpecilAction(result);
}

void ClassicBingoPanelCtrl::ShowItemEffect(ItemType itemType, Vec2 worldPos, Callback<> callback) {
  const Handle<Node> effect = VQPCD::LoadItemTypeAniPrefab(itemType);
  // Here the callback runs before this method returns, so callers must be ready for either order.
  if (!effect) return callback();
  effect->SetParent(TempContaner);
  effect->SetWorldPosition(worldPos);
  const Handle<Animation> clips = effect->Get<Animation>();
  AnimationExtension::OrderPlay(clips);
  const auto finish = [effect, callback] {
    // The effect may have been destroyed by something else while the timer ran; the callback is
    // due all the same, as a daub's chain may hang on it.
    if (effect) effect->Destroy();
    callback();
  };
  // Clips of 1.4 seconds call back after 1.5; an effect without clips does so after 0.1.
  SchudleManger::I().Schudle(finish, (clips ? clips->Length() : 0) + kItemEffectLingerSeconds, this);
}

void ClassicBingoPanelCtrl::PlayNodeSelectSound(const DaubResult& result) {
  if (const std::string_view sound = DaubSound(*result->Node); !sound.empty()) PlaySound(sound);
}

void ClassicBingoPanelCtrl::DoNodeSelectSpecilAction(const DaubResult& result) { result->TaskQuence->ExeTask(); }

void ClassicBingoPanelCtrl::ShowToolItemCollectAni(TaskQuence& chain) {
  const BingoGridNode& cell = CellOf(*ResultOf(chain));
  // A copy, because the item is applied about a second later. The cell itself is captured by
  // reference below, so the card's cells must stay where they are until the sequence ends.
  const ToolsItem item = cell.NodeData->NodeType();
  TweenSequence collect = Tweens::Sequence(this).Wait(kCollectDelaySeconds);
  // With an icon the chain moves on after 0.1 + 1 = 1.1 seconds, without one after 0.1. An item
  // that has no icon is not passed to ApplyCollectedItem.
  if (VQPCD::HasIcon(item)) {
    collect.Call([this, &cell] { FlyCollectedIcon(cell, TempContaner); }).Wait(kCollectSeconds).Call([this, item] {
      ApplyCollectedItem(item.ItemType());
    });
  }
  collect.Call([this, &cell] { ShowDaubXp(cell); }).Call(chain.Next());
}

// Doubling items are announced by the overlay, if there is one, and an extra ball goes into the
// round's calls. The demo adds no ball, and other kinds need nothing here.
void ClassicBingoPanelCtrl::ApplyCollectedItem(ItemType type) {
  if (type == ItemType::DoubleAllWin || type == ItemType::DoubleXp) {
    if (const Handle<VesperQuillTipUICtrl> overlay = VesperQuillTipUICtrl::I()) overlay->ShowItemEffect(type);
  } else if (type == ItemType::AddBall && !IsRulePanel()) {
    GrantExtraBall();
  }
}

void ClassicBingoPanelCtrl::ShowDaubXp(const BingoGridNode& cell) {
  // The amount follows from the bet per card; a count of 5 reads "+5xp".
  const std::string text = "+" + std::to_string(VQPCD::MarkNumberXpCount(BingoEngine::PerCardBet())) + "xp";
  TipUIManagerCtrl::I().ShowFlyText(cell.NodeObj->WorldPosition(), text, TipUIManagerCtrl::kDefaultRise, Owner(),
                                    BingoSmallAssetsCtrl::I().DaubXp());
}
