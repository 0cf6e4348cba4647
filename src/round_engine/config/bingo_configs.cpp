#include "bingo/engine/config/bingo_configs.h"

#include "bingo/engine/config/levels.h"
#include "core/run_state.h"
#include "data/tables/table_data_manager.h"

namespace {

struct LoadedConfigs {
  const KeyValueSheet* sheet = nullptr;
};

}  // namespace

void BingoPCD::InitBingoConfig() {
  RunState<LoadedConfigs>().sheet = TableDataMannager::I().GetVertTableData(VQPCD::BingoConfigs, VQPCD::BingoConfigs);
}

const KeyValueSheet* BingoPCD::BingoConfigs() { return RunState<LoadedConfigs>().sheet; }
