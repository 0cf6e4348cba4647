// TheGreatNumber's card: every daub brings one of the circus acts onto its cell, in an order of the card's own.
#include <vector>

#include "core/helpers/random_helper.h"
#include "rooms/race/the_great_number.h"
#include "rooms/views/components.h"
#include "rooms/views/counters.h"
#include "rooms/views/room_view.h"

namespace rooms {
namespace {

class TheGreatNumberCtrl_Base : public RoomView {
 protected:
  void FindObjs() override {
    collectList_ = Require("CollectPart/CollectList");
    collectInfoText_ = Require<Text>("CollectPart/CollectInfo/CollectInfoText");
  }

  Handle<Node> collectList_;
  Handle<Text> collectInfoText_;
};

class TheGreatNumberPanelCtrl : public TheGreatNumberCtrl_Base {
 protected:
  void OnAwake() override {
    RoomView::OnAwake();
    acts_ = RandomHelper::Confuse(collectList_->Children());
    ShowTally(collectInfoText_, 0, kGreatNumberActs);
  }

  void DoNodeSelectSpecilAction(const DaubResult& result) override {
    // A power's second daub may come after the bill is full.
    if (const Progress progress = ProgressOf(*result); progress.gained > 0) BringOn(CellOf(*result), progress.total);
    RoomView::DoNodeSelectSpecilAction(result);
  }

 private:
  /// `turn` counts from 1.
  void BringOn(const BingoGridNode& cell, int turn) {
    PopOnto(cell, acts_.at(static_cast<std::size_t>(turn - 1)), cell.NodeObj);
    ShowTally(collectInfoText_, CountOf(*PanelData()), kGreatNumberActs);
    if (turn == kGreatNumberActs) Cheer();
  }

  std::vector<Handle<Node>> acts_;
};

}  // namespace

void AddTheGreatNumberView(ComponentTable& table) { table.Add<TheGreatNumberPanelCtrl>("TheGreatNumberPanelCtrl"); }

}  // namespace rooms
