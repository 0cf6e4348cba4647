#include "platform/device/main_loop.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <string_view>
#include <thread>
#include <utility>

#include "core/run_state.h"
#include "platform/audio/sound_device.h"
#include "platform/device/application.h"
#include "platform/device/files.h"
#include "platform/device/folders.h"
#include "platform/device/quit_signals.h"
#include "platform/device/stored_settings.h"
#include "platform/device/system_opener.h"
#include "platform/device/window_events.h"
#include "platform/frame.h"
#include "platform/render/window.h"
#include "platform/scene/log.h"
#include "platform/ui/graphics/scene_renderer.h"

namespace {

struct Presented {
  int frames = 0;
};

using Clock = std::chrono::steady_clock;

class FramePacer {
 public:
  /// The seconds since the last call.
  float BeginFrame() {
    const Clock::time_point previous = std::exchange(frameStart_, Clock::now());
    return std::chrono::duration<float>(frameStart_ - previous).count();
  }

  /// Frames are due at even steps, so that oversleeping does not add up; lost time is not caught up on.
  void SleepUntilNextFrame(int framesPerSecond) {
    due_ = std::max(due_ + Clock::duration(std::chrono::seconds(1)) / framesPerSecond, Clock::now());
    std::this_thread::sleep_until(due_);
  }

 private:
  Clock::time_point frameStart_ = Clock::now();
  Clock::time_point due_ = frameStart_;
};

// The stored settings under which the window's place is kept.
constexpr std::string_view kPlaceX = "windowX";
constexpr std::string_view kPlaceY = "windowY";
constexpr std::string_view kPlaceWidth = "windowWidth";
constexpr std::string_view kPlaceHeight = "windowHeight";
constexpr std::string_view kPlaceMaximised = "windowMaximised";

/// Where the window stood at the end of the last run with a window, if one has.
std::optional<WindowPlace> KeptPlace() {
  using StoredSettings::GetInt;
  if (!StoredSettings::Has(kPlaceWidth)) return std::nullopt;
  return WindowPlace{.normal = {GetInt(kPlaceX), GetInt(kPlaceY), GetInt(kPlaceWidth), GetInt(kPlaceHeight)},
                     .isMaximised = GetInt(kPlaceMaximised) != 0};
}

void Keep(const WindowPlace& place) {
  using StoredSettings::SetInt;
  SetInt(kPlaceX, place.normal.x);
  SetInt(kPlaceY, place.normal.y);
  SetInt(kPlaceWidth, place.normal.width);
  SetInt(kPlaceHeight, place.normal.height);
  SetInt(kPlaceMaximised, place.isMaximised ? 1 : 0);
}

/// Ends the run however the loop is left, while the window that holds its textures is still there, and keeps the
/// window's place for the next run.
class ShutdownGuard {
 public:
  explicit ShutdownGuard(Window& window) : window_(window) {}
  ShutdownGuard(const ShutdownGuard&) = delete;
  ShutdownGuard& operator=(const ShutdownGuard&) = delete;
  ~ShutdownGuard() {
    Keep(window_.Place());
    Application::Shutdown();
  }

 private:
  Window& window_;
};

void RunFrames(Window& window, SystemOpener& opener) {
  SceneRenderer renderer;
  FramePacer pacer;
  while (!Application::IsQuitRequested()) {
    const auto began = WorkClock::now();
    if (PumpWindowEvents(window)) renderer.Invalidate();
    opener.Poll();
    Frame::Step(pacer.BeginFrame());
    Log::Protect("drawing", [&] {
      if (window.IsVisible() && renderer.DrawIfChanged(SceneRenderer::kPictureTimePerFrame, WorkClock::now() - began)) {
        window.Present();
        ++RunState<Presented>().frames;
      }
    });
    const int target = Application::TargetFrameRate();
    pacer.SleepUntilNextFrame(target > 0 ? target : window.RefreshRate());
  }
}

}  // namespace

void RunMainLoop(const std::function<void()>& start, std::string_view iconFile) {
  QuitSignals::Catch();
  // Before the guard, since a quit listener may still open an address.
  SystemOpener opener;
  Window window({.title = Application::ProductName(), .place = KeptPlace()});
  const ShutdownGuard shutdown(window);
  if (const auto icon = Bitmap::Decode(Files::Read(Folders::Shipped() / iconFile).value_or(""))) window.SetIcon(*icon);

  Application::SetKeepAwake(false);
  Application::OnOpenUrl().Add([&opener](const std::string& url) { opener.Open(url); });
  // The stored settings are written as the focus goes, so the place survives a run that is killed later.
  Application::OnFocusChange().Add([&window](bool focused) {
    if (!focused) Keep(window.Place());
  });
  if (!SoundDevice::Open()) Log::Info("There is no sound device, so the game runs silently");
  start();
  RunFrames(window, opener);
}

int PresentedFrames() { return RunState<Presented>().frames; }
