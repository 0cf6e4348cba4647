// 64-bit ids that differ within a run and from one launch to the next. Safe on any thread.
#pragma once

#include <cstdint>
#include <mutex>

/// From the top, an id holds a 16-bit mask, 32 bits of Unix seconds and a 16-bit counter.
class UniqueIdGenerater {
 public:
  std::int64_t GetUniqueId();
  /// With 0, the next id draws a mask at random.
  void SetMask(std::uint16_t mask);

 private:
  std::mutex lockObj_;
  std::uint16_t mask_ = 0;
  std::uint16_t value_ = 0;
};

/// The generator that everybody shares.
namespace IdGenerater {

std::int64_t GetUniqueId();
void SetUniqueIdMask(std::uint16_t mask);
/// The mask of the generator that made the id, as a signed number.
int GetAppId(std::int64_t v);
/// 1, 2, 3 and so on.
std::uint32_t GetCirculationId();

}  // namespace IdGenerater
