// The card view that all others derive from. It shows daub marks, collected items, finished patterns, the rocket and
// the beginner's hint, and plays a room's animations one after another. In the rules demo it is silent and takes no
// taps.
#pragma once

#include "round_screen/cards/card_view.h"

class ClassicBingoPanelCtrl : public BingoPanelBaseCtrl {
 public:
  /// Whether the card belongs to the rules demo.
  bool IsRulePanel() const;

  void TipNumberCalled(int number) override;
  void UseRocket() override;

  // Banners over the grid. One that is not auto-hidden stays, and its callback never runs.

  virtual void ShowBingoEffect(int bingoCount, bool isAutoHidden, Callback<> hiddenCallback = {});
  virtual void ShowLoseEffect(bool isAutoHidden, Callback<> hiddenCallback = {});

 protected:
  /// Whether the card is on the page that the player sees.
  bool IsOnShownPage() const;

  void PlaySound(std::string_view name) override;
  /// A sound from the rooms' folder.
  virtual void PlaySpecilSound(std::string_view name);
  void DoClick(Vec2 worldPos) override;
  /// Also looks for the parts of a cell that the room's cells need, on the template that every cell copies.
  void InitUIEvent() override;
  /// Makes the cell's `itemCtrl`.
  virtual std::unique_ptr<GirdItem_IC> GetGridNodeItemCtrl(const Handle<Node>& object);
  /// Leaves only the number and the background showing.
  void InitBingoGrideNode(BingoGridNode& cell, const Handle<Node>& object) override;
  void DoNodeSelectErrorTask(const DaubResult& result) override;

  // The chain of a right daub.

  void ShowNodeSelectRightAction(TaskQuence& chain) override;
  /// Puts the mark of an ordinary daub in place of the number.
  virtual void ShowDaubMark(BingoGridNode& cell);
  /// A free or power daub, which an effect announces.
  virtual void ShowStartFreeSeelctAction(const DaubResult& result);
  virtual void PlayNodeSelectSound(const DaubResult& result);
  /// A room's reaction to a daub, once the mark shows. An override ends by calling this, which continues the chain.
  virtual void DoNodeSelectSpecilAction(const DaubResult& result);
  void ShowToolItemCollectAni(TaskQuence& chain) override;
  /// Holds a winning daub back for as long as room animations play. So ShowBingoEffect(chain) runs exactly once for
  /// each daub, and a room neither tests for its animations there nor calls the step itself.
  void ReachBingoStep(TaskQuence& chain) final;
  void ShowBingoEffect(TaskQuence& chain) override;

  /// Plays the item kind's effect at a point and then calls back; at once when the kind has none.
  virtual void ShowItemEffect(ItemType itemType, Vec2 worldPos, Callback<> callback);
  /// In the world: from below the screen to above it.
  virtual CTuple<Vec2, Vec2> GetRokcetStartEndPos() const;

  // Room animations that must not overlap. A room adds the daub to `nodeSelectAnimationResults` and calls
  // DoNodeSelectAniamtion().

  /// Starts the next queued animation unless one is playing.
  virtual void DoNodeSelectAniamtion();
  /// Takes the earliest daub off the queue; null when there is none.
  virtual DaubResult NextNodeSelectAnimationResult();
  /// Appends one daub's animation.
  virtual void AddNodeSelectAnimationTask(TweenSequence& /*sequence*/, const DaubResult& /*result*/) {}
  bool IsNodeSelectAnimationing() const { return isNodeSelectAnimationing_; }

  std::vector<DaubResult> nodeSelectAnimationResults;

 private:
  void ShowFreeDaub(const DaubResult& result);
  void ApplyCollectedItem(ItemType type);
  void ShowDaubXp(const BingoGridNode& cell);
  void LightCells(const BingoNodes& nodes);
  void ShowBanner(const Handle<Node>& banner, bool isAutoHidden, Callback<> hiddenCallback);
  void FlashNumbers(const std::vector<int>& numbers);
  void FlyRocket(const BingoGridNodes& targets);
  void FinishNodeSelectAnimation();

  bool isNodeSelectAnimationing_ = false;
  /// Winning daubs that wait for the queue to drain.
  std::vector<DaubResult> heldBingos_;
};
