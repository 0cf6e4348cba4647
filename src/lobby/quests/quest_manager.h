// Keeps the daily and weekly quests: counts their progress, saves it, and starts them again when their period is over.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "core/objects/tuple.h"
#include "core/time/date_time.h"
#include "data/tables/rows.h"
#include "defs/quest_type.h"
#include "framework/services/service.h"
#include "platform/render/sprite.h"

/// What is saved of one quest.
struct QuestSaveItem {
  int Id = 0;
  int Count = 0;  ///< May pass the target.
  QuestState State = QuestState::None;
  DateTime StartTime;  ///< Of the present period.

  /// Begins the quest afresh in the period that it is now.
  void Start(QuestGroupType group);

  void VisitFields(auto&& visit) {
    visit("Id", Id);
    visit("Count", Count);
    visit("State", State);
    visit("StartTime", StartTime);
  }
};

class GameTaskMananger : public SingleObject<GameTaskMananger> {
 public:
  using FinishedQuest = CTuple<GameTaskConfig, QuestSaveItem>;
  using Filter = std::function<bool(const GameTaskConfig&)>;

  /// Midnight of the day, or of the week's Sunday.
  static DateTime GetStartTime(QuestGroupType group, const DateTime& now);
  static bool CheckTaskIsOutTime(QuestGroupType group, const DateTime& start);
  static SpriteRef LoadTaskTypeIcon(QuestType type);

  /// Until this has been called there are no quests. Later calls do nothing.
  void OutInit();

  std::vector<GameTaskConfig> GetAllTaskConfig(const Filter& filter = {}) const;
  /// Null for an unknown quest. The pointer is good until the account's data is replaced.
  const QuestSaveItem* GetQuestSaveItemById(int id) const;
  /// Whether or not the reward has been collected.
  bool QuestIsFinish(const GameTaskConfig& config) const;

  void SetTaskState(int id, QuestState state);
  /// Adds `count` to every running quest of the type.
  void UpdateByTaskType(QuestType type, int count, bool isCheckAll = true);
  /// Brings the quests that count their group's other quests up to date.
  void CheckCompleteAllQuest();
  /// True checks at once. False checks at the next frame, in the place of the save, which may absorb it.
  void UpdateCompleteAllQuest(bool isAsync);
  void SaveTaskData();

  std::vector<FinishedQuest> GetNewFinish() const { return newFinish_; }
  void ClearnNewFinish() { newFinish_.clear(); }

 private:
  void InitAllTask();
  void RestartOverdueQuests();
  void ArmMidnightTimer();
  void OnMidnight();
  void OnReciveProjectMessage();
  void WriteTaskInfo();
  /// Null unless the quest is in progress.
  QuestSaveItem* FindRunning(const GameTaskConfig& config);
  void Finish(const GameTaskConfig& config, QuestSaveItem& quest);

  std::map<int, QuestSaveItem> questCache_;
  bool isInit_ = false;
  std::vector<GameTaskConfig> taskConfigs_;
  std::vector<FinishedQuest> newFinish_;
};
