// Markers that say which messages a described method handles.
#pragma once

#include <any>
#include <vector>

class HandlerAttribute {
 public:
  virtual ~HandlerAttribute() = default;

 protected:
  HandlerAttribute() = default;
};

/// For messages within the game, whose ids are integers or values of any enumeration.
struct LocalMsgHanderAttribute : HandlerAttribute {
  explicit LocalMsgHanderAttribute(auto... ids) : Keys{std::any(ids)...} {}
  explicit LocalMsgHanderAttribute(bool useDelegate, auto... ids) : Keys{std::any(ids)...}, UseDelegate(useDelegate) {}

  std::vector<std::any> Keys;
  bool UseDelegate = false;
};

/// For messages from the server.
struct NetMsgHandlerAttribute : HandlerAttribute {
  explicit NetMsgHandlerAttribute(std::vector<int> ids) : Keys(std::move(ids)) {}
  /// Every id from `min` to `max` inclusive.
  NetMsgHandlerAttribute(int min, int max) {
    for (long long id = min; id <= max; ++id) Keys.push_back(static_cast<int>(id));
  }

  std::vector<int> Keys;
};
