/*
 * Sums frame times until a second has gone by, then publishes how far the frame counter has moved
 * since the last reading.
 */
#include "framework/services/frame_meter.h"

#include "platform/scene/frame_time.h"

namespace {

constexpr int kIntervalSeconds = 1;

}  // namespace

void FrameManager::OnUpdate() {
  nowTime_ += FrameTime::Delta();
  if (nowTime_ < kIntervalSeconds) return;
  nowTime_ = 0;
  nowFrameRate_ = static_cast<int>((FrameTime::Count() - lastFrameCount_) / kIntervalSeconds);
  lastFrameCount_ = FrameTime::Count();
}
