// Names of sounds: a clip's path together with its kind, effect or music. Each kind has a switch that is remembered
// between runs; a sound whose kind is switched off plays muted, so switching it on is heard at once.
#pragma once

#include <string>
#include <string_view>

class IAudio {
 public:
  enum class Kind { Effect, Music };

  /// A folder ending in '/', then the clip's name.
  const std::string& Path() const { return path_; }
  Kind GetKind() const { return kind_; }
  /// Despite the name: true when this kind of sound may be heard.
  bool IsMute() const;

  bool operator==(const IAudio&) const = default;

 protected:
  IAudio(Kind kind, std::string path) : kind_(kind), path_(std::move(path)) {}

 private:
  Kind kind_;
  std::string path_;
};

/// A sound effect.
class SingleAudio : public IAudio {
 public:
  static constexpr Kind kKind = Kind::Effect;
  static constexpr std::string_view kCanPlaySoundKey = "SoundManager_canPlaySound";

  explicit SingleAudio(std::string path) : IAudio(kKind, std::move(path)) {}

  static bool CanPlay();
  static void SetCanPlay(bool canPlay);
};

class MusicAudio : public IAudio {
 public:
  static constexpr Kind kKind = Kind::Music;
  static constexpr std::string_view kCanPlayMusicKey = "SoundManager_canPlayMusic";

  explicit MusicAudio(std::string path) : IAudio(kKind, std::move(path)) {}

  static bool CanPlay();
  static void SetCanPlay(bool canPlay);
};
