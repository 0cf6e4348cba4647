/*
 * Keeps two tool bars alive at once, one for big cards and one for small. The bar that fits the
 * card size sits under this layer, while the other is moved under the round screen's node. That
 * choice is made at start and again a frame after each message about the card size, and each bar's
 * IsShow records it for PowerIconPos(). Guide, lock and number board calls go to both bars, so a
 * later switch finds them in the same state.
 */
#include "round_screen/toolbar/tool_layer.h"

#include "core/run_state.h"
#include "framework/messages/message_bus.h"
#include "framework/nodes/appearance.h"
#include "framework/nodes/util.h"
#include "framework/scheduling/scheduler.h"
#include "round_engine/cards/bingo_numbers.h"
#include "round_screen/cards/bingo_grid.h"
#include "round_screen/round/round_screen.h"
#include "round_screen/toolbar/tool_bar.h"
#include "ui/dialogs/settings_dialog.h"
#include "ui/transitions/show_hide.h"

namespace {

constexpr float kMissTipSeconds = 3;

Handle<VesperQuillToolUICtrl>& Newest() { return RunState<Handle<VesperQuillToolUICtrl>>(); }

// ShowMissBall() returns before asking for the text of an empty list, so the count is at least 1
// here. Counts of 1 and 2 have their own text, and 3 already gives "Missed Many Balls".
const char* MissText(std::size_t count) {
  if (count == 1) return "Missed One Ball";
  return count == 2 ? "Missed Two Balls" : "Missed Many Balls";
}

}  // namespace

void BingoGameMainToolUICtrl_Base::FindObjs() {
  smallCaradLayout_ = Require("SmallCaradLayout");
  bigCardLayout_ = Require("BigCardLayout");
  tempContaner_ = Require("TempContaner");
  ballprefabs_ = Require("Prefabs/Ballprefabs");
  // The result is dropped: this only looks up the "Number" child of each column's template at
  // binding, as CreateBallPrefabByNumber() relies on it later.
  for (int column = 0; column < kBallColumns; ++column) ballprefabs_->Child(column)->Require("Number");
  tipMissBall_ = Require("TipMissBall");
}

Handle<VesperQuillToolUICtrl> VesperQuillToolUICtrl::I() { return Newest(); }

void VesperQuillToolUICtrl::OnAwake() {
  BingoGameMainToolUICtrl_Base::OnAwake();
  Newest() = this;
  // The order matters: InitDynamics() and PowerIconPos() unpack this array as big first, then
  // small.
  dynamicUIs_ = {bigCardLayout_->Require<VesperQuillToolDynamicUICtrl>(),
                 smallCaradLayout_->Require<VesperQuillToolDynamicUICtrl>()};
}

void VesperQuillToolUICtrl::OnStart() {
  // A frame late, so that the round screen has changed its layout by then.
  MessageManger::AddEvent(this, VQEnvets::CardShowModelChange,
                          [this] { SchudleManger::I().NextFrame(Bind(this, &VesperQuillToolUICtrl::InitDynamics)); });
  InitDynamics();
  if (VesperQuillContentCtrl::NeedTouriGuide()) StartGuide();
}

void VesperQuillToolUICtrl::OnDestroy() { MessageManger::RemoveEvent(this); }

void VesperQuillToolUICtrl::InitDynamics() {
  const bool isSmall = VesperQuillContentCtrl::Me()->IsSmallPanel();
  const auto& [big, small] = dynamicUIs_;
  SetDynamics(*small, isSmall);
  SetDynamics(*big, !isSmall);
}

void VesperQuillToolUICtrl::SetDynamics(VesperQuillToolDynamicUICtrl& bar, bool isShow) {
  // The other bar has to keep up with the round, so it stays active and only goes behind the background.
  bar.IsShow = isShow;
  bar.Owner()->SetParent(isShow ? Owner() : VesperQuillContentCtrl::Me()->Owner());
  bar.Owner()->SendToBack();
}

Handle<Node> VesperQuillToolUICtrl::CreateBallPrefabByNumber(int number, const Handle<Node>& parent) {
  // The templates are picked by position, so the children of Ballprefabs have to stay in column
  // order.
  const Handle<Node> prefab = ballprefabs_->Child(ColumnOfBall(number));
  const Handle<Node> ball = Util::CreateObj(prefab, parent ? parent : tempContaner_);
  TransformExtensions::SetChildTextString(ball->Require("Number"), std::to_string(number));
  return ball;
}

Vec2 VesperQuillToolUICtrl::PowerIconPos() const {
  const auto& [big, small] = dynamicUIs_;
  return (big->IsShow ? big : small)->PowerIconPos();
}

void VesperQuillToolUICtrl::StartGuide() {
  for (const auto& bar : dynamicUIs_) bar->StartGuide();
  isTouristGuide_ = true;
}

void VesperQuillToolUICtrl::LockEndButtons() {
  for (const auto& bar : dynamicUIs_) bar->LockEndButtons();
}

void VesperQuillToolUICtrl::ShowNumberBoards(bool isShow) {
  for (const auto& bar : dynamicUIs_) bar->ShowNumberBoard(isShow);
}

// With nothing missed, or during the guide, the callback runs before this returns and the bars
// stay up. Otherwise both bars are switched off and are not switched on again here.
void VesperQuillToolUICtrl::ShowMissBall(const std::vector<BingoGridNode*>& nodes, Callback<> callback) {
  if (nodes.empty() || isTouristGuide_) {
    callback();
    return;
  }
  for (const auto& bar : dynamicUIs_) bar->Owner()->SetActive(false);
  for (const BingoGridNode* cell : nodes) Util::CreateLocalObj(tipMissBall_->Require("MissIcon"), cell->NodeObj, {});

  const Handle<Node> tip = tipMissBall_->Require("TipConent");
  TransformExtensions::SetTextString(tip->Require("ContentText"), MissText(nodes.size()));
  ShowHideSwaperExtention::ShowHideSwap(tip, true);
  // Captures the tip and the callback by value, because it runs long after this call and its
  // parameters have gone.
  const auto finish = [tip, callback] {
    ShowHideSwaperExtention::ShowHideSwap(tip, false);
    callback();
  };
  SchudleManger::I().Schudle(finish, kMissTipSeconds, this);
}
