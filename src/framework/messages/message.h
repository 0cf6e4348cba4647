// What travels on the message bus, and how a handler's typed parameters are filled from it.
#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "core/callback.h"
#include "core/enum_names.h"

template <class Id>
concept MessageIdType = std::is_enum_v<Id> || std::same_as<Id, int>;

/// An integer or a value of any enumeration. Ids of different types are never equal.
class MessageId {
 public:
  template <MessageIdType Id>
  MessageId(Id id) : type_(&typeid(Id)), value_(static_cast<int>(id)) {
    if constexpr (NamedEnum<Id>) name_ = EnumName(id);
  }

  int Value() const { return value_; }
  /// The enumerator's name, else the number.
  std::string Text() const;
  /// The type's name, '_' and the text.
  std::string KeyText() const;

  bool operator==(const MessageId& other) const { return value_ == other.value_ && *type_ == *other.type_; }
  bool operator<(const MessageId& other) const {
    return value_ != other.value_ ? value_ < other.value_ : type_->before(*other.type_);
  }

 private:
  const std::type_info* type_;
  int value_;
  std::string_view name_;
};

using MsgAction = Callback<const MessageId&, const std::any&>;

/// A payload as log lines show it: numbers and texts by value, anything else by its type.
std::string PayloadText(const std::any& payload);

namespace message_detail {

[[noreturn]] void ThrowWrongPayload(const std::type_info& wanted, const std::any& payload);

template <class Wanted>
const Wanted& Unpack(const std::any& payload) {
  if constexpr (std::same_as<Wanted, std::any>) {
    return payload;
  } else {
    if (const Wanted* value = std::any_cast<Wanted>(&payload)) return *value;
    if constexpr (std::is_convertible_v<std::nullptr_t, Wanted> && !std::same_as<Wanted, std::string>) {
      // No payload is a null to a handler that takes a pointer or a handle.
      static const Wanted none{};
      if (!payload.has_value()) return none;
    }
    ThrowWrongPayload(typeid(Wanted), payload);
  }
}

template <class Id>
MsgAction Adapt(std::function<void()> handler) {
  return [handler](const MessageId&, const std::any&) { handler(); };
}

template <class Id, class Parameter>
MsgAction Adapt(std::function<void(Parameter)> handler) {
  return [handler]([[maybe_unused]] const MessageId& id, [[maybe_unused]] const std::any& payload) {
    if constexpr (std::is_enum_v<Id> && std::same_as<std::decay_t<Parameter>, Id>) {
      handler(static_cast<Id>(id.Value()));
    } else {
      handler(Unpack<std::decay_t<Parameter>>(payload));
    }
  };
}

template <class Id, class Payload>
MsgAction Adapt(std::function<void(Id, Payload)> handler) {
  return [handler](const MessageId& id, const std::any& payload) {
    handler(static_cast<Id>(id.Value()), Unpack<std::decay_t<Payload>>(payload));
  };
}

}  // namespace message_detail
