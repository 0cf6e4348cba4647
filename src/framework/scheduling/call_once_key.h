// The key under which a burst of equal requests to the scheduler is reduced to its first one.
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <variant>

/// A number, a text, or a serial that equals only its own copies. Keys of different kinds never collide.
class CallOnceKey {
 public:
  CallOnceKey(int number) : value_(number) {}
  CallOnceKey(std::string text) : value_(std::move(text)) {}
  CallOnceKey(const char* text) : value_(std::string(text)) {}

  /// A key like no other, for an object to keep as a member.
  static CallOnceKey Unique() {
    static std::uint64_t lastSerial = 0;
    CallOnceKey key(0);
    key.value_ = ++lastSerial;
    return key;
  }

  auto operator<=>(const CallOnceKey&) const = default;

 private:
  std::variant<int, std::uint64_t, std::string> value_;
};
