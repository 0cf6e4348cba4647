/*
 * Turns the indices and unlocks saved with the player into values that a round can use. The
 * assertions tie the ranges allowed for saved data to the lists offered here, so changing one side
 * alone stops the build.
 */
#include "round_engine/config/round_options.h"

#include <algorithm>
#include <span>

#include "core/helpers/collections_helper.h"
#include "data/player/player_game_data.h"
#include "data/player/player_options.h"
#include "framework/config/app_configs.h"
#include "round_engine/round/bingo_engine.h"

// A saved choice is held to the choices that these lists offer.
static_assert(Reachable::kCallSpeeds.count == BingoPCD::NumberCallSpeedValues.size());
static_assert(Reachable::kCountDowns.count == BingoPCD::CountDownInValues.size());
// The first saved value stands for no choice yet and is skipped; the rest must match the offered
// bets in value and order.
static_assert(std::ranges::equal(BingoEngine::PerCardBetValues, std::span(Reachable::kBets.values).subspan(1)),
              "a saved bet is held to the bets offered, and to none chosen yet");

namespace {

constexpr float kDebugCallSeconds = 1;

// An index outside the list takes the nearest end: with four values, -1 reads the first and 9 the
// last.
auto Chosen(const auto& values, int index) { return values[std::clamp(index, 0, static_cast<int>(values.size()) - 1)]; }

}  // namespace

float BingoPCD::NumberCallSpeedValue() {
  const float seconds = Chosen(NumberCallSpeedValues, PlayerGOD::r().NumberCallSpeedIndex);
  // Comparing floats for equality is exact here, because `seconds` was copied from the same array.
  // Only the 4-second choice drops to 1 second.
  return AppConfigs::I().DebugMode && seconds == NumberCallSpeedValues.back() ? kDebugCallSeconds : seconds;
}

int BingoPCD::CountDownInValue() { return Chosen(CountDownInValues, PlayerGOD::r().CountDownInIndex); }

bool BingoPCF::CardCountIsUnlock(int count) {
  return AppConfigs::I().DebugMode || CollectionsHelper::Contains(PlayerGD::r().UnLockCardCounts, count);
}
