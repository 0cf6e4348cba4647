/*
 * Keeps the moments of collecting in the account store, oldest first, and judges from them whether
 * today's bonus is open. TodayHaveRewward clears a finished or broken run before it looks at the
 * last entry's date.
 */
#include "data/player/daily_collect.h"

#include <ranges>

#include "data/codec/json.h"
#include "data/player/sample_data_key.h"
#include "data/store/account_data_manager.h"

namespace PDM {
namespace {

constexpr std::size_t kDaysInRun = 30;
constexpr double kLongestGapDays = 2;

bool EndsToday(const std::vector<DateTime>& record) {
  return !record.empty() && record.back().Date() == DateTime::Now().Date();
}

// Walks back from now and compares neighbouring entries: 2.5 days apart is a gap, exactly 2 is
// not. A negative span, from an entry dated after its successor or after now, counts as a gap too.
bool HasGap(const std::vector<DateTime>& record) {
  DateTime next = DateTime::Now();
  for (const DateTime& collected : record | std::views::reverse) {
    const double days = (next - collected).TotalDays();
    if (days < 0 || days > kLongestGapDays) return true;
    next = collected;
  }
  return false;
}

}  // namespace

std::vector<DateTime> GetCollectRecord() {
  std::vector<DateTime> record;
  JsonHelper::PopulateObject(AccountDataManager::GetString(SampleDataKey::DailyBounsRecord), record);
  return record;
}

void SaveCollectRecord(const std::vector<DateTime>& record) {
  AccountDataManager::SetString(SampleDataKey::DailyBounsRecord, record.empty() ? "" : JsonHelper::ToJson(record));
}

void SaveCollectRecord() {
  std::vector<DateTime> record = GetCollectRecord();
  record.push_back(DateTime::Now());
  SaveCollectRecord(record);
}

void CheckRecord() {
  const std::vector<DateTime> record = GetCollectRecord();
  if (!EndsToday(record) && (record.size() == kDaysInRun || HasGap(record))) SaveCollectRecord({});
}

bool TodayHaveRewward() {
  CheckRecord();
  return !EndsToday(GetCollectRecord());
}

}  // namespace PDM
