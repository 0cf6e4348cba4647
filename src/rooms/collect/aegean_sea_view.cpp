// AegeanSea's card: each daub washes half a shell clear of the sand, and a whole shell flies to its place on the beach.
#include <algorithm>

#include "framework/nodes/appearance.h"
#include "framework/scheduling/scheduler.h"
#include "rooms/collect/aegean_sea.h"
#include "rooms/views/cell_hints.h"
#include "rooms/views/components.h"
#include "rooms/views/room_view.h"

namespace rooms {
namespace {

/// Shells are drawn upright. Turned by this, their first half is on the left.
constexpr float kLyingDegrees = 90;
constexpr float kAdmireSeconds = 0.3f;
constexpr float kTurnSeconds = 0.3f;

class AegeanSeaCtrl_Base : public RoomView {
 protected:
  void FindObjs() override {
    collectList_ = Require("CollectPart/CollectList");
    collectPrefabs_ = Require("CollectPart/CollectPrefabs");
    hints_ = Require("Hints");
    // Each hint that marks a shell's halves holds the picture that lies across them.
    for (const Handle<Node>& hint : hints_->Children()) hint->Require("Shell");
  }

  Handle<Node> collectList_;
  Handle<Node> collectPrefabs_;
  Handle<Node> hints_;
};

class AegeanSeaPanelCtrl : public AegeanSeaCtrl_Base {
 public:
  void InitPanel(const Handle<BingoPanel>& panelData) override {
    RoomView::InitPanel(panelData);
    SchudleManger::I().NextFrame(Bind(this, &AegeanSeaPanelCtrl::BuryShells));
  }

 protected:
  void DoNodeSelectSpecilAction(const DaubResult& result) override {
    if (const std::optional<Seashell> shell = ShellOn(*result->Node)) {
      const Handle<Node> picture = collectPrefabs_->Child(shell->index);
      picture->Child(result->Node.Get() == shell->first ? 0 : 1)->SetActive(true);
      // By what shows, since a power's daub of the other half may still be on its way.
      if (std::ranges::all_of(picture->ChildNodes(), &Node::IsActiveSelf)) Collect(*shell);
    }
    RoomView::DoNodeSelectSpecilAction(result);
  }

  void ShowBingoEffect(TaskQuence& chain) override { ShowBingoEffectAfter(chain, kAdmireSeconds + kFlightSeconds); }

 private:
  void BuryShells() {
    if (!PanelData()) return;
    HideChildren(collectList_);
    for (const Seashell& shell : ShellsOf(*PanelData())) {
      collectList_->Child(shell.index)->SetActive(true);
      const Handle<Node> picture = collectPrefabs_->Child(shell.index);
      HideChildren(picture);
      picture->SetActive(true);
      LayAcross(shell, picture);
      for (BingoGridNode* half : BingoNodeToGridNodes({shell.first, shell.second})) {
        LayAcross(shell, ShowHint(*half, hints_->Child(shell.index))->Require("Shell"));
      }
    }
  }

  void LayAcross(const Seashell& shell, const Handle<Node>& picture) const {
    const auto placeOf = [&](const BingoNode* half) { return PlaceOf(BingoNodeToGridNode(*half)->NodeObj, picture); };
    picture->SetLocalPosition((placeOf(shell.first) + placeOf(shell.second)) / 2.f);
    picture->SetRotation(shell.IsUpright() ? 0 : kLyingDegrees);
  }

  void Collect(const Seashell& shell) {
    const Handle<Node> picture = collectPrefabs_->Child(shell.index);
    const Handle<Node> entry = collectList_->Child(shell.index);
    Tweens::Sequence(this)
        .Wait(kAdmireSeconds)
        .Append(Tweens::Move(picture, PlaceOf(entry, picture), kFlightSeconds))
        .Join(Tweens::Scale(picture, entry->Scale(), kFlightSeconds))
        .Join(Tweens::Rotate(picture, 0.f, kTurnSeconds))
        .Call([picture, entry] {
          picture->SetActive(false);
          TransformExtensions::SwapState(entry, true);
        });
  }
};

}  // namespace

void AddAegeanSeaView(ComponentTable& table) { table.Add<AegeanSeaPanelCtrl>("AegeanSeaPanelCtrl"); }

}  // namespace rooms
