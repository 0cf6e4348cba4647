/*
 * Turns message ids and payloads into text for logs and errors, and raises the error for a handler
 * whose parameter type does not match.
 */
#include "framework/messages/message.h"

#include <cstdint>
#include <stdexcept>

#include "core/type_name.h"

std::string MessageId::Text() const { return name_.empty() ? std::to_string(value_) : std::string(name_); }

std::string MessageId::KeyText() const { return TypeName(*type_) + "_" + Text(); }

std::string PayloadText(const std::any& payload) {
  if (!payload.has_value()) return {};
  // The cast matches the exact type only, so a float or an unsigned int falls through to its type
  // name.
  if (const auto* text = std::any_cast<std::string>(&payload)) return *text;
  if (const auto* number = std::any_cast<int>(&payload)) return std::to_string(*number);
  if (const auto* number = std::any_cast<std::int64_t>(&payload)) return std::to_string(*number);
  if (const auto* flag = std::any_cast<bool>(&payload)) return *flag ? "true" : "false";
  return TypeName(payload.type());
}

void message_detail::ThrowWrongPayload(const std::type_info& wanted, const std::any& payload) {
  throw std::invalid_argument("The handler takes " + TypeName(wanted) + " but was sent " + TypeName(payload.type()));
}
