// IceMagic's card: gems lie under the numbers. Daub by daub, a group shatters, the rest fall and the score counts up.
#include <algorithm>
#include <map>
#include <string>

#include "core/objects/object_pool.h"
#include "framework/animation/clip_helpers.h"
#include "framework/nodes/util.h"
#include "rooms/chain/ice_magic.h"
#include "rooms/views/components.h"
#include "rooms/views/counters.h"
#include "rooms/views/room_view.h"
#include "ui/transitions/ui_functions.h"

namespace rooms {
namespace {

constexpr float kDealIntervalSeconds = 0.05f;
constexpr float kDealSettleSeconds = 0.6f;
constexpr float kFallSeconds = 0.5f;
constexpr float kShatterSeconds = 0.6f;
// From the start of an explosion until its gem goes, and from then until it ends.
constexpr float kCrackSeconds = 0.3f;
constexpr float kShardSeconds = 1;

constexpr char kExplosionKey[] = "e";
std::string GemKey(int colour) { return "d_" + std::to_string(colour); }

std::string ScoreText(std::int64_t score) { return OutOf(static_cast<int>(score), kIceScoreGoal); }

class IceMagicCtrl_Base : public RoomView {
 protected:
  void FindObjs() override {
    iceContaner_ = Require("IceContaner");
    iceBoxs_ = Require("CollectPart/IceBoxs");
    explode_ = Require("CollectPart/Explode");
    explosions_ = Require("Explosions");
    pointInfo_ = Require<Text>("CollectPart/PointInfo");
    gauge_ = Require<Image>("CollectPart/Progress/Fill");
    penguin_ = Require<Animation>("CollectPart/Penguin");
  }

  Handle<Node> iceContaner_;
  Handle<Node> iceBoxs_;
  Handle<Node> explode_;
  Handle<Node> explosions_;
  Handle<Text> pointInfo_;
  Handle<Image> gauge_;
  Handle<Animation> penguin_;
};

class IceMagicPanelCtrl : public IceMagicCtrl_Base {
 public:
  void InitPanel(const Handle<BingoPanel>& panelData) override {
    RoomView::InitPanel(panelData);
    if (panelData) StartCreate();
  }

 protected:
  void OnAwake() override {
    RoomView::OnAwake();
    objPool_.OnAccess([](const std::string&, const Handle<Node>& object) { object->SetActive(true); },
                      [](const std::string&, const Handle<Node>& object) { object->SetActive(false); });
  }

  void OnStart() override {
    RoomView::OnStart();
    pointInfo_->SetText(ScoreText(0));
  }

  void DoNodeSelectSpecilAction(const DaubResult& result) override {
    // A win goes on once its own shatter plays: until then the queue may stand idle, and would not hold the banner.
    if (result->BingoInfos.empty()) RoomView::DoNodeSelectSpecilAction(result);
    nodeSelectAnimationResults.push_back(result);
    DoNodeSelectAniamtion();
  }

  /// Each fall builds on the one before, so the queue waits for a daub that is still on its way, as a power's is.
  DaubResult NextNodeSelectAnimationResult() override {
    const bool isNextHere =
        std::ranges::count(nodeSelectAnimationResults, nowResultIndex_ + 1, &NodeSelectResult::Index) > 0;
    if (!startEnd_ || !isNextHere) return nullptr;
    ++nowResultIndex_;
    return RoomView::NextNodeSelectAnimationResult();
  }

  void AddNodeSelectAnimationTask(TweenSequence& sequence, const DaubResult& result) override {
    const Shatter shatter = ShatterOf(*result);
    PlaySpecilSound("ice_magic_explode");
    for (const BingoGridNode* cell : BingoNodeToGridNodes(shatter.group)) ShowCollect(*cell, shatter.colour);
    sequence.Wait(kShatterSeconds)
        .Call([this, shatter] {
          ShowScore(shatter.score);
          for (const GemFall& fall : shatter.falls) ShowFall(fall);
        })
        .Wait(kFallSeconds);
    if (!result->BingoInfos.empty()) RoomView::DoNodeSelectSpecilAction(result);
  }

 private:
  /// Drops the first gems in. Their colours are read now, since the free daub changes them meanwhile.
  void StartCreate() {
    TweenSequence deal = Tweens::Sequence(this);
    const int rows = Grid()->vertCount();
    for (int row = rows - 1; row >= 0; --row) {
      for (const BingoGridNode* cell : Grid()->GetHoriNodes(row)) {
        deal.Call([this, cell, colour = cell->NodeData->NodeSpecilType, offset = rows - row] {
          Drop(CreateDiamon(cell->horiPosIndex, colour, offset), *cell);
        });
        deal.Wait(kDealIntervalSeconds);
      }
    }
    deal.Wait(kDealSettleSeconds - kDealIntervalSeconds).Call([this] {
      startEnd_ = true;
      DoNodeSelectAniamtion();
    });
  }

  /// A gem that many cells above the column's top one.
  Handle<Node> CreateDiamon(int column, int colour, int offset) {
    const Handle<Node> gem =
        objPool_.Get(GemKey(colour), [&] { return Util::CreateObj(iceBoxs_->Child(colour - 1), iceContaner_); });
    const BingoGridNode& top = *Grid()->GetNode(column, 0);
    gem->SetLocalPosition(PlaceOf(top.NodeObj, gem) + Vec2(0, top.height * static_cast<float>(offset)));
    return gem;
  }

  void ReleaseDiamon(const BingoGridNode& cell, int colour) {
    objPool_.PutBack(GemKey(colour), gems_.at(&cell));
    gems_.erase(&cell);
  }

  void Drop(Handle<Node> gem, const BingoGridNode& cell) {
    Tweens::Move(gem, PlaceOf(cell.NodeObj, gem), kFallSeconds).Ease(Ease::OutBounce);
    gems_[&cell] = gem;
  }

  /// Falls come from the bottom up, so the cell that a gem leaves has not been refilled yet.
  void ShowFall(const GemFall& fall) {
    const int column = fall.cell->HoriIndex();
    const int from = fall.cell->VertIndex() - fall.rows;
    Drop(from < 0 ? CreateDiamon(column, fall.colour, -from) : gems_.at(Grid()->GetNode(column, from)),
         *BingoNodeToGridNode(*fall.cell));
  }

  void ShowCollect(const BingoGridNode& cell, int colour) {
    const Handle<Node> explosion = objPool_.Get(kExplosionKey, [&] { return CopyOnto(cell, explode_, explosions_); });
    explosion->SetWorldPosition(cell.NodeObj->WorldPosition());
    ShowOnly(explosion->Require("Shards")->Child(colour - 1));
    AnimationExtension::OrderPlay(explosion->Get<Animation>());
    Tweens::Sequence(this)
        .Wait(kCrackSeconds)
        .Call([this, &cell, colour] { ReleaseDiamon(cell, colour); })
        .Wait(kShardSeconds)
        .Call([this, explosion] { objPool_.PutBack(kExplosionKey, explosion); });
  }

  void ShowScore(int score) {
    UICF::LerpNumberText(pointInfo_, lastPoint_, score, kFallSeconds, ScoreText);
    MoveGauge(gauge_, score, kIceScoreGoal, kFallSeconds);
    penguin_->Play(score >= kIceScoreGoal ? "Cheer" : "Hop");
    lastPoint_ = score;
  }

  ObjectPool<Handle<Node>> objPool_;
  /// The gem that lies on each cell, or is falling to it.
  std::map<const BingoGridNode*, Handle<Node>> gems_;
  /// The Index of the daub that was shown last.
  int nowResultIndex_ = -1;
  /// Whether the first gems have landed.
  bool startEnd_ = false;
  int lastPoint_ = 0;
};

}  // namespace

void AddIceMagicView(ComponentTable& table) { table.Add<IceMagicPanelCtrl>("IceMagicPanelCtrl"); }

}  // namespace rooms
