// A player who does anything at any moment, for one visit to the game. Whatever it finds wrong (a failure in the log,
// a state that cannot be right, no way back to the level map) it throws as a DriverError.
#pragma once

#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/time/date_time.h"
#include "drive/driver.h"
#include "drive/roam/dice.h"
#include "drive/roam/roam.h"
#include "drive/roam/sight.h"

class RandomPlayer {
 public:
  RandomPlayer(Driver& game, Dice& dice, RoamReport& report);

  /// Afterwards the player's records can be read.
  void SitThroughSplash();
  /// Ends sooner when the game quits.
  void Play(double seconds);
  /// Closes the window.
  void Leave();

  /// The last things done, oldest first, each with its game time.
  const std::deque<std::string>& Trail() const { return trail_; }
  /// As last seen, which outlasts the game.
  DateTime LastClock() const { return clock_; }
  const Progress& LastProgress() const { return progress_; }

 private:
  /// Ends of paths, the most wanted first.
  using Wishes = std::span<const std::string_view>;

  // Moods. Each lasts for a while.
  void Fiddle(double longestPause);
  void PlayRound();
  void Watch();
  void ReturnToMap();

  // Single acts.
  void DoAnything();
  void TapSomething();
  void TapAnywhere();
  void DoubleTap();
  void TapTwoThings();
  void Drag();
  void TurnWheel();
  void PressBack();
  void Type();
  void DropFile();
  void LookAway();
  void JumpClock();
  void Draw();
  void Daub();
  /// Answers false when none of them is within reach.
  bool TapWanted(Wishes wishes);

  void Tap(const Target& target);
  /// Favours what has seldom been tapped. With nothing in reach, any point.
  Target PickTarget(const std::vector<Target>& targets);
  Vec2 AnyPoint();
  void Pause(double longestSeconds);
  void Note(std::string_view act);
  /// Takes stock after an act.
  void Observe();
  void CheckLog();
  bool HasTime() const;

  Driver& game_;
  Dice& dice_;
  RoamReport& report_;
  const double startSeconds_;
  double endSeconds_ = 0;
  DateTime clock_;
  Progress progress_;
  std::deque<std::string> trail_;
  bool isInRound_ = false;
  bool isRoundWon_ = false;
  /// When the game last stood as it may.
  double soundSeconds_;
  /// The numbers called when the round was last seen to be hidden though it was not held.
  std::optional<std::size_t> callsWhenHidden_;
};
