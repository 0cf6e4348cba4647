/*
 * Chooses the engine class by the kind of the level set in ClassicBingoEngine, so the level must
 * be set first. Each new engine is also registered as the last engine before it is returned.
 */
#include "round_engine/round/engine_factory.h"

#include "round_engine/config/levels.h"
#include "round_engine/round/room_engines.h"

namespace {

template <class Engine, class... Args>
std::shared_ptr<ClassicBingoEngine> Create(Args... args) {
  auto engine = std::make_shared<Engine>(args...);
  BingoEngine::SetLastEngine(engine);
  return engine;
}

}  // namespace

std::shared_ptr<ClassicBingoEngine> CreateRoundEngine() {
  const GameLevelConfig& level = ClassicBingoEngine::LevelConfig();
  // The level number becomes the engine's id, which the reward schedule uses as its key.
  if (VQPCD::IsClassic(level)) return Create<ClassicBingoEngine>(level.Level);
  if (VQPCD::IsClassicSpecial(level)) return Create<ClassicSpecialEngine>(level.Level);
  if (VQPCD::IsSpecial(level)) return Create<SpecialBingoEngine>(level.Level);
  return nullptr;
}

// There is no branch for IsClassic, so a level that is only of that kind gets null, and callers
// must be ready for it.
std::shared_ptr<ClassicBingoEngine> CreateRuleEngine() {
  const GameLevelConfig& level = ClassicBingoEngine::LevelConfig();
  if (VQPCD::IsClassicSpecial(level)) return Create<ClassicSpecialRuleEngine>();
  if (VQPCD::IsSpecial(level)) return Create<SpecialBingoRuleEngine>();
  return nullptr;
}
