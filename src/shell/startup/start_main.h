// Brings the game up from the main scene: switches, log, account and bridge at once; the loading screen after the
// splash; and under that the other services and the level map. From then on it saves whenever the player leaves.
#pragma once

#include "platform/scene/component.h"

/// Layout: splash, a node that shows until the loading screen takes its place. The switches are the game's settings.
class StartMain : public Component {
 public:
  void Describe(Properties& properties) override;

 protected:
  void OnStart() override;
  void OnFocusChange(bool focused) override;
  void OnQuit() override;

 private:
  void StartGame();
  /// Runs once the player has consented.
  void BeforeLoading();
  void OnUpdateChecked(bool needSync);
  void OnUpdateStaged();

  Handle<Node> splash_;
};
