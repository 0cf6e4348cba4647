/*
 * Looks up the settings sheet once and keeps a bare pointer to it in the run's state, from which
 * every later reading of a setting starts.
 */
#include "round_engine/config/bingo_configs.h"

#include "core/run_state.h"
#include "data/tables/table_data_manager.h"
#include "round_engine/config/levels.h"

namespace {

struct LoadedConfigs {
  const KeyValueSheet* sheet = nullptr;
};

}  // namespace

void BingoPCD::InitBingoConfig() {
  RunState<LoadedConfigs>().sheet = TableDataMannager::I().GetVertTableData(VQPCD::BingoConfigs, VQPCD::BingoConfigs);
}

const KeyValueSheet* BingoPCD::BingoConfigs() { return RunState<LoadedConfigs>().sheet; }
