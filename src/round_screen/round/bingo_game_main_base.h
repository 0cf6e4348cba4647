// The scene's side of one round. It owns the engine and the list of card views, runs the start steps, carries called
// numbers and daubs between the two, and pauses and ends the round. It draws nothing: subclasses supply the look.
#pragma once

#include <memory>
#include <vector>

#include "core/tasks/task_sequence.h"
#include "framework/scheduling/schedule.h"
#include "platform/scene/node.h"
#include "round_engine/round/bingo_engine.h"

class BingoPanelBaseCtrl;
struct SelectNodeMsg;

class BingoGameMainBase : public Component {
 public:
  /// The round screen or rules demo that woke last.
  static Handle<BingoGameMainBase> I();

  BingoGameMainBase();

  virtual bool IsNowPage(int panelIndex) const;
  virtual int GetPage(int panelIndex) const;
  virtual void DoChangePage(int /*page*/) {}

  /// Pause and resume. Neither does anything once the round is over.
  virtual void Stop();
  virtual void Continue();
  virtual void UseRocket();
  /// Daubs the number on every card in play.
  virtual void AutoSelectNumber(int number);
  /// Only the first call acts.
  virtual void DoGameOver(GameOverKind kind);
  bool IsGameOver() const { return Engine->GameState() == BingoGameState::GameOver; }

  // The countdown after the last number: remove, pause and resume.
  virtual void CancelCallNumberFinishWait();
  virtual void StopCallNumberFinishWait();
  virtual void ContinueCallNumberFinishWait();

  /// Runs `action` after that much play: the wait is held during a pause and never ends once the round is over.
  void AfterPlaying(float seconds, Callback<> action) { playClock_.Schudle(std::move(action), seconds); }

  /// Set by the subclass before the screen starts.
  std::shared_ptr<BingoEngine> Engine;
  /// View i shows the engine's card i.
  std::vector<Handle<BingoPanelBaseCtrl>> PanelCtrls;
  int PagePanelCount = 2;
  /// From 1.
  int NowPage = 1;
  int MaxPage = 0;
  /// The parent of whatever flies over the cards.
  Handle<Node> TempContaner;
  bool AllowChangePage = false;

 protected:
  void OnAwake() override;
  /// Subscribes the handlers below and calls StartInit(). A subclass that wants none of them replaces it outright.
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

  virtual void StartInit();
  virtual void InitGameStartTask();

  // The start steps, in order. Each continues the chain when it is done.
  virtual void CreatePanels(int count);
  virtual void InitPanels();
  virtual void DoUIOpenAni() {}
  virtual void CreateStartFreeItems() { taskQuence_.ExeTask(); }
  virtual void ShowReading() { taskQuence_.ExeTask(); }
  virtual void GameStart();

  virtual void OnSelectNode(const SelectNodeMsg& request);
  virtual void OnSelectNodeTaskFinish(const DaubResult& result);
  virtual void OnPanelBingoFail();
  virtual void OnAutoSelectChange();
  virtual void OnCallNumberSpeechChange();
  virtual void OnCallNumber(int number);
  virtual void OnUsePower(const UsePowerParm& /*use*/) {}
  virtual void PlayerPowerDataChange();
  /// Starts the countdown.
  virtual void OnCallNumberFinish();
  virtual void OnAddCallNumber();
  virtual void DoQuitGameIn() {}

  /// One second of the countdown; `count` starts at 1. Answers whether to go on.
  virtual bool CallNumberFinishWait(float /*elapsed*/, int /*count*/) { return true; }
  virtual void DoGameOverTask(GameOverKind kind);

  /// Like OnCallNumberFinish(), after that much play.
  void StartCallNumberFinishWaitAfter(float seconds);
  /// Daubs the centre of every card whose view gives it for free.
  void DaubFreeCenters();
  /// Sets MaxPage for the round's cards.
  void CountPages();
  /// The views whose cards take daubs.
  std::vector<Handle<BingoPanelBaseCtrl>> ViewsInPlay() const;

  Handle<Node> panelContaner_;
  /// What is copied for each card that panelContaner_ does not hold yet.
  Handle<Node> panelPrefab_;
  TaskQuence taskQuence_;

 private:
  void StartCallNumberFinishWait();
  LoopFunction Countdown() { return {this, &BingoGameMainBase::CallNumberFinishWait}; }

  /// Ticks only while the round is being played.
  Schudler playClock_;
};
