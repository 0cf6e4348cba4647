/*
 * Plays the game at random and throws DriverError as soon as something looks wrong. Play picks one
 * mood after another, a mood performs acts, and most acts go through Tap or Pause, which end in
 * Observe. Observe is where the player's time, the round's state and the report are brought up to
 * date and where the checks are made, so a loop that never reached it would neither end nor notice
 * a fault. Acts are noted in a short trail before they are carried out.
 */
#include "drive/roam/random_player.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/device/folders.h"
#include "platform/device/quit_signals.h"
#include "platform/scene/frame_time.h"
#include "platform/ui/input/event_system.h"

namespace {

constexpr std::size_t kTrailLength = 40;

constexpr double kLongestMoodSeconds = 25;
constexpr double kHastyPauseSeconds = 0.15;
constexpr double kCalmPauseSeconds = 1.5;
constexpr double kDoubleTapSeconds = 0.3;
constexpr double kLongestRoundSeconds = 240;
/// At each glance during a round that is played to win.
constexpr double kDistractionChance = 0.04;
/// Longer than the countdown after the last number, and the way out that follows it.
constexpr double kStandstillSeconds = 75;
/// Numbers called while the round is hidden: more than one is no passing cloud of flying icons over the settings
/// button.
constexpr std::size_t kMostUnseenCalls = 1;
/// Enough for the whole tutorial, whose round cannot be left.
constexpr double kWayHomeSeconds = 400;
/// One screen may give way to the next within this time.
constexpr double kHandOverSeconds = 1;

constexpr double kMostWheelNotches = 5;
// The negative jumps set the clock back.
constexpr double kClockJumpSeconds[] = {59, 3600, 4 * 3600, 86400, 8 * 86400, 400 * 86400, -90, -3600, -3 * 86400};
constexpr std::string_view kTexts[] = {
    "Ada",          " ",           "0",       "-1",   "Zoë 李 🎲",
    "<color=#f00>", "{0} %s \"\\", "../../x", "\t\n", "99999999999999999999999999999999999999999999"};
/// A picture, a file that is none, and no file at all.
constexpr std::string_view kDroppedFiles[] = {"CommonAssets/Sprite/Icon/Window.png", "settings.json", "missing.png"};

/// Warnings that are the game's way of tracing, and report no failure.
constexpr std::string_view kTraces[] = {"googleIap", "takephoto", "temp.jpg", "request : file://"};

// In this and the lists below the order is the priority, since TapWanted takes the first entry
// that is on the screen.
constexpr std::string_view kWayHome[] = {"/Accept",
                                         "/Next",
                                         "/ErrorTip/Content/Buttons/Yes",
                                         "/Lobby",
                                         "/Close",
                                         "/CloseButton",
                                         "/Ok",
                                         "/OK",
                                         "/OkButton",
                                         "/Cancel",
                                         "/No",
                                         "/Back",
                                         "/EndGameButton",
                                         "/Menu",
                                         "/SkipButton",
                                         "/Yes"};
constexpr std::string_view kWayToRound[] = {"/Accept", "/Next",        "/Confirm", "/PlayNow", "/ContiuneButton",
                                            "/Close",  "/CloseButton", "/Ok",      "/OK",      "/OkButton",
                                            "/Cancel", "/No"};
constexpr std::string_view kRoundChores[] = {"/Next",   "/PowerIcon",  "/Close", "/CloseButton",
                                             "/Cancel", "/PageButton", "/Ok",    "/No"};
constexpr std::string_view kWayOutOfPause[] = {"/Close", "/CloseButton", "/No", "/NumberLeft"};

}  // namespace

// Time goes on from what the report already holds, so several players in turn can add to one
// report.
RandomPlayer::RandomPlayer(Driver& game, Dice& dice, RoamReport& report)
    : game_(game),
      dice_(dice),
      report_(report),
      startSeconds_(report.seconds),
      clock_(DateTime::Now()),
      soundSeconds_(report.seconds) {}

void RandomPlayer::SitThroughSplash() {
  game_.Wait("LoadingUI");
  Observe();
}

void RandomPlayer::Play(double seconds) {
  enum class Mood { Calm, Hasty, Keen, Idle, Homesick };
  using enum Mood;
  // Repeating a mood gives it weight: Calm and Hasty come up 3 times in 10 each, Keen 2, Idle and
  // Homesick once each.
  static constexpr Mood kMoods[] = {Calm, Calm, Calm, Hasty, Hasty, Hasty, Keen, Keen, Idle, Homesick};

  for (endSeconds_ = startSeconds_ + seconds; HasTime();) {
    switch (dice_.OneOf(kMoods)) {
      case Calm:
        Fiddle(kCalmPauseSeconds);
        break;
      case Hasty:
        Fiddle(kHastyPauseSeconds);
        break;
      case Keen:
        PlayRound();
        break;
      case Idle:
        Watch();
        break;
      case Homesick:
        ReturnToMap();
        break;
    }
  }
}

void RandomPlayer::Leave() {
  Note("quit");
  game_.Quit();
  // Not Observe, which looks at the running game; the log can still be read after quitting.
  CheckLog();
}

// Moods.

void RandomPlayer::Fiddle(double longestPause) {
  const double end = report_.seconds + dice_.Between(0, kLongestMoodSeconds);
  while (HasTime() && report_.seconds < end) {
    DoAnything();
    Pause(longestPause);
  }
}

// First taps its way into a round, then plays it. Both parts share one time limit, and isInRound_
// changes only through the Observe inside Tap and Pause.
void RandomPlayer::PlayRound() {
  const double end = report_.seconds + kLongestRoundSeconds;
  const auto goesOn = [&] { return HasTime() && report_.seconds < end; };
  while (goesOn() && !isInRound_) {
    // Left to chance half the time, so that the levels, the bets and the numbers of cards vary.
    if (dice_.Chance(0.5) || !TapWanted(kWayToRound)) TapSomething();
    Pause(kCalmPauseSeconds);
  }
  // Some rounds are left to chance from any moment on, their last seconds included.
  const double boredom = report_.seconds + dice_.Between(0, 2 * kLongestRoundSeconds);
  std::optional<std::size_t> calls;
  double movedAt = report_.seconds;
  while (goesOn() && isInRound_ && report_.seconds < boredom) {
    // The standstill timer starts again when the count of calls changes, and also while there is
    // no count to go by. If the count turns 12 at second 100 and stays there, the first glance
    // after second 175 throws.
    if (const auto now = Sight::CallsOfFreeRound(); std::exchange(calls, now) != now || !now) movedAt = report_.seconds;
    if (report_.seconds > movedAt + kStandstillSeconds) throw DriverError("The round stands still");
    Daub();
    if (dice_.Chance(kDistractionChance)) DoAnything();
    // Wishes made for a running round would not lead out of a pause, so the list is chosen anew at
    // each glance.
    TapWanted(Sight::IsRoundPaused() ? Wishes(kWayOutOfPause) : Wishes(kRoundChores));
    Pause(kCalmPauseSeconds);
  }
  // Any other mood would soon skip the summary.
  if (dice_.Chance(0.7)) Watch();
}

void RandomPlayer::Watch() {
  const double end = report_.seconds + dice_.Between(0, kLongestMoodSeconds);
  while (HasTime() && report_.seconds < end) Pause(kCalmPauseSeconds);
}

// Does not ask HasTime, so a walk home that has begun goes on past the end of the playing time,
// until it arrives, the game quits or its own limit runs out.
void RandomPlayer::ReturnToMap() {
  Note("set out for the map");
  const double end = report_.seconds + kWayHomeSeconds;
  while (!Sight::IsAtMap()) {
    if (report_.seconds > end) {
      // Puts what could still be tapped at the end of the trail, where it pushes out the oldest
      // acts if need be.
      for (const Target& target : Sight::Targets()) Note("within reach: " + target.path);
      throw DriverError(fmt::format("Stuck in {}", fmt::join(Sight::Screens(), ", ")));
    }
    TapWanted(kWayHome);
    Pause(kCalmPauseSeconds);
    // Leaves before the return is counted and before the screen of a game that has quit is looked
    // at.
    if (game_.HasQuit()) return;
  }
  ++report_.returnsToMap;
}

// Acts.

void RandomPlayer::DoAnything() {
  struct Act {
    void (RandomPlayer::*perform)();
    double weight;
  };
  using Self = RandomPlayer;
  // The weights are relative and need not add up to 100. They make 99.5 now, so TapSomething comes
  // up about 42 times in 100.
  static constexpr Act kActs[] = {{&Self::TapSomething, 42}, {&Self::DoubleTap, 12}, {&Self::TapTwoThings, 12},
                                  {&Self::TapAnywhere, 8},   {&Self::Drag, 8},       {&Self::Daub, 6},
                                  {&Self::TurnWheel, 3},     {&Self::PressBack, 2},  {&Self::LookAway, 2},
                                  {&Self::JumpClock, 1.5},   {&Self::DropFile, 1.5}, {&Self::Type, 1},
                                  {&Self::Draw, 0.5}};
  // The driver throws for input after the game has quit, and an earlier act may have made it quit.
  if (game_.HasQuit()) return;
  // While a text field has the keyboard, half of the acts go to typing, which the table alone
  // would make rare.
  EventSystem::KeyboardOwner() && dice_.Chance(0.5) ? Type() : (this->*dice_.OneOf(kActs, &Act::weight).perform)();
}

void RandomPlayer::TapSomething() { Tap(PickTarget(Sight::Targets())); }

void RandomPlayer::TapAnywhere() { Tap({"", AnyPoint()}); }

void RandomPlayer::DoubleTap() {
  // Picked once for both taps, so the second hits the same point even if the first has changed the
  // screen.
  const Target target = PickTarget(Sight::Targets());
  Tap(target);
  if (dice_.Chance(0.5)) Pause(kDoubleTapSeconds);
  Tap(target);
}

void RandomPlayer::TapTwoThings() {
  // The second is aimed before the first has had its effect.
  const std::vector<Target> targets = Sight::Targets();
  Tap(PickTarget(targets));
  Tap(PickTarget(targets));
}

void RandomPlayer::Drag() {
  const Vec2 from = dice_.Chance(0.5) ? AnyPoint() : PickTarget(Sight::Targets()).point;
  // One that stays in place is a long press.
  const Vec2 to = dice_.Chance(0.25) ? from : AnyPoint();
  Note(fmt::format("drag {:.0f} {:.0f} {:.0f} {:.0f}", from.x, from.y, to.x, to.y));
  game_.Drag(from, to);
}

void RandomPlayer::TurnWheel() {
  const Vec2 point = AnyPoint();
  const auto notches = static_cast<float>(dice_.Between(-kMostWheelNotches, kMostWheelNotches));
  Note(fmt::format("wheel {:.0f} {:.0f} {:.1f}", point.x, point.y, notches));
  game_.Wheel(point, notches);
}

void RandomPlayer::PressBack() {
  // Presses at least once, then goes on with a chance of 0.4 each time. The quit check comes
  // first, since going back may close the game.
  do {
    Note("key back");
    game_.PressKey(Key::Back);
  } while (!game_.HasQuit() && dice_.Chance(0.4));
}

void RandomPlayer::Type() {
  static constexpr Key kKeys[] = {Key::Enter, Key::Backspace, Key::Delete, Key::Left, Key::Right, Key::Home, Key::End};
  if (dice_.Chance(0.5)) {
    const std::string_view text = dice_.OneOf(kTexts);
    Note(fmt::format("type {}", text));
    game_.Type(text);
  } else {
    Note("an editing key");
    game_.PressKey(dice_.OneOf(kKeys));
  }
}

void RandomPlayer::DropFile() {
  const std::string_view file = dice_.OneOf(kDroppedFiles);
  Note(fmt::format("drop {}", file));
  game_.Drop(Folders::Shipped() / file);
}

void RandomPlayer::LookAway() {
  Note("focus off");
  game_.SetFocus(false);
  Pause(kCalmPauseSeconds);
  // The game may quit during the pause, and giving it back the focus would then throw.
  if (game_.HasQuit()) return;
  if (dice_.Chance(0.3)) JumpClock();
  Note("focus on");
  game_.SetFocus(true);
}

void RandomPlayer::JumpClock() {
  const double seconds = dice_.OneOf(kClockJumpSeconds);
  Note(fmt::format("clock {}", seconds));
  game_.AdvanceClock(seconds);
}

void RandomPlayer::Draw() { game_.Draw(); }

void RandomPlayer::Daub() {
  // The empty path keeps these taps out of the counts that PickTarget weighs by.
  for (const Target& cell : Sight::CalledCells()) Tap({"", cell.point});
}

// Taps at most one target and answers whether it did. The order of the wishes decides, not that of
// the targets: with /Close and /Next both in reach, kRoundChores taps /Next.
bool RandomPlayer::TapWanted(Wishes wishes) {
  if (game_.HasQuit()) return false;
  const std::vector<Target> targets = Sight::Targets();
  for (const std::string_view wish : wishes) {
    const auto found = std::ranges::find_if(targets, [wish](const Target& t) { return t.path.ends_with(wish); });
    if (found == targets.end()) continue;
    Tap(*found);
    return true;
  }
  return false;
}

// What the acts share.

void RandomPlayer::Tap(const Target& target) {
  if (game_.HasQuit()) return;
  if (!target.path.empty()) ++report_.taps[target.path];
  // Noted before the tap, so that the trail shows it even if the tap throws. The path of the node
  // that took the press is added to the same entry afterwards.
  Note(fmt::format("tap {:.0f} {:.0f}", target.point.x, target.point.y));
  trail_.back() += " # " + game_.Tap(target.point);
  Observe();
}

Target RandomPlayer::PickTarget(const std::vector<Target>& targets) {
  // The weighted draw needs at least one item, so an empty screen gets a tap at a random point
  // instead.
  if (targets.empty()) return {"", AnyPoint()};
  return dice_.OneOf(targets, [this](const Target& target) {
    const auto count = report_.taps.find(target.path);
    // The more often a path has been tapped, the less likely it is picked: weight 1 when
    // untouched, 0.5 after 3 taps, 0.1 after 99. Rare buttons get their turn, and none drops to
    // zero.
    return count == report_.taps.end() ? 1 : 1 / std::sqrt(1 + count->second);
  });
}

Vec2 RandomPlayer::AnyPoint() {
  // Drawn in a statement of its own, since C++ leaves the order of a call's arguments open, and a
  // swapped order would give another run for the same seed.
  const double x = dice_.Between(0, Screen::Size().width);
  return Vec2(x, dice_.Between(0, Screen::Size().height));
}

void RandomPlayer::Pause(double longestSeconds) {
  // Even a draw of 0 runs one frame, so loops that pause always get ahead in time.
  game_.Step(dice_.Between(0, longestSeconds));
  Observe();
}

void RandomPlayer::Note(std::string_view act) {
  if (trail_.size() == kTrailLength) trail_.pop_front();
  trail_.push_back(fmt::format("{:.2f} {}", report_.seconds, act));
}

void RandomPlayer::Observe() {
  // Comes before the quit check, so that an error logged while the game was quitting is still
  // found.
  CheckLog();
  if (game_.HasQuit()) return;
  // The answers are dropped; taking them keeps the driver's records from growing through a long
  // run.
  game_.TakeSounds();
  game_.TakeOpenedUrls();
  report_.seconds = startSeconds_ + FrameTime::UnscaledNow();
  clock_ = DateTime::Now();
  progress_ = Sight::PlayerProgress();
  for (std::string& screen : Sight::Screens()) report_.screens.insert(std::move(screen));

  const std::optional<int> level = Sight::RoundLevel();
  // Counts a round only when it comes into view, not at each glance during it, and clears the win
  // of the one before.
  if (level && !isInRound_) {
    ++report_.rounds;
    report_.levels.insert(*level);
    isRoundWon_ = false;
  }
  isInRound_ = level.has_value();
  // The exchange sets the flag at the first sight of a bingo, so each round is counted as won once
  // at most.
  if (Sight::RoundHasBingo() && !std::exchange(isRoundWon_, true)) ++report_.roundsWon;

  const std::optional<std::size_t> hiddenCalls = Sight::CallsOfHiddenRound();
  if (!hiddenCalls) {
    callsWhenHidden_.reset();
  } else if (!callsWhenHidden_) {
    callsWhenHidden_ = hiddenCalls;
  } else if (*hiddenCalls > *callsWhenHidden_ + kMostUnseenCalls) {
    throw DriverError("The round runs on unseen");
  }

  const std::string contradiction = Sight::Contradiction();
  // The last moment at which the screen made sense; it has nothing to do with audio.
  if (contradiction.empty()) soundSeconds_ = report_.seconds;
  // A contradiction must last to be a fault, since screens overlap while one replaces another. The
  // limit is one longest pause between glances plus the hand-over, 1.5 + 1 = 2.5 seconds.
  if (report_.seconds > soundSeconds_ + kCalmPauseSeconds + kHandOverSeconds) throw DriverError(contradiction);
}

bool RandomPlayer::HasTime() const {
  return !game_.HasQuit() && !QuitSignals::HasArrived() && report_.seconds < endSeconds_;
}

void RandomPlayer::CheckLog() {
  for (const LogEntry& entry : game_.TakeLog()) {
    const auto isIn = [&entry](std::string_view trace) { return entry.text.find(trace) != std::string::npos; };
    // The known traces excuse warnings only; an error with the same text still ends the run.
    if (entry.kind == LogKind::Info || (entry.kind == LogKind::Warning && std::ranges::any_of(kTraces, isIn))) continue;
    throw DriverError(fmt::format("{}: {} {}", EnumName(entry.kind), entry.text, entry.trace));
  }
}
