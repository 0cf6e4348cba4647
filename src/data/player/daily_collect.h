// The run of days on which the player collected the daily bonus.
#pragma once

#include <vector>

#include "core/time/date_time.h"

namespace PDM {

std::vector<DateTime> GetCollectRecord();
void SaveCollectRecord(const std::vector<DateTime>& record);
/// Adds the present moment to the record.
void SaveCollectRecord();
/// Empties the record when its run is complete or broken, unless it ends today.
void CheckRecord();
bool TodayHaveRewward();

}  // namespace PDM
