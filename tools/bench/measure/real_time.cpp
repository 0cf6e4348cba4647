/*
 * Times the live game under its real main loop: the span from launch to the first presented frame,
 * and the processor load of the map at rest. The script of either measurement runs as a routine on
 * a node beside the game, waits for its moment, reports one figure and then asks the application
 * to quit.
 */
#include <fmt/core.h>

#include "bench/measure/measurements.h"
#include "bench/measure/meters.h"
#include "core/time/date_time.h"
#include "drive/driver.h"
#include "platform/device/application.h"
#include "platform/device/folders.h"
#include "platform/device/game_settings.h"
#include "platform/device/main_loop.h"
#include "platform/device/temporary_folder.h"
#include "platform/render/renderer.h"
#include "platform/scene/frame_time.h"
#include "platform/scene/routine.h"
#include "platform/scene/scene.h"
#include "shell/game.h"

namespace {

/// Runs the game as `main` does, with `script` beside it, until that ends.
void RunGameWith(Routine script) {
  RunMainLoop(
      [&] {
        StartGame();
        const Handle<Node> host = Node::Create("Measurement");
        // The script waits while scenes come and go, so its host must not go with the scene it was
        // made in.
        Scene::KeepAcrossLoads(host);
        host->Add<Component>()->StartRoutine(std::move(script));
      },
      kWindowIcon);
}

Routine TimeFirstFrame(std::chrono::system_clock::time_point launched) {
  co_await Wait::Until([] { return PresentedFrames() > 0; });
  // Drawing still under way counts as part of the start, so it is finished before the clock is
  // read.
  Renderer().Finish();
  Report("start", std::chrono::duration<double, std::milli>(std::chrono::system_clock::now() - launched).count());
  Application::Quit();
}

Routine TimeRestingMap() {
  constexpr float kSettleSeconds = 8;
  constexpr float kRestSeconds = 10;
  co_await Wait::Until([] { return static_cast<bool>(Scene::FindNode("LevelMapUI")); });
  co_await Wait::Until([] { return !Scene::FindNode("LoadingUI"); });
  co_await Wait::RealSeconds(kSettleSeconds);
  const Stopwatch watch;
  co_await Wait::RealSeconds(kRestSeconds);
  const Elapsed time = watch.Read();
  // Half a second of processor time in ten seconds of rest gives 5. The process figure sums its
  // threads, so it can pass 100.
  Report("idle", time.process / time.real * 100,
         fmt::format("the map, with its tune and its countdown; {:.1f}% on the main thread",
                     time.thread / time.real * 100));
  Application::Quit();
}

}  // namespace

void MeasureStart(std::chrono::system_clock::time_point launched) { RunGameWith(TimeFirstFrame(launched)); }

void MeasureIdle() {
  // A first visit, so that the terms are not asked for again.
  const TemporaryFolder data;
  const std::string skipTutorial = "jumpGreenTourguide=true";
  // This driver is a temporary and quits at the end of the statement, which gives up the folder's
  // lock and the pinned clock before the live game starts on the same data.
  Driver({.data = data.Path(), .clock = DateTime::Now().ToString(), .settings = {skipTutorial}}).PassLoading();

  Folders::SetData(data.Path());
  GameSettings::Override(skipTutorial);
  RunGameWith(TimeRestingMap());
}
