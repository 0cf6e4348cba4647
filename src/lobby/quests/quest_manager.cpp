/*
 * Holds the quests' progress in a map by id, next to the rows of the quest table that define them.
 * A quest goes from in progress to finished, then to waiting for its reset once the reward is
 * collected, and starts again when its day or week is over. Progress comes in by quest type, and
 * the quests that count the others are worked out after it. Changes are made in the map first and
 * written to the player's data through a pending save. Midnight and a change of account both lead
 * back to the check for overdue quests.
 */
#include "lobby/quests/quest_manager.h"

#include <algorithm>
#include <cmath>

#include "core/helpers/saturated.h"
#include "core/time/time_helper.h"
#include "data/player/player_game_data.h"
#include "data/tables/table_data_manager.h"
#include "defs/project_define.h"
#include "defs/project_message.h"
#include "framework/assets/resource_manager.h"
#include "framework/config/logger.h"
#include "framework/messages/message_bus.h"
#include "framework/scheduling/scheduler.h"
#include "round_engine/config/bingo_paths.h"
#include "round_engine/config/levels.h"

namespace {

constexpr std::string_view kSaveKey = "quests";
constexpr int kDaysPerWeek = 7;

using SavedQuests = std::map<int, QuestSaveItem>;

bool IsDaily(QuestGroupType group) { return group == QuestGroupType::Daily; }

// Missing and unreadable text both give an empty map. The quests then start afresh, and the save
// that follows replaces the unreadable text.
SavedQuests ReadTaskInfo() {
  try {
    return JsonHelper::DecodeJosn<SavedQuests>(PlayerGD::r().TaskInfo).value_or(SavedQuests());
  } catch (const JsonError& error) {
    CLoger::LogWarning(std::string("The saved quests are unreadable and start again: ") + error.what());
    return {};
  }
}

/// A finished quest is never due: it waits for its reward to be collected, whatever the date.
bool IsDueToStart(const QuestSaveItem& quest, QuestGroupType group) {
  if (quest.State == QuestState::None) return true;
  const bool endsWithPeriod = quest.State == QuestState::InProgress || quest.State == QuestState::WaitReSet;
  return endsWithPeriod && GameTaskMananger::CheckTaskIsOutTime(group, quest.StartTime);
}

}  // namespace

void QuestSaveItem::Start(QuestGroupType group) {
  State = QuestState::InProgress;
  // The start of the period is stored, not the moment: a daily quest begun at 15:40 carries 00:00
  // of that day, so it ends at the next midnight and not a day later at 15:40.
  StartTime = GameTaskMananger::GetStartTime(group, DateTime::Now());
  Count = 0;
}

DateTime GameTaskMananger::GetStartTime(QuestGroupType group, const DateTime& now) {
  return IsDaily(group) ? now.Date() : TimeHelper::GetWeekStartTime(now);
}

bool GameTaskMananger::CheckTaskIsOutTime(QuestGroupType group, const DateTime& start) {
  // A weekly quest that began on Sunday the 3rd is 6 days old on Saturday the 9th and goes on; on
  // Sunday the 10th it is 7 days old and over.
  return TimeHelper::GetIntervalDay(start, DateTime::Now()) >= (IsDaily(group) ? 1 : kDaysPerWeek);
}

SpriteRef GameTaskMananger::LoadTaskTypeIcon(QuestType type) {
  return ResourceManager::I().LoadMulitSprite(VQPCD::AtlasPath, "TaskIcon", std::string(EnumName(type)));
}

void GameTaskMananger::OutInit() {
  if (std::exchange(isInit_, true)) return;
  const auto* rows = TableDataMannager::I().GetTableRowDatas<GameTaskConfig>(VQPCD::BingoConfigs);
  // Without rows the list stays empty, and InitAllTask then reads nothing and sets no timer.
  if (rows) taskConfigs_ = *rows;
  InitAllTask();
  MessageManger::AddEvent(this, {ProjectMessage::OnChangeAcount, ProjectMessage::SyncDataFinish_S2C},
                          &GameTaskMananger::OnReciveProjectMessage);
  // The timer counts frames, which stand still while the device sleeps through midnight.
  MessageManger::AddEvent(this, ProjectMessage::OnGameDayChange, &GameTaskMananger::OnMidnight);
}

void GameTaskMananger::InitAllTask() {
  if (taskConfigs_.empty()) return;
  questCache_ = ReadTaskInfo();
  RestartOverdueQuests();
  ArmMidnightTimer();
}

void GameTaskMananger::RestartOverdueQuests() {
  for (const GameTaskConfig& config : taskConfigs_) {
    // A saved quest is left as it is. One that is new to the table is added with the state None,
    // which makes it due to start just below.
    QuestSaveItem& quest = questCache_.try_emplace(config.id, QuestSaveItem{.Id = config.id}).first->second;
    // A period that would begin after now goes on in the present one, and ends with it.
    if (TimeHelper::HoldToNow(quest.StartTime)) quest.StartTime = GetStartTime(config.groupBy, quest.StartTime);
    if (IsDueToStart(quest, config.groupBy)) quest.Start(config.groupBy);
  }
  SaveTaskData();
}

void GameTaskMananger::ArmMidnightTimer() {
  const Callback<> onMidnight = Bind(this, &GameTaskMananger::OnMidnight);
  const TimeSpan untilMidnight = ProjectDefine::DayTimeSpan - DateTime::Now().TimeOfDay();
  // This runs again after a change of account and after each midnight, so the earlier timer is
  // taken off first and one remains.
  SchudleManger::I().UnSchudle(onMidnight);
  // Rounded up so as not to fire before midnight, when the old day would still count: at
  // 23:59:30.4 there are 29.6 seconds left, and the timer is set to 30.
  SchudleManger::I().Schudle(onMidnight, static_cast<float>(std::ceil(untilMidnight.TotalSeconds())));
}

void GameTaskMananger::OnMidnight() {
  // The timer and the day-change message may both arrive for the same midnight. The second pass
  // finds the quests begun today and leaves them alone.
  RestartOverdueQuests();
  ArmMidnightTimer();
}

void GameTaskMananger::OnReciveProjectMessage() {
  // These were finished under the data that is now being replaced.
  newFinish_.clear();
  InitAllTask();
}

std::vector<GameTaskConfig> GameTaskMananger::GetAllTaskConfig(const Filter& filter) const {
  std::vector<GameTaskConfig> configs = taskConfigs_;
  // Erases what the filter turns down. With no filter the whole table is returned, in its own
  // order.
  if (filter) std::erase_if(configs, std::not_fn(filter));
  return configs;
}

const QuestSaveItem* GameTaskMananger::GetQuestSaveItemById(int id) const {
  const auto found = questCache_.find(id);
  return found == questCache_.end() ? nullptr : &found->second;
}

bool GameTaskMananger::QuestIsFinish(const GameTaskConfig& config) const {
  const QuestSaveItem* quest = GetQuestSaveItemById(config.id);
  return quest && (quest->State == QuestState::Finish || quest->State == QuestState::WaitReSet);
}

QuestSaveItem* GameTaskMananger::FindRunning(const GameTaskConfig& config) {
  const auto found = questCache_.find(config.id);
  return found != questCache_.end() && found->second.State == QuestState::InProgress ? &found->second : nullptr;
}

void GameTaskMananger::Finish(const GameTaskConfig& config, QuestSaveItem& quest) {
  // Set before the copy is made, so that the entry in the list of new finishes also says finished.
  quest.State = QuestState::Finish;
  newFinish_.emplace_back(config, quest);
}

void GameTaskMananger::SetTaskState(int id, QuestState state) {
  if (const auto found = questCache_.find(id); found != questCache_.end()) found->second.State = state;
  SaveTaskData();
}

void GameTaskMananger::UpdateByTaskType(QuestType type, int count, bool isCheckAll) {
  for (const GameTaskConfig& config : taskConfigs_) {
    QuestSaveItem* quest = config.taskType == type ? FindRunning(config) : nullptr;
    if (!quest) continue;
    // The sum is held at the limit of int instead of wrapping round. Nothing is cut off at the
    // target: 4 of 5 plus 3 is kept as 7.
    quest->Count = Saturated::Sum(quest->Count, count);
    if (quest->Count >= config.targetCount) Finish(config, *quest);
  }
  // Comes after the loop, so that quests finished by this very update are counted.
  if (isCheckAll) CheckCompleteAllQuest();
  SaveTaskData();
}

void GameTaskMananger::CheckCompleteAllQuest() {
  for (const GameTaskConfig& config : taskConfigs_) {
    QuestSaveItem* quest = config.taskType == QuestType::CompleteAll ? FindRunning(config) : nullptr;
    if (!quest) continue;
    // Quests of the type CompleteAll are left out, or this one would wait for itself.
    const auto others = GetAllTaskConfig([&](const GameTaskConfig& other) {
      return other.groupBy == config.groupBy && other.taskType != QuestType::CompleteAll;
    });
    // Counted anew each time instead of added to, so repeated calls do no harm. With five others
    // of which three are finished, collected or not, the count is 3, and the quest finishes at 5.
    quest->Count =
        static_cast<int>(std::ranges::count_if(others, [this](const auto& other) { return QuestIsFinish(other); }));
    if (quest->Count == std::ssize(others)) Finish(config, *quest);
  }
  SaveTaskData();
}

void GameTaskMananger::UpdateCompleteAllQuest(bool isAsync) {
  if (isAsync) return CheckCompleteAllQuest();
  PendingSaves::Request(kSaveKey, Bind(this, &GameTaskMananger::CheckCompleteAllQuest));
}

void GameTaskMananger::SaveTaskData() {
  // An empty map means that no quests have been loaded, and writing it would wipe the saved ones.
  if (!questCache_.empty()) PendingSaves::Request(kSaveKey, Bind(this, &GameTaskMananger::WriteTaskInfo));
}

void GameTaskMananger::WriteTaskInfo() { PlayerGD::w().TaskInfo = JsonHelper::ToJson(questCache_); }
