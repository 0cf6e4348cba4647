// The bodies of the requests to the user service, which knows their members by name.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/json/json_value.h"

namespace user_service {

/// The values of a reply's "SC" that this client knows.
enum class MsgState { Error = 0, Succeed = 1 };

struct Register {
  std::string AppId;
  std::string UniqueId;
  std::vector<std::string> ResponeKeys;  ///< The user's values that the reply is to carry.

  void VisitFields(auto&& visit) {
    visit("AppId", AppId);
    visit("UniqueId", UniqueId);
    visit("ResponeKeys", ResponeKeys);
  }
};

/// Whom a request is about.
struct Message {
  std::string AppId;
  std::string UserId;

  void VisitFields(auto&& visit) {
    visit("AppId", AppId);
    visit("UserId", UserId);
  }
};

struct SVMessage : Message {
  std::string Value;  ///< JSON, as text.

  void VisitFields(auto&& visit) {
    Message::VisitFields(visit);
    visit("Value", Value);
  }
};

struct KeyMessage : Message {
  std::string Key;

  void VisitFields(auto&& visit) {
    Message::VisitFields(visit);
    visit("Key", Key);
  }
};

struct KeysMessage : Message {
  std::vector<std::string> Keys;

  void VisitFields(auto&& visit) {
    Message::VisitFields(visit);
    visit("Keys", Keys);
  }
};

struct KVMessage : KeyMessage {
  JsonValue Value;

  void VisitFields(auto&& visit) {
    KeyMessage::VisitFields(visit);
    visit("Value", Value);
  }
};

struct KSVMessage : KeyMessage {
  std::optional<std::string> Value;  ///< Null and "" differ on the wire.

  void VisitFields(auto&& visit) {
    KeyMessage::VisitFields(visit);
    visit("Value", Value);
  }
};

}  // namespace user_service
