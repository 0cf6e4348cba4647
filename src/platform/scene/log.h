// The engine's log. Any thread may write to it; subscribers are served on the main thread.
#pragma once

#include <string>
#include <string_view>

#include "core/enum_names.h"
#include "core/signal.h"

enum class LogKind { Info, Warning, Exception, Assert, Error };

constexpr auto NamesOf(LogKind) {
  return NameTable<LogKind>({{LogKind::Info, "Log"},
                             {LogKind::Warning, "Warning"},
                             {LogKind::Exception, "Exception"},
                             {LogKind::Assert, "Assert"},
                             {LogKind::Error, "Error"}});
}

struct LogEntry {
  LogKind kind = LogKind::Info;
  std::string text;
  /// Where it happened, as far as that is known.
  std::string trace;
};

namespace Log {

void Write(LogEntry entry);
void Info(std::string text);
void Warning(std::string text);
void Error(std::string text);
/// From inside a catch block: logs what was caught, and `where`.
void Caught(std::string_view where);

/// Runs `action`, logging what it throws instead of letting it out.
template <class Action>
void Protect(std::string_view where, Action&& action) {
  try {
    action();
  } catch (...) {
    Caught(where);
  }
}

/// Fires for every entry: at once for those of the main thread, from DeliverQueued() for the others.
Signal<const LogEntry&>& OnEntry();
void DeliverQueued();

/// Whether entries other than Info are also printed on standard error, as they are at first.
void SetEcho(bool echo);

}  // namespace Log
