// What happens around each opening of the level map: the once-only start of quests and ads, and a short chain of music,
// the rate dialog and the invite reward. It stands beside the map's controller, and lives as long as that map.
#pragma once

#include "core/tasks/task_sequence.h"
#include "platform/scene/component.h"

class LevelMapCommonLogic : public Component {
 public:
  /// The lobby's tune, which plays on until a round begins.
  static constexpr char kMusic[] = "bgm";

  void ShowQuit();

 protected:
  void OnStart() override { InitMannager(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  static void InitMannager();
  static void InitPlayerData();

  void OnLoadingShowFinish();
  void DoLoadFinishThing();
  void DoAddTask();
  void ShowRateDialog();
  void AddEmptyTask();

  void CheckInviteReward();
  void QueueInviteReward(int gems);
  /// Announces gems that have been credited already.
  void DoInviteReward(int gems);

  TaskQuence taskQuence_;
};
