/*
 * Runs the whole game in an offscreen window, frame by frame, on a pinned clock and with seeded
 * random numbers, so that a script can play it and read what it shows. Nearly all input goes the
 * same way: a method hands it to the game and calls RunFrame(), which moves the clock on and steps
 * the game once. Callbacks set up at the start gather the log, sounds and opened addresses until
 * they are taken. Once the game has quit, frames do nothing, and most other calls throw.
 */
#include "drive/driver.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <thread>
#include <utility>

#include <fmt/core.h>

#include "core/helpers/random_helper.h"
#include "core/time/wall_clock.h"
#include "drive/node_path.h"
#include "platform/audio/audio_source.h"
#include "platform/device/application.h"
#include "platform/device/files_writer.h"
#include "platform/device/folders.h"
#include "platform/device/game_settings.h"
#include "platform/device/platform_random.h"
#include "platform/frame.h"
#include "platform/net/http.h"
#include "platform/scene/scene.h"
#include "platform/ui/graphics/scene_renderer.h"
#include "platform/ui/input/event_system.h"
#include "platform/ui/input/hit_test.h"
#include "services/device/sdk_manager.h"
#include "services/user/user_service.h"
#include "shell/game.h"
#include "shell/layout_preview.h"

namespace {

constexpr float kFrameSeconds = 1.f / Driver::kFramesPerSecond;
/// Rounded up, so that a whole number of seconds of frames never falls just short of that second on the clock.
constexpr TimeSpan kFrameSpan{TimeSpan::kTicksPerSecond / Driver::kFramesPerSecond + 1};
constexpr double kDragSeconds = 0.3;
/// Longer than the calendar, so a time beyond it can only be a mistake.
constexpr double kLongestSeconds = 4e11;
/// The real time that each frame gives to web requests under way, so that a stepped run does not outrun them.
constexpr std::chrono::milliseconds kRequestPatience{10};
constexpr std::chrono::microseconds kRequestCheckInterval{200};

// Bounds the size in both directions, so a negative time within range passes. It also keeps the
// frame count well inside 64 bits.
double CheckedSeconds(double seconds) {
  if (std::abs(seconds) > kLongestSeconds) throw DriverError(fmt::format("{} seconds is out of range", seconds));
  return seconds;
}

std::int64_t FramesIn(double seconds) {
  // At 30 frames a second, 0.3 s is 9 frames; 0.01 s rounds to 0 and is raised to 1, so any wait
  // or step runs at least one frame.
  return std::max<std::int64_t>(1, std::llround(CheckedSeconds(seconds) * Driver::kFramesPerSecond));
}

void LetRequestsProgress() {
  const auto limit = std::chrono::steady_clock::now() + kRequestPatience;
  // Advances the requests at least once. With none under way the loop ends without sleeping, so a
  // frame loses no time when there is nothing to wait for.
  while (Http::Advance() && std::chrono::steady_clock::now() < limit)
    std::this_thread::sleep_for(kRequestCheckInterval);
}

}  // namespace

Driver::Driver(const DriverOptions& options) : window_({.size = options.size, .offscreen = true}) {
  try {
    Start(options);
  } catch (...) {
    // A constructor that throws gets no destructor call, so the shutdown and the unpinning of the
    // clock have to be done here.
    Quit();
    throw;
  }
}

Driver::~Driver() { Quit(); }

void Driver::Start(const DriverOptions& options) {
  // Comes first, so that whatever the rest of the start logs is recorded too.
  StartRecording();
  if (!options.data.empty()) Folders::SetData(options.data);
  if (!options.shipped.empty()) Folders::SetShipped(options.shipped);
  // Taken after the folder is set, as it locks that very folder, and held until Quit().
  lock_.emplace(Folders::Data());
  // As the game does: a bad value is logged by name and the default stays.
  for (const std::string& setting : options.settings) GameSettings::Override(setting);

  const std::optional<DateTime> time = DateTime::Parse(options.clock);
  if (!time) throw DriverError(options.clock + " is not a date and time");
  // The clock and both random generators are fixed before the game starts, so that its first
  // decisions already repeat from run to run.
  WallClock::Pin(*time);
  RandomHelper::Seed(options.seed);
  PlatformRandom::Seed(options.seed);

  options.layout.empty() ? StartGame() : PreviewLayout(options.layout);
  RunFrame();
}

void Driver::StartRecording() {
  // A login is told of as a warning, so that it shows at the level that shows the requests.
  Allow(AnalyseDefine::kLoginSucceeded);
  Log::OnEntry().Add(this, [this](const LogEntry& entry) {
    log_.push_back(entry);
    // Kept apart from the log, so TakeLog() does not clear the problems.
    if (entry.kind != LogKind::Info) problems_.push_back(fmt::format("{}: {}", EnumName(entry.kind), entry.text));
  });
  AudioSource::OnAnyStarted().Add(
      this, [this](const AudioSource& source) { startedSounds_.push_back(source.Clip()->Address()); });
  Application::OnOpenUrl().Add(this, [this](const std::string& url) {
    openedUrls_.push_back(url);
    // Plays the part of a browser that comes to the front: the game loses focus at the start of
    // the next frame and has it back at the one after.
    dueFocus_ = {false, true};
  });
  // No program came to the front for an address that none took.
  Application::OnUrlNotOpened().Add(this, [this](const std::string&) { dueFocus_.clear(); });
}

void Driver::Quit() {
  // Quitting is reached from a frame, from the destructor and from a failed start; whichever comes
  // first does the work.
  if (std::exchange(hasQuit_, true)) return;
  // Shuts down while the folder is still locked and the clock still pinned, so that anything the
  // game does on its way out is under both.
  Application::Shutdown();
  lock_.reset();
  WallClock::Unpin();
}

void Driver::RequireRunning() const {
  if (hasQuit_) throw DriverError("The game has quit");
}

void Driver::RunFrame() {
  if (hasQuit_) return;
  if (!dueFocus_.empty()) {
    // One change a frame, so that the game runs a frame in the background between losing focus and
    // regaining it.
    const bool focused = dueFocus_.front();
    dueFocus_.pop_front();
    Application::SetFocus(focused);
  }
  LetRequestsProgress();
  // The clock moves before the step, so the game sees the new time within this frame.
  WallClock::Advance(kFrameSpan);
  const auto step = [] { Frame::Step(kFrameSeconds); };
  // A wrapper has to call the step itself, once, for the game to go on.
  frameWrapper_ ? frameWrapper_(step) : step();
  // Frames that cost next to nothing would outrun the disk, and its answers would come at frames that vary by run. So
  // what a frame hands to the disk is there before the next, whose Poll() takes the answers: as a real frame of 33 ms
  // gives the disk time, only without the wait showing in the frame.
  DiskWriter::WaitForAll();
  // Acted on after the step is over, so the game is not shut down from within its own frame.
  if (Application::IsQuitRequested()) Quit();
}

void Driver::Step(double seconds) {
  // Ends early and without an error when the game quits on the way; the waits below throw instead.
  for (std::int64_t left = FramesIn(seconds); left > 0 && !hasQuit_; --left) RunFrame();
}

void Driver::Wait(std::string_view path, double seconds) {
  WaitUntil(
      path, [&] { return Has(path); }, seconds);
}

void Driver::WaitGone(std::string_view path, double seconds) {
  WaitUntil(
      fmt::format("{} to go", path), [&] { return !Has(path); }, seconds);
}

void Driver::WaitUntil(std::string_view what, const std::function<bool()>& isMet, double seconds) {
  // The condition is checked before the first frame and again after the last: one already met
  // costs no frame, and one met by the very frame that quit the game still counts.
  for (std::int64_t left = FramesIn(seconds); !isMet(); --left) {
    RequireRunning();
    if (left == 0) throw DriverError(fmt::format("Waited {} s in vain for {}", seconds, what));
    RunFrame();
  }
}

void Driver::AdvanceClock(double seconds) {
  RequireRunning();
  // Moves the clock alone; no frame runs, so the game notices at its next one.
  WallClock::Advance(TimeSpan::FromSeconds(CheckedSeconds(seconds)));
}

std::string Driver::Tap(std::string_view path) {
  const auto isInSight = [&] {
    const Handle<Node> node = Require(path);
    const Vec2 point = FlipY(Center(path));
    const Handle<Node> hit = NodeAt(point);
    // What covers the node is pressed at once, as the player aims at what they saw there.
    const bool isCovered = !hit || !(hit->IsWithin(*node) || node->IsWithin(*hit));
    return isCovered || HasBeenSeenAt(point);
  };
  // Waits until the player can have seen the node where it now is. When the time is up the tap is
  // made all the same.
  for (std::int64_t left = FramesIn(kSightSeconds); left > 0 && !isInSight(); --left) RunFrame();
  // The centre is worked out anew, as the node may have moved during the wait.
  return Tap(Center(path));
}

std::string Driver::Tap(Vec2 point) {
  RequireRunning();
  // Press and release fall in separate frames, so that the game handles the one before the other
  // arrives.
  Input::PressPointer(FlipY(point));
  RunFrame();
  if (hasQuit_) return {};

  wasTapRefused_ = EventSystem::WasPressRefused();
  const Handle<Node> pressed = EventSystem::PressedNode();
  // The path is copied before the release, which may well remove the node, as a close button does.
  // It is empty when nothing took the press.
  const std::string hit = pressed ? pressed->Path() : "";
  Input::ReleasePointer(FlipY(point));
  RunFrame();
  return hit;
}

void Driver::Drag(Vec2 from, Vec2 to) {
  RequireRunning();
  Input::PressPointer(FlipY(from));
  RunFrame();
  const std::int64_t frames = FramesIn(kDragSeconds);
  for (std::int64_t frame = 1; frame <= frames && !hasQuit_; ++frame) {
    // Over 9 frames, the third move is a third of the way and the ninth is at `to` itself, so the
    // release happens where the last move ended.
    Input::MovePointer(FlipY(glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames))));
    RunFrame();
  }
  if (!hasQuit_) Input::ReleasePointer(FlipY(to));
  RunFrame();
}

void Driver::Wheel(Vec2 point, float notches) {
  RequireRunning();
  // The pointer goes first, so that the wheel turns over this point.
  Input::MovePointer(FlipY(point));
  Input::TurnWheel({0, notches});
  RunFrame();
}

void Driver::PressKey(Key key) {
  RequireRunning();
  Input::PressKey(key);
  RunFrame();
  if (!hasQuit_) Input::ReleaseKey(key);
  RunFrame();
}

void Driver::Type(std::string_view text) {
  RequireRunning();
  Input::TypeText(text);
  RunFrame();
}

void Driver::SetFocus(bool focused) {
  RequireRunning();
  // Replaces any changes still due, so a focus that an opened address had queued cannot undo this
  // one.
  dueFocus_ = {focused};
  RunFrame();
}

void Driver::Drop(const std::filesystem::path& file) {
  RequireRunning();
  Application::OnFileDropped()(std::filesystem::absolute(file));
  RunFrame();
}

void Driver::AnswerAsPlugin(const std::string& json) {
  RequireRunning();
  SDKManager::I().AndroidToGame(json);
  RunFrame();
}

Handle<Node> Driver::Find(std::string_view path) const { return hasQuit_ ? nullptr : FindByPath(path); }

Handle<Node> Driver::Require(std::string_view path) const {
  RequireRunning();
  const Handle<Node> node = Find(path);
  if (!node) throw DriverError(fmt::format("No active node matches {}", path));
  return node;
}

Vec2 Driver::Center(std::string_view path) const { return NodeReport::Of(*Require(path)).Center(); }

std::string Driver::Text(std::string_view path) const {
  // Goes through the node itself and then what is below it, and takes the first that has a text.
  for (const NodeReport& node : Tree(path)) {
    if (node.text) return *node.text;
  }
  throw DriverError(fmt::format("{} shows no text", path));
}

std::vector<NodeReport> Driver::Tree(std::string_view path) const {
  RequireRunning();
  const Node& world = Scene::World();
  std::vector<NodeReport> reports;
  for (const Node* node : (path.empty() ? world : *Require(path)).Tree(Search::ActiveOnly)) {
    // With an empty path the walk starts at the world, which is itself left out of the reports.
    if (node != &world) reports.push_back(NodeReport::Of(*node));
  }
  return reports;
}

Bitmap Driver::Draw() {
  RequireRunning();
  // Draws the scene as the last frame left it; no frame runs, so taking a picture does not change
  // the course of the game.
  SceneRenderer().Draw();
  return window_.ReadPixels();
}

void Driver::Shot(const std::filesystem::path& file) {
  const std::string png = Draw().EncodePng();
  std::error_code ignored;
  // A folder that could not be made shows up as a failed write below. The flush there brings out
  // write errors before the stream is tested.
  std::filesystem::create_directories(file.parent_path(), ignored);
  if (!(std::ofstream(file, std::ios::binary) << png << std::flush)) throw DriverError("Cannot write " + file.string());
}

Driver::Sounds Driver::TakeSounds() {
  Sounds sounds{.started = std::exchange(startedSounds_, {})};
  // What started before the quit is still handed over, but there is no scene left to ask what is
  // playing.
  if (hasQuit_) return sounds;
  for (const Handle<AudioSource>& source : Scene::World().GetAllInTree<AudioSource>(Search::ActiveOnly)) {
    if (source->IsPlaying()) sounds.playing.push_back(source->Clip()->Address());
  }
  return sounds;
}

std::vector<LogEntry> Driver::TakeLog() { return std::exchange(log_, {}); }

std::vector<std::string> Driver::TakeOpenedUrls() { return std::exchange(openedUrls_, {}); }

std::vector<std::string> Driver::Problems() const {
  std::vector<std::string> problems = problems_;
  for (const std::string& allowed : allowed_) {
    // Filtered on reading and by part of the text, so an allowance also covers problems recorded
    // before it was made.
    std::erase_if(problems, [&](const std::string& problem) { return problem.find(allowed) != problem.npos; });
  }
  return problems;
}

void Driver::PassLoading() {
  constexpr double kDialogOpenSeconds = 0.5;
  Wait("LoadingUI");
  if (Has("WelcomeUI")) {
    // The terms are asked for just on a first visit; the dialog gets half a second to open before
    // it is tapped.
    Step(kDialogOpenSeconds);
    Tap("WelcomeUI/Content/Accept");
  }
  WaitGone("LoadingUI");
}
