// MysteriousGift's card: gifts slide down their columns onto the rug, and two of them open into the prize.
#include <algorithm>
#include <map>
#include <string>

#include "framework/animation/clip_helpers.h"
#include "rooms/column/mysterious_gift.h"
#include "rooms/views/cell_hints.h"
#include "rooms/views/components.h"
#include "rooms/views/counters.h"
#include "rooms/views/room_view.h"
#include "ui/assets/bingo_assets.h"
#include "ui/text/icon_value.h"

namespace rooms {
namespace {

constexpr float kSecondsPerRow = 0.5f;
// Caps the slide, so a fall of one row takes half a second and a fall of two or more takes one.
constexpr float kLongestSlideSeconds = 1;
/// From the bottom row to the rug, in the gifts' own space.
constexpr Vec2 kDropToRug{0, -130};
constexpr float kFinaleDelay = 1;
constexpr float kPrizeSeconds = 2;

class MysteriousGiftCtrl_Base : public RoomView {
 protected:
  void FindObjs() override {
    giftContaner_ = Require("GiftContaner");
    moveGift_ = Require("CollectPart/MoveGift");
    openGift_ = Require("CollectPart/OpenGift");
    rewards_ = Require("CollectPart/OpenGift/Rewards");
    landed_ = Require<Text>("CollectPart/CollectInfo/CollectInfoText");
    hints_ = Require("Hints");
    // The hints that a gift's column and its cell show until the gift sinks out of them.
    for (const char* hint : {"Chute", "Gift"}) hints_->Require(hint);
  }

  Handle<Node> giftContaner_;
  Handle<Node> moveGift_;
  Handle<Node> openGift_;
  Handle<Node> rewards_;
  Handle<Text> landed_;
  Handle<Node> hints_;
};

class MysteriousGiftPanelCtrl : public MysteriousGiftCtrl_Base {
 protected:
  void InitBingoGrideNode(BingoGridNode& cell, const Handle<Node>& object) override {
    RoomView::InitBingoGrideNode(cell, object);
    // Looks at the top cell of this cell's column, so the whole column under a gift is marked. The
    // gift's own cell gets both hints.
    if (IsSpecial(*PanelData()->GetNode(cell.horiPosIndex, 0))) ShowHint(cell, hints_->Require("Chute"));
    if (IsSpecial(*cell.NodeData)) ShowHint(cell, hints_->Require("Gift"));
  }

  void OnStart() override {
    RoomView::OnStart();
    ShowTally(landed_, 0, kGiftsToLand);
  }

  void DoNodeSelectSpecilAction(const DaubResult& result) override {
    // Compares all gifts with what is on show and does not ask which cell was daubed, since one
    // daub can both find a gift and let it fall.
    for (const SinkingGift& gift : GetNeedMoveGifts()) Slide(gift);
    RoomView::DoNodeSelectSpecilAction(result);
  }

  void ShowBingoEffect(TaskQuence& chain) override {
    ShowBingoEffectAfter(chain, Bind(this, &MysteriousGiftPanelCtrl::AddFinale));
  }

 private:
  // What the screen shows of a gift, as against the SinkingGift that the rule has moved already.
  struct ShownGift {
    Handle<Node> picture;
    /// The row that it stands on, or is sliding to.
    int row = 0;
  };

  /// Makes the gifts that are missing, and answers those that have sunk since they were last shown.
  std::vector<SinkingGift> GetNeedMoveGifts() {
    std::vector<SinkingGift> gifts = GiftsOf(*PanelData());
    for (const SinkingGift& gift : gifts) {
      // A new gift appears in the top row even if the rule has already let it sink, so the player
      // sees it fall from where it was found.
      if (!gifts_.contains(gift.column)) Unveil(*Grid()->GetNode(gift.column, 0));
    }
    // Every gift has an entry after the loop above, which `at` depends on. Gifts whose shown row
    // is up to date are dropped from the list.
    std::erase_if(gifts, [this](const SinkingGift& gift) { return gifts_.at(gift.column).row == gift.row; });
    return gifts;
  }

  void Unveil(const BingoGridNode& cell) {
    cell.background->Require("Gift")->SetActive(false);
    // The row is left at its default of 0, the row in which gifts are found.
    gifts_[cell.horiPosIndex] = {PopOnto(cell, moveGift_, giftContaner_)};
  }

  void Slide(const SinkingGift& gift) {
    ShownGift& shown = gifts_.at(gift.column);
    // Needs the old row, so it is worked out before the row is overwritten.
    const float seconds = std::min(kSecondsPerRow * static_cast<float>(gift.row - shown.row), kLongestSlideSeconds);
    // Set as the slide starts, so that the next daub measures from the target and HasLanded below
    // judges the new row.
    shown.row = gift.row;
    const Vec2 place = PlaceOf(Grid()->GetNode(gift.column, gift.row)->NodeObj, shown.picture);
    TweenSequence slide = Tweens::Sequence(this);
    slide.Append(Tweens::Move(shown.picture, HasLanded(shown) ? place + kDropToRug : place, seconds));
    // The tally goes up when the gift reaches the rug, not when the slide begins.
    if (HasLanded(shown)) slide.Call([this] { CountLanding(); });
  }

  // True from the moment a gift sets off for the bottom row, while landedCount_ counts only
  // arrivals.
  bool HasLanded(const ShownGift& gift) const { return gift.row == Grid()->vertCount() - 1; }

  void CountLanding() {
    // The third gift can come down as well, and the text must not go beyond two of two.
    landedCount_ = std::min(landedCount_ + 1, kGiftsToLand);
    ShowTally(landed_, landedCount_, kGiftsToLand);
  }

  // The gifts set off after a second, the chest opens when their flight is over, and the prize
  // stays in view for two seconds before it is put away.
  void AddFinale(TweenSequence& finale) {
    finale.Wait(kFinaleDelay)
        .Call([this] { GatherGifts(); })
        .Wait(kFlightSeconds)
        .Call([this] { OpenPrize(); })
        .Wait(kPrizeSeconds)
        .Call([this] { openGift_->SetActive(false); });
  }

  void GatherGifts() {
    for (const auto& [column, gift] : gifts_) {
      // Copies fly to the chest and the landed gifts stay on the rug. A gift still stuck in its
      // column is passed over.
      if (HasLanded(gift)) FlyTo(CopyAt(gift.picture, gift.picture), openGift_, {});
    }
  }

  void OpenPrize() {
    PlaySpecilSound("gift_open_chest");
    openGift_->SetActive(true);
    AnimationExtension::OrderPlay(openGift_->Get<Animation>());
    // The first item goes to the first child of the rewards and so on, so there must be a child
    // for each item of the prize.
    for (int index = 0; const ToolsItem& item : GiftPrizeOf(*PanelData())) {
      IconValueCtrl::SetIconValue(rewards_->Child(index++), VQPCD::LoadItemTypeSprite(item.Type),
                                  std::to_string(item.Count));
    }
  }

  /// By column.
  std::map<int, ShownGift> gifts_;
  int landedCount_ = 0;
};

}  // namespace

void AddMysteriousGiftView(ComponentTable& table) { table.Add<MysteriousGiftPanelCtrl>("MysteriousGiftPanelCtrl"); }

}  // namespace rooms
