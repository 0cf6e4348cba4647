#include "core/objects/unique_id.h"

#include <atomic>

#include "core/helpers/random_helper.h"
#include "core/objects/single_object.h"
#include "core/time/time_helper.h"

namespace {

constexpr int kMaskShift = 48;
constexpr int kSecondsShift = 16;
constexpr float kLargestDrawnMask = 10'000;

struct SharedIds : SingleSysObj<SharedIds> {
  UniqueIdGenerater uniqueIdGener;
  std::atomic<std::uint32_t> start = 0;
};

}  // namespace

std::int64_t UniqueIdGenerater::GetUniqueId() {
  const std::scoped_lock lock(lockObj_);
  if (mask_ == 0) mask_ = static_cast<std::uint16_t>(RandomHelper::randomValue() * kLargestDrawnMask);
  const auto seconds = static_cast<std::uint64_t>(TimeHelper::NowSeconds());
  return static_cast<std::int64_t>((std::uint64_t{mask_} << kMaskShift) + (seconds << kSecondsShift) + ++value_);
}

void UniqueIdGenerater::SetMask(std::uint16_t mask) {
  const std::scoped_lock lock(lockObj_);
  mask_ = mask;
}

namespace IdGenerater {

std::int64_t GetUniqueId() { return SharedIds::I().uniqueIdGener.GetUniqueId(); }

void SetUniqueIdMask(std::uint16_t mask) { SharedIds::I().uniqueIdGener.SetMask(mask); }

int GetAppId(std::int64_t v) { return static_cast<std::int16_t>(v >> kMaskShift); }

std::uint32_t GetCirculationId() { return ++SharedIds::I().start; }

}  // namespace IdGenerater
