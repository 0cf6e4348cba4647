// Follows whether a rewarded video is there to be watched, for a control that offers one. A wait for a video ends in
// LoadFinish or, after a time-out, in NoVideo, which then lasts.
#pragma once

#include "core/callback.h"

enum class VideoState { None = 0, LoadFinish = 1, Loading = 2, NoVideo = 3 };

class VideoWatch : public Tracked {
 public:
  void Start(Callback<VideoState> showState);
  /// Once in every frame.
  void Update();
  /// Plays the video and then waits for the next. `onReward` runs for a full view, even if the control has gone.
  void Play(Callback<> onReward);

 private:
  void AwaitVideo();
  void LoadVideoAdTimeOut();

  Callback<VideoState> showState_;
  bool isCheckVideo_ = false;
};
