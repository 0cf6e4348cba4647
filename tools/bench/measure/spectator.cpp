/*
 * Wraps the driver's frames to time the game's step and the drawing after it, and files the costs
 * under the screen on top. RunFrame() spots a change of screen and draws, Note() updates the
 * records, and Keep() closes an opening, either when it is full or when another screen cuts it
 * short.
 */
#include "bench/measure/spectator.h"

#include "framework/screens/ui_manager.h"
#include "platform/audio/sound_device.h"

Spectator::Spectator(Player& player, int framesPerOpening, int framesPerGlance)
    : player_(player), framesPerOpening_(framesPerOpening), framesPerGlance_(framesPerGlance) {
  SoundDevice::Open();
  // The game's first picture, which the splash has to show at once.
  const Stopwatch watch;
  renderer_.DrawIfChanged(SceneRenderer::kPictureTimePerFrame);
  renderer_.Finish();
  // The picture just drawn counts as the splash's first frame, so RunFrame() goes on from the
  // second.
  framesSinceOpening_ = 1;
  Note({.time = watch.Read(), .place = player.Place()});
  player.Game().WrapFrames([this](const auto& step) { RunFrame(step); });
}

Spectator::~Spectator() {
  // The wrapper holds `this`, so it has to go before the spectator does.
  player_.Game().WrapFrames({});
  Keep();
}

void Spectator::RunFrame(const std::function<void()>& step) {
  const Stopwatch watch;
  step();
  const double stepThread = watch.Read().thread;
  const std::string& assetName = UIManager::I().NowUI().assetName;
  const std::string screen = assetName.empty() ? "splash" : assetName;
  if (screen != screen_) {
    // A screen that gave way early has had its opening all the same.
    Keep();
    // Changed after Keep(), which files the old opening under the old name.
    screen_ = screen;
    framesSinceOpening_ = 0;
    opening_ = {};
  }
  const int frame = framesSinceOpening_++;
  // With 15 and 30, this draws the frames 0 to 14, then 30, 60 and so on.
  if (frame < framesPerOpening_ || frame % framesPerGlance_ == 0) {
    const std::chrono::duration<double, std::milli> frameWork(stepThread);
    renderer_.DrawIfChanged(SceneRenderer::kPictureTimePerFrame,
                            std::chrono::duration_cast<SceneRenderer::Duration>(frameWork));
    renderer_.Finish();
  }
  Note({.time = watch.Read(), .stepThread = stepThread, .place = player_.Place()});
}

void Spectator::Note(const Frame& frame) {
  Frame& longest = longest_[screen_];
  if (frame.time.real > longest.time.real) longest = frame;
  if (framesSinceOpening_ > framesPerOpening_) return;

  opening_.thread += frame.time.thread;
  if (frame.time.thread > opening_.busiest.time.thread) opening_.busiest = frame;
  if (frame.time.real > opening_.longest.time.real) opening_.longest = frame;
  if (framesSinceOpening_ == framesPerOpening_) Keep();
}

void Spectator::Keep() {
  // Nothing was noted since the last Keep(), as when a full opening was already filed.
  if (opening_.thread == 0) return;
  Opening& costliest = openings_[screen_];
  if (opening_.busiest.time.thread > costliest.busiest.time.thread) {
    // The sum goes with the busiest frame, while the longest is judged by itself and may come from
    // another opening.
    costliest.busiest = opening_.busiest;
    costliest.thread = opening_.thread;
  }
  if (opening_.longest.time.real > costliest.longest.time.real) costliest.longest = opening_.longest;
  opening_ = {};
}
