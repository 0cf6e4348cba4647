#include "round_engine/config/round_options.h"

#include <algorithm>

#include "core/helpers/collections_helper.h"
#include "data/player/player_game_data.h"
#include "data/player/player_options.h"
#include "framework/config/app_configs.h"

namespace {

constexpr float kDebugCallSeconds = 1;

auto Chosen(const auto& values, int index) { return values[std::clamp(index, 0, static_cast<int>(values.size()) - 1)]; }

}  // namespace

float BingoPCD::NumberCallSpeedValue() {
  const float seconds = Chosen(NumberCallSpeedValues, PlayerGOD::r().NumberCallSpeedIndex);
  return AppConfigs::I().DebugMode && seconds == NumberCallSpeedValues.back() ? kDebugCallSeconds : seconds;
}

int BingoPCD::CountDownInValue() { return Chosen(CountDownInValues, PlayerGOD::r().CountDownInIndex); }

bool BingoPCF::CardCountIsUnlock(int count) {
  return AppConfigs::I().DebugMode || CollectionsHelper::Contains(PlayerGD::r().UnLockCardCounts, count);
}
