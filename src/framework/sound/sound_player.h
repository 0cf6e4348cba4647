// Plays the sounds of one folder by name.
#pragma once

#include <functional>
#include <string>

/// An empty name does nothing.
class SoundPlayer {
 public:
  using NameMapper = std::function<std::string(const std::string&)>;

  explicit SoundPlayer(std::string path) : soundPath_(std::move(path)) {}

  /// Lets PlaySound() swap a name for that of a voice variant.
  SoundPlayer& SetGenderPathGeter(NameMapper genderPathGeter);

  void PlaySound(const std::string& name) const;
  void PlayLoopSound(const std::string& name) const;
  void StopLoopSound(const std::string& name) const;
  void PlayMusic(const std::string& name) const;
  void StopMusic(const std::string& name) const;

 private:
  std::string soundPath_;
  NameMapper genderPathGeter_;
};
