// Plays the real game without a display or a sound device, on a stepped clock, as fast as it can. The same options and
// calls give the same run.
//
// A path is node names joined by '/', and matches the end of an active node's full path; "**" stands for any number of
// names and "@12" for the node of that id. Of several matches the one drawn last is taken. Positions are window pixels
// from the top left.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "drive/driver_options.h"
#include "drive/node_report.h"
#include "platform/device/folder_lock.h"
#include "platform/render/window.h"
#include "platform/scene/log.h"
#include "platform/scene/node.h"
#include "platform/ui/input/input.h"

/// Thrown for whatever the driver was asked to do and could not.
class DriverError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// One may exist at a time.
class Driver : public Tracked {
 public:
  static constexpr int kFramesPerSecond = 30;
  static constexpr double kDefaultWaitSeconds = 30;
  static constexpr double kSightSeconds = 1;

  struct Sounds {
    std::vector<std::string> started;
    std::vector<std::string> playing;
  };

  /// Starts the game and runs its first frame.
  explicit Driver(const DriverOptions& options = {});
  ~Driver() override;

  /// Quits as closing the window does. Afterwards steps do nothing, the records can still be read, and all else throws.
  void Quit();
  /// True also when the game quit by itself.
  bool HasQuit() const { return hasQuit_; }

  // Time

  /// Runs that many seconds of frames, and at least one.
  void Step(double seconds = 0);
  void Wait(std::string_view path, double seconds = kDefaultWaitSeconds);
  void WaitGone(std::string_view path, double seconds = kDefaultWaitSeconds);
  /// Steps until `isMet`. The error for running out of time names `what` was waited for.
  void WaitUntil(std::string_view what, const std::function<bool()>& isMet, double seconds = kDefaultWaitSeconds);
  /// Moves the wall clock without running a frame.
  void AdvanceClock(double seconds);
  /// From now on each frame is a call of `wrapper`, which runs its `step` once and may time it or draw after it.
  using FrameWrapper = std::function<void(const std::function<void()>& step)>;
  void WrapFrames(FrameWrapper wrapper) { frameWrapper_ = std::move(wrapper); }

  // Input. Each runs the frames that the game needs to take it in.

  /// Presses, and releases a frame later. Answers the path of the node that took the press, or "". A node named by its
  /// path is pressed as a player would who has seen it: while it is still coming into place under its centre, the
  /// tap waits for it, for at most kSightSeconds. A point is pressed at once.
  std::string Tap(std::string_view path);
  std::string Tap(Vec2 point);
  /// The latest tap went to nothing, since what was under it had only just come there.
  bool WasTapRefused() const { return wasTapRefused_; }
  void Drag(Vec2 from, Vec2 to);
  /// Positive `notches` turn the wheel away from the player.
  void Wheel(Vec2 point, float notches);
  void PressKey(Key key);
  void Type(std::string_view text);
  void SetFocus(bool focused);
  void Drop(const std::filesystem::path& file);
  /// Hands the game a plug-in's answer, as a phone's plug-in would send it.
  void AnswerAsPlugin(const std::string& json);

  /// Waits for the loading screen, accepts the terms if they are shown, and waits until loading is over.
  void PassLoading();

  // Looking

  /// The node at `path`, or an empty handle.
  Handle<Node> Find(std::string_view path) const;
  bool Has(std::string_view path) const { return static_cast<bool>(Find(path)); }
  Handle<Node> Require(std::string_view path) const;
  Vec2 Center(std::string_view path) const;
  /// The text that the node shows: its own, or else the first below it, such as a button's label.
  std::string Text(std::string_view path) const;
  /// The active nodes from `path` down, depth first; all of them for the empty path.
  std::vector<NodeReport> Tree(std::string_view path = {}) const;
  /// Draws the frame.
  Bitmap Draw();
  /// Draws the frame and writes it as a PNG.
  void Shot(const std::filesystem::path& file);

  // Records. Each Take answers what has happened since it was last called.

  Sounds TakeSounds();
  std::vector<LogEntry> TakeLog();
  /// The addresses that the game asked to open. For each it loses the focus, and regains it a frame later.
  std::vector<std::string> TakeOpenedUrls();

  /// Every warning and error of the whole run, but for the allowed ones.
  std::vector<std::string> Problems() const;
  /// Declares that log entries containing `text` are expected, before or after they are written.
  void Allow(std::string text) { allowed_.push_back(std::move(text)); }

 private:
  void Start(const DriverOptions& options);
  void StartRecording();
  void RunFrame();
  void RequireRunning() const;

  Window window_;
  std::optional<FolderLock> lock_;
  bool hasQuit_ = false;
  bool wasTapRefused_ = false;
  FrameWrapper frameWrapper_;

  /// Focus changes still to come, one for each frame.
  std::deque<bool> dueFocus_;
  std::vector<std::string> startedSounds_;
  std::vector<std::string> openedUrls_;
  std::vector<LogEntry> log_;
  std::vector<std::string> problems_;
  std::vector<std::string> allowed_;
};
