// Plays six-card rounds of every room from the deal to the payout, with the game's own tables and a throwaway account.
// The rate is per second of processor time: it counts encoding the saves, but not waiting for the disk.
#include <limits>
#include <stdexcept>
#include <string>

#include <benchmark/benchmark.h>

#include "core/helpers/random_helper.h"
#include "core/run_state.h"
#include "data/store/account_data_manager.h"
#include "data/tables/table_data_manager.h"
#include "defs/project_define.h"
#include "framework/messages/message_bus.h"
#include "platform/assets/assets.h"
#include "platform/frame.h"
#include "platform/scene/scene.h"
#include "rooms/room_table.h"
#include "round_engine/config/levels.h"
#include "round_engine/payout/puzzle_manager.h"
#include "round_engine/round/call_number_manager.h"
#include "round_engine/round/engine_factory.h"
#include "round_engine/round/engine_hooks.h"

namespace {

constexpr int kCards = 6;
constexpr int kLevel = 1;
constexpr float kFrameSeconds = 1.f / 30;

// Sets up the shared state that PlayRound() relies on, so it has to run before the first round of
// a room.
void BeginRun(const rooms::RoomEntry& room) {
  // The same seed for each run, so that the rooms start from the same random state.
  RandomHelper::Seed(1);
  AccountDataManager::Init("bench");
  TableDataMannager::I().InitConfig([](const std::string& name) {
    const auto table = Assets::Load<TextAsset>(ProjectDefine::ExcelTableConfig.abName + name);
    return table ? table->bytes : std::string();
  });
  EngineHooks::I().findRoom = rooms::FindRoom;
  // A round gets a single frame here, which has to deliver all of its messages.
  MessageManger::I().PerFrameExetute = std::numeric_limits<int>::max();

  const GameLevelConfig* firstLevel = VQPCD::GetBigLevelConfig(kLevel);
  if (!firstLevel) throw std::runtime_error("The design tables are missing");
  // A copy, which leaves the design table as it was. Every room plays with the settings of the
  // first level, and just the name and type of the room are put in.
  GameLevelConfig level = *firstLevel;
  level.SpecialName = room.specialName;
  level.LevelType = room.levelType;
  ClassicBingoEngine::SetLevelConfig(level);
  ClassicBingoEngine::SetPuzzleDeatil(BingoPuzzleManager::I().GetPuzzleDetail(kLevel));
  BingoEngine::SetPanelCount(kCards);
}

void PlayRound() {
  const auto engine = CreateRoundEngine();
  engine->Init(kCards);
  engine->DoStartCreateFreeItems();
  // The free centres are daubed before the state changes to playing and the first number is
  // called.
  for (BingoNode* centre : engine->GetAllPanelCenterNodes()) {
    engine->DoSelectNode(centre->Panel(), *centre, DaubKind::Nst_StartFree);
  }
  engine->UpdateGameState(BingoGameState::PlayIng);
  engine->DoGameStart();

  for (const int number : engine->GetWillCallNumbers()) {
    // The manager and the engine go forward in pairs, one call for each number.
    CallNumberManager::I().DoCallNumber();
    engine->OnCallNumber(number);
    for (BingoPanel* card : engine->PanelDatas()) {
      // A card without the number gives null and is passed over. The others are daubed at once, so
      // no call is missed.
      if (BingoNode* node = card->NumberToNode(number)) engine->DoSelectNode(*card, *node, DaubKind::Nst_Auto);
    }
  }

  engine->UpdateGameState(BingoGameState::GameOver);
  engine->DoGameOver(GameOverKind::GO_TimeOver);
  engine->Summary();
  // Runs inside the timed loop, so delivering the round's messages is part of its cost.
  Frame::Step(kFrameSeconds);
}

// The library may call this several times for a room, with more iterations as it finds its
// measure, so every call sets up and clears away for itself, outside the timed loop.
void SixCardRound(benchmark::State& state, const rooms::RoomEntry& room) {
  BeginRun(room);
  for ([[maybe_unused]] const auto iteration : state) PlayRound();
  // The library divides the count by processor time: 500 rounds in 0.25 s give 2000.
  state.counters["rounds"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  Scene::Shutdown();
  EndRun();
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  for (const rooms::RoomEntry& room : rooms::AllRooms()) {
    // The room is part of the name, so the library's filter option can pick out one room.
    const std::string name = "SixCardRound/" + std::string(room.specialName);
    benchmark::RegisterBenchmark(name.c_str(), SixCardRound, room)->Unit(benchmark::kMicrosecond);
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
