/*
 * Brings item icons onto cells by a drop, a flight or at once. All three ways end in Settle(),
 * which hangs the icon on the cell's item place and adjusts the cell around it. Until then the
 * icon belongs to the container and is placed in world coordinates. A dauber's icon is destroyed
 * on arrival instead, and the caller is told.
 */
#include "round_screen/round/item_flights.h"

#include "platform/animation/tweens.h"
#include "round_engine/config/round_options.h"
#include "round_screen/cards/card_view.h"
#include "round_screen/cards/small_assets.h"
#include "ui/sound/bingo_sounds.h"
#include "ui/sound/sound_type.h"

namespace ItemFlights {
namespace {

constexpr float kDealDelaySeconds = 0.1f;
constexpr Vec2 kHoverOffset{0, 100};
constexpr float kHoverSeconds = 0.5f;
constexpr float kDropSeconds = 0.5f;
constexpr float kFlightSeconds = 1;

/// A new icon of the cell's item at `position` in the world, which the cell's view knows as its own from now on.
Handle<Node> CreateItemIcon(const BingoNode& cell, Vec2 position, const Handle<Node>& container) {
  const Handle<Node> icon = BingoSmallAssetsCtrl::I().CreateFlyIcon(cell.NodeType().Type, position, container);
  BingoPCF::ToGridNode(cell)->typeIcon = icon;
  return icon;
}

/// Where the cell's layout has an item lie, and at what scale: in a corner, which the number moves aside to clear.
Handle<Node> ItemPlaceOf(const BingoNode& cell) { return BingoPCF::ToGridNode(cell)->NodeObj->Require("ItemPlace"); }

void Settle(const Handle<Node>& icon, const Handle<const BingoNode>& cell) {
  // Runs at the end of an animation, by which time the cell or its view may be gone.
  if (!cell || !BingoPCF::ToGridNode(*cell)) return;
  const Handle<Node> place = ItemPlaceOf(*cell);
  place->SetActive(true);
  icon->SetParent(place);
  // Position and scale count from the parent, so they are reset after the move to it. The place's
  // own scale then gives the icon its size.
  icon->SetLocalPosition({});
  icon->SetScale(1);
  const Handle<Image> picture = icon->Require<Image>("Icon");
  // Drop() has already tinted the picture to this colour; icons from Fly() and PlaceItem() get it
  // only here.
  picture->SetColor(BingoPCD::ToolsOnGirdColor);
  BingoGridNode& view = *BingoPCF::ToGridNode(*cell);
  view.MakeRoomFor(picture->Owner());
  if (view.itemRing) view.itemRing->SetActive(true);
}

void Drop(const BingoNode& cell, const Handle<Node>& container, Vec2 scale) {
  const Handle<Node> place = ItemPlaceOf(cell);
  const Handle<Node> icon = CreateItemIcon(cell, place->WorldPosition(), container);
  icon->SetScale(scale);
  const Handle<Image> picture = icon->Require<Image>("Icon");
  // The icon stands at its goal from the start. Only the picture inside it hangs 100 units higher
  // and sinks to zero.
  picture->Owner()->SetLocalPosition(kHoverOffset);
  // Hovers for 0.5 seconds, then sinks, scales and tints together for another 0.5, so it settles
  // after 1 second.
  Tweens::Sequence(icon)
      .Wait(kHoverSeconds)
      .Append(Tweens::Move(picture->Owner(), {}, kDropSeconds))
      .Join(Tweens::Scale(icon, scale * place->Scale(), kDropSeconds))
      .Join(Tweens::Tint(picture, BingoPCD::ToolsOnGirdColor, kDropSeconds))
      .Call([icon, target = Handle(&cell)] { Settle(icon, target); });
}

TweenSequence Fly(const Handle<Node>& icon, const Handle<Node>& place, Vec2 scale) {
  VQPCD::PlaySound(SoundType::powerup_use);
  // The goal is read once, at the start. If the card moves meanwhile, Settle() still puts an item
  // right by its local position. The sequence is returned so that each caller can add its own
  // ending.
  return Tweens::Sequence(icon)
      .Append(Tweens::Scale(icon, scale, kFlightSeconds))
      .Join(Tweens::MoveWorld(icon, place->WorldPosition(), kFlightSeconds));
}

}  // namespace

void ShowFreeItemCreateAni(const BingoNodes& cells, const Handle<Node>& container, Vec2 scale) {
  for (const BingoNode* cell : cells) {
    // The container and scale are copied because the call outlives this function. The cell goes in
    // as a handle, so one that has gone by then is skipped.
    Tweens::Sequence(BingoPCF::GetPanelCtrl(*cell)).Wait(kDealDelaySeconds).Call([=, target = Handle(cell)] {
      if (target) Drop(*target, container, scale);
    });
  }
}

void FlyItem(const BingoNode& cell, Vec2 from, const Handle<Node>& container, Vec2 scale) {
  const Handle<Node> icon = CreateItemIcon(cell, from, container);
  const Handle<Node> place = ItemPlaceOf(cell);
  Fly(icon, place, scale * place->Scale()).Call([icon, target = Handle(&cell)] { Settle(icon, target); });
}

void PlaceItem(const BingoNode& cell, const Handle<Node>& container) {
  // The starting position does not matter, as Settle() replaces it in the same call.
  Settle(CreateItemIcon(cell, {}, container), cell);
}

void FlyDauber(const BingoNode& cell, Vec2 from, const Handle<Node>& container, Vec2 scale, Callback<> onArrival) {
  // Made without CreateItemIcon(), which would put this short-lived icon in the cell's typeIcon.
  const Handle<Node> icon = BingoSmallAssetsCtrl::I().CreateFlyIcon(ItemKind(ItemType::AutoSelect1), from, container);
  Fly(icon, BingoPCF::ToGridNode(cell)->NodeObj, scale).Call([icon, onArrival] {
    icon->Destroy();
    onArrival();
  });
}

}  // namespace ItemFlights
