// What logging in needs from later layers. The shell fills these in.
#pragma once

#include <functional>
#include <string>

#include "core/callback.h"
#include "core/json/json_value.h"
#include "core/run_state.h"

struct LoginHooks {
  static LoginHooks& I() { return RunState<LoginHooks>(); }

  /// Shows the game-wide wait spinner for at most that many seconds.
  Callback<float> showLoading;
  /// The device's id, which is made and stored when first asked for.
  std::function<std::string()> deviceUniqueId;
  /// Takes each request for a login server, with its NetMessage id. The game has no such server and leaves this empty,
  /// so the callbacks that wait for an answer are never called.
  Callback<int, const JsonValue&> send;
};
