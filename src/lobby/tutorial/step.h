// The controller of an ordinary tutorial step, and the base of the special ones. The layout says what the step shows
// and what ends it; the controller tells the driving screen and stores the step as finished.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "framework/tutorial/tutorial.h"
#include "lobby/tutorial/step_event.h"
#include "platform/scene/node.h"

/// Layout: awakeEvent, startEvent, finishEvent, ShowHidenObjes.
class CoomTouristGuidUICtrl : public TouristGuideUICtrl {
 public:
  /// Ends the step. After `dealyClose` seconds the driver is told and the screen goes.
  void OnClickButton(float dealyClose);
  /// The same without the finish event, and without telling the driver.
  void AutoClose(float dealyClose);

  // Play the node's clip forward, and backward.
  void OlderPlayAnimation(const Handle<Node>& obj);
  void ReserverAnimation(const Handle<Node>& obj);
  // ShowHidenObjes, with their transitions and at once.
  void ShowObjects() { SwapObjects(true); }
  void HiddenObjects() { SwapObjects(false); }
  void SetShowHidenObjects(bool isShow);
  void AddData(const std::string& text);

  void Fire(const StepEvent& event);
  /// Whether the player has answered, after which presses count for nothing.
  bool IsClicked() const { return isClicked_; }

  void Describe(Properties& properties) override;

  /// What the player chose, for the driver to read.
  std::vector<std::string> UIDatas;

 protected:
  /// How long the special steps linger while they fade.
  static constexpr float kLingerSeconds = 0.5f;

  void OnAwake() override;
  void OnStart() override;

  /// True for the first answer only.
  bool TakeClick() { return !std::exchange(isClicked_, true); }
  void StoreFinished() const;
  void TellStart();
  void TellEnd(int index);
  void Close();
  void CloseAfter(float seconds);

  StepEvent finishEvent_;
  bool isClicked_ = false;

 private:
  void Call(const StepCall& call);
  void SwapObjects(bool isShow);
  bool WatchDriver();

  StepEvent awakeEvent_;
  StepEvent startEvent_;
  std::vector<Handle<Node>> showHidenObjes_;
};
