// One sound or piece of music. It stays encoded until it is first heard, and knows its length without a sound device.
#pragma once

#include <memory>
#include <string>

class AudioClip {
 public:
  /// A clip of Ogg Vorbis `bytes`. Anything else logs an error that names `address`, and answers null.
  static std::shared_ptr<AudioClip> FromBytes(std::string address, std::string bytes);

  AudioClip(std::string address, std::string bytes, float length)
      : address_(std::move(address)), bytes_(std::move(bytes)), length_(length) {}

  const std::string& Address() const { return address_; }
  const std::string& Encoded() const { return bytes_; }
  /// In seconds.
  float Length() const { return length_; }

 private:
  std::string address_;
  std::string bytes_;
  float length_;
};
