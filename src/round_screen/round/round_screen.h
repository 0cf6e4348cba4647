// The round screen of every level. It fills in the base's steps: the engine, big or small cards, paging, the count-in,
// powers, the countdown, the rocket and the way out. The guided first round is in guided_round.cpp.
#pragma once

#include <optional>

#include "framework/screens/view_binding.h"
#include "framework/tutorial/tutorial.h"
#include "round_engine/round/bingo_game_contents.h"
#include "round_screen/round/bingo_game_main_base.h"

class ClassicBingoEngine;
class Image;
class ScrollView;
struct BingoGridNode;

class BingoGameMainUICtrl_Base : public ViewBinding<BingoGameMainBase> {
 protected:
  void FindObjs() override;

  Handle<Image> background_;
  Handle<Node> bingoGameContent_;
  Handle<ScrollView> bigCardScrollRect_;
  Handle<ScrollView> smallCardScrollRect_;
};

class VesperQuillContentCtrl : public BingoGameMainUICtrl_Base, public ITouristGuide {
 public:
  /// From the last number until the countdown runs and the bars show the end state.
  static constexpr float kEndStateDelaySeconds = 3;

  /// Empty outside a round.
  static Handle<VesperQuillContentCtrl> Me();
  /// Whether the lesson of the first round has yet to begin.
  static bool NeedTouriGuide();
  /// Whether this round is that lesson.
  bool IsGuidedRound() const { return isGuided_; }

  ClassicBingoEngine& VQEngine() const;
  /// Whether all cards are shown small on one page, rather than two to a page.
  bool IsSmallPanel() const { return isSmallPanel_; }
  /// Of every card, and of what flies onto one.
  Vec2 PanelScale() const { return panelScale_; }

  void DoChangePage(int page) override;
  void UseRocket() override;
  /// Waits while an offer waits for the store, so that what is paid for is delivered.
  void DoGameOver(GameOverKind kind) override;
  /// Queues a tip that marks the called numbers left undaubed, for a round that timed out or that the player ended.
  virtual void CheckShowTipMissBall(GameOverKind kind);

  void StartGuide(int index, TouristGuideUICtrl& ui) override;
  void EndGuide(int index, TouristGuideUICtrl& ui) override;

 protected:
  void OnAwake() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnQuit() override;
  void OnDestroy() override;

  void CreatePanels(int count) override;
  void DoUIOpenAni() override;
  void CreateStartFreeItems() override;
  void ShowReading() override;
  void GameStart() override;
  void OnCallNumber(int number) override;
  void OnUsePower(const UsePowerParm& use) override;
  void OnCallNumberFinish() override;
  bool CallNumberFinishWait(float elapsed, int count) override;
  void DoGameOverTask(GameOverKind kind) override;
  /// Ends the round if it was asked to while the store had yet to answer, unless what was bought keeps it going.
  void OnOfferAnswered(bool isBought);
  void DoQuitGameIn() override { DoGameOver(GameOverKind::GO_ForceQuit); }

 private:
  // round_screen_layout.cpp
  static bool IsSmallCard();
  void InitUICardModelData();
  void ScalePanelGrids(Vec2 rate);
  void OnCardShowModelChange();
  void GusturePageChange(float swipe);

  // round_screen.cpp
  void ContinueAfter(float seconds);
  void ShowPowerDaub(const DaubResult& result, Vec2 from);
  void ShowGameOverTip(GameOverKind kind);
  void CloseGameMain(GameOverKind kind);
  void ReadAheadSummary();
  void Leave(GameOverKind kind);
  /// Whether the numbers have run out, if only once, or no card is left to play.
  bool IsPlayedOut() const;
  /// Has the engine end the round as if the player had waited for that, and shows nothing of it.
  void SettleUnseen();
  /// Pays a round that has ended in a way that pays, once, where the summary screen does not.
  void PayOut();

  // round_cover.cpp
  /// Whether anything hides the cards: a screen above this one that is drawn over it, or the overlay's message or
  /// reward popup.
  bool IsCovered() const;
  /// Runs a step of the start now, or once nothing hides the cards.
  void WhenInSight(Callback<> step);
  /// Holds a round in play while it is covered, and lets it go on once it is not.
  void HoldWhileCovered();
  /// Closes what was left open under the round, such as a dialog of the map or of the bet screen that the player
  /// walked away from: nobody could see or answer it.
  void CloseScreensBeneath() const;

  // guided_round.cpp
  void StartGuidedRound();
  void OpenGuideStep(int index);
  void BeginDaubLesson();
  void DaubGuideCell(std::size_t index);
  void CloseGuideSteps();

  Handle<ScrollView> panelScrollRect_;
  Vec2 panelScale_{1, 1};
  bool isSmallPanel_ = false;
  bool hasCalledAll_ = false;
  /// The round has ended in a way that pays.
  bool isPayoutDue_ = false;
  std::optional<GameOverKind> endAfterPurchase_;
  bool isGuided_ = false;
  /// The round was paused because something came over it.
  bool isHeldByCover_ = false;
  Callback<> stepInSight_;
  RoutineId pageTurn_ = 0;
  std::optional<BingoGameContents> gameContents_;
  /// The cells that the lesson has the player daub, in order.
  std::vector<BingoGridNode*> toristNodes_;
  std::vector<Handle<TouristGuideUICtrl>> guideSteps_;
};
