// Measures frames per second.
#pragma once

#include <cstdint>

#include "framework/services/service.h"

class FrameManager : public SingleObject<FrameManager> {
 public:
  /// Nothing to do: reaching it through I() has made the service.
  void Init() {}

  /// The frames of the last full second.
  int NowFrameRate() const { return nowFrameRate_; }

 protected:
  void OnUpdate() override;

 private:
  int nowFrameRate_ = 0;
  std::int64_t lastFrameCount_ = 0;
  float nowTime_ = 0;
};
