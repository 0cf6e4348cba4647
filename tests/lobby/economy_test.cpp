// Plays a new player's first two weeks without a screen, on the game's own tables, to keep those in tune.
#include <limits>
#include <map>

#include "core/helpers/random_helper.h"
#include "data/player/player_game_data.h"
#include "framework/messages/message_bus.h"
#include "lobby/quests/quest_manager.h"
#include "rooms/room_table.h"
#include "round_engine/config/game_config.h"
#include "round_engine/config/levels.h"
#include "round_engine/payout/progression.h"
#include "round_engine/payout/puzzle_manager.h"
#include "round_engine/round/classic_bingo_engine.h"
#include "round_engine/round/engine_factory.h"
#include "round_engine/round/engine_hooks.h"
#include "services/purchases/power_packs.h"
#include "support/account_test.h"

namespace {

constexpr int kDaysPerWeek = 7;
constexpr int kDays = 2 * kDaysPerWeek;
constexpr int kRoundsPerDay = 10;
/// Levels up to this one count as early on.
constexpr int kEarlyLevel = 12;
/// Bought with coins whenever the powers have run out.
constexpr int kPowerPack = 1;

/// A player who spends no money, collects one free bonus a day, and plays the newest room at the same stakes.
struct Habit {
  const char* name;
  int cards;
  int bet;
  /// Early on, from one new room to the next.
  int mostRoundsPerLevel;
  /// In all. Videos are watched only when the gems do not cover a round.
  int mostVideos;
};

constexpr Habit kHabits[] = {
    {"Careful", 1, 1, 12, 0}, {"Usual", 2, 2, 4, 0}, {"Keen", 4, 2, 3, 0}, {"Bold", 4, 4, 3, 42}};

class EconomyTest : public AccountTest, public testing::WithParamInterface<Habit> {
 protected:
  EconomyTest() {
    RandomHelper::Seed(1);
    WallClock::Pin(DateTime(2026, 3, 1, 12, 0, 0, DateTimeKind::Local));
    // A whole day passes between two frames.
    MessageManger::I().PerFrameExetute = std::numeric_limits<int>::max();
    GameTaskMananger::I().OutInit();
    EngineHooks::I().findRoom = rooms::FindRoom;
    EngineHooks::I().updateByTaskType = [](QuestType type, int count) {
      GameTaskMananger::I().UpdateByTaskType(type, count);
    };
    BingoEngine::SetPanelCount(GetParam().cards);
    BingoEngine::SetPerCardBet(GetParam().bet);
  }

  void PlayDay() {
    for (int round = 0; round < kRoundsPerDay; ++round) {
      PayForRound();
      PlayRound();
      CollectQuests();
      levelAfterRound_.push_back(PlayerGD::r().PlayerLevel);
    }
    PDM::ChangeDiamon(PlayerGD::r().HouriBounsCount);
    WallClock::Advance(ProjectDefine::DayTimeSpan);
    MessageManger::SendMessage(ProjectMessage::OnGameDayChange);
    StepFrames(2);
  }

  /// The rounds that it took to reach the level; more than were played if it never was.
  long RoundsTo(int level) const {
    return std::ranges::lower_bound(levelAfterRound_, level) - levelAfterRound_.begin() + 1;
  }

  int videos_ = 0;
  /// By quest.
  std::map<int, int> timesCollected_;

 private:
  void PayForRound() {
    const int fee = GetParam().cards * GetParam().bet;
    for (; PlayerGD::r().DiamonCount < fee; ++videos_) PDM::ChangeDiamon(GameConfig::VideoAdReward);
    PDM::ChangeDiamon(-fee);
    if (PlayerGD::r().GetPowerCount() == 0) PowerPacks::BuyForCoins(PowerPacks::All()[kPowerPack]);
  }

  static void PlayRound() {
    const int level = VQPCD::GetCanUnlockBigLevel(PlayerGD::r().PlayerLevel);
    ClassicBingoEngine::SetLevelConfig(*VQPCD::GetBigLevelConfig(level));
    ClassicBingoEngine::SetPuzzleDeatil(BingoPuzzleManager::I().GetPuzzleDetail(level));
    const auto engine = CreateRoundEngine();
    engine->Init(BingoEngine::PanelCount());
    engine->DoStartCreateFreeItems();
    engine->UpdateGameState(BingoGameState::PlayIng);
    engine->DoGameStart();
    for (BingoNode* centre : engine->GetAllPanelCenterNodes()) {
      engine->DoSelectNode(centre->Panel(), *centre, DaubKind::Nst_StartFree);
    }
    for (const int number : engine->GetWillCallNumbers()) Call(*engine, number);
    engine->DoGameOver(GameOverKind::GO_TimeOver);
    engine->Summary();
  }

  /// Daubs the number, and fires the power if that charged it. A cool-down takes the next call.
  static void Call(ClassicBingoEngine& engine, int number) {
    engine.OnCallNumber(number);
    for (BingoPanel* card : engine.FindPanels(BingoPanel::CanOpration)) {
      if (BingoNode* node = card->NumberToNode(number)) engine.DoSelectNode(*card, *node, DaubKind::Nst_Auto);
    }
    if (engine.PowersManager->NowIsUse()) {
      engine.PowersManager->InitNowUsePower();
    } else {
      engine.UsePowerItem();
    }
  }

  void CollectQuests() {
    GameTaskMananger& quests = GameTaskMananger::I();
    for (const auto& finished : quests.GetNewFinish()) {
      const GameTaskConfig& quest = finished.A;
      quests.SetTaskState(quest.id, QuestState::WaitReSet);
      VQPCD::ChangeItemData(quest.rewardType, quest.rewardCount, 0, /*isBroadcaset=*/false);
      ++timesCollected_[quest.id];
    }
    quests.ClearnNewFinish();
  }

  std::vector<int> levelAfterRound_;
};

TEST_P(EconomyTest, APlayerWhoNeverBuysKeepsPlayingAndFindingNewRooms) {
  for (int day = 0; day < kDays; ++day) PlayDay();
  const PlayerGD& player = PlayerGD::r();
  RecordProperty("level", player.PlayerLevel);
  RecordProperty("roundsToEarlyLevel", RoundsTo(kEarlyLevel));
  RecordProperty("gems", player.DiamonCount);
  RecordProperty("coins", player.CoinCount);
  RecordProperty("videos", videos_);

  // Never in the first round, which is the tutorial's.
  EXPECT_EQ(RoundsTo(2), 2);
  for (int level = 3; level <= kEarlyLevel; ++level) {
    EXPECT_GT(VQPCD::GetCanUnlockBigLevel(level), VQPCD::GetCanUnlockBigLevel(level - 1));
    EXPECT_LE(RoundsTo(level) - RoundsTo(level - 1), GetParam().mostRoundsPerLevel) << "level " << level;
  }
  EXPECT_LE(videos_, GetParam().mostVideos);
  for (const GameTaskConfig& quest : GameTaskMananger::I().GetAllTaskConfig()) {
    const int periods = quest.groupBy == QuestGroupType::Daily ? kDays : kDays / kDaysPerWeek;
    EXPECT_GE(timesCollected_[quest.id], periods / 2) << quest.title;
  }
}

INSTANTIATE_TEST_SUITE_P(Habits, EconomyTest, testing::ValuesIn(kHabits),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
