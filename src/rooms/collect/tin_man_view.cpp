// TinMan's card: each piece that a daub turns up is held up to the light and then laid on its blueprint. With the last
// of them the robot comes to life.
#include "framework/nodes/appearance.h"
#include "rooms/collect/tin_man.h"
#include "rooms/views/components.h"
#include "rooms/views/counters.h"
#include "rooms/views/room_view.h"

namespace rooms {
namespace {

using TransformExtensions::SetImageSprite;

constexpr float kRaisedScale = 1.8f;
constexpr float kAdmireSeconds = 1;
constexpr float kFittedScale = 0.3f;
constexpr float kSettleSeconds = 0.1f;
/// From the daub until its piece lies on the blueprint.
constexpr float kCollectSeconds = 2.1f;
// Keeps the finale going for a moment after the cheer has started.
constexpr float kWakeSeconds = 0.4f;

// Bundles the handles of one copy of the big picture, so that the tween callbacks can capture them
// together by value and outlive the method that made the copy.
struct BigItem_IC {
  explicit BigItem_IC(const Handle<Node>& item)
      : self(item), light(item->Require("Light")), icon(item->Require("Icon")) {}

  Handle<Node> self;
  Handle<Node> light;
  Handle<Node> icon;
};

class TinManCtrl_Base : public RoomView {
 protected:
  void FindObjs() override {
    collectList_ = Require("CollectPart/CollectList");
    bigItem_ = Require("CollectPart/BigItem");
    smallItem_ = Require("CollectPart/SmallItem");
    collectInfoText_ = Require<Text>("CollectPart/CollectInfo/CollectInfoText");
  }

  Handle<Node> collectList_;
  Handle<Node> bigItem_;
  Handle<Node> smallItem_;
  Handle<Text> collectInfoText_;
};

class TinManPanelCtrl : public TinManCtrl_Base {
 protected:
  void OnStart() override {
    RoomView::OnStart();
    ShowTally(collectInfoText_, 0, kTinManPieces);
    // The places on the blueprint start hidden. FitPiece shows each one when its piece has been
    // laid there.
    HideChildren(collectList_);
  }

  void DoNodeSelectSpecilAction(const DaubResult& result) override {
    // The count is taken now and handed on through both animations, so the text shows the total
    // that belonged to this daub when its piece is laid down.
    if (IsSpecial(*result->Node)) RaisePiece(CellOf(*result), CountOf(*PanelData()));
    RoomView::DoNodeSelectSpecilAction(result);
  }

  void ShowBingoEffect(TaskQuence& chain) override {
    ShowBingoEffectAfter(chain, [this](TweenSequence& finale) {
      // The last piece has its whole journey to make first, so the cheer waits 2.1 seconds.
      // Without the wait the robot would wake before it is complete.
      finale.Wait(kCollectSeconds).Call([this] { Cheer(); }).Wait(kWakeSeconds);
    });
  }

 private:
  // The piece's kind picks its place on the blueprint, and that place's image, hidden or not,
  // supplies the picture for the small and the big item alike.
  void RaisePiece(const BingoGridNode& cell, int count) {
    const Handle<Node> place = ChildForKind(collectList_, *cell.NodeData);
    // Has to come before TurnUp, so that the item turned up on the cell already carries the
    // picture of this piece.
    SetImageSprite(smallItem_->Child(0), place->Require<Image>()->GetSprite());
    PlaySpecilSound("heart_puzzle");
    const Handle<Node> piece = TurnUp(cell, smallItem_);
    // A tween of its own that runs beside the flight, so the piece grows while it travels.
    Tweens::Scale(piece, kRaisedScale, kFlightSeconds);
    FlyTo(piece, bigItem_, [this, place, count] { FitPiece(place, count); });
  }

  void FitPiece(const Handle<Node>& place, int count) {
    // Works on a copy, so pieces found in quick succession do not disturb each other or the
    // template.
    const BigItem_IC piece(CopyAt(bigItem_, bigItem_));
    SetImageSprite(piece.icon, place->Require<Image>()->GetSprite());
    Tweens::Scale(piece.light, 1, kPopSeconds);
    // The piece is admired for a second, loses its light, then moves and shrinks to 0.3 at the
    // same time, and rests for 0.1 seconds before the last callback.
    Tweens::Sequence(this)
        .Wait(kAdmireSeconds)
        .Call([piece] { piece.light->SetActive(false); })
        .Append(Tweens::Move(piece.self, PlaceOf(place, piece.self), kFlightSeconds))
        .Join(Tweens::Scale(piece.self, kFittedScale, kFlightSeconds))
        .Wait(kSettleSeconds)
        .Call([this, piece, place, count] {
          // The travelling copy goes and the fixed place appears in the same callback, so the
          // blueprint shows neither a gap nor a double.
          piece.self->Destroy();
          place->SetActive(true);
          ShowTally(collectInfoText_, count, kTinManPieces);
        });
  }
};

}  // namespace

void AddTinManView(ComponentTable& table) { table.Add<TinManPanelCtrl>("TinManPanelCtrl"); }

}  // namespace rooms
