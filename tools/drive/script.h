// The driver's command language: one command a line, each answered with one line of JSON.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class Driver;

struct CommandAnswer {
  bool ok = false;
  std::string json;
};

/// Nothing for a line that holds no command.
std::optional<CommandAnswer> RunCommand(Driver& driver, std::string_view line);

/// The answer for a failure.
CommandAnswer FailureAnswer(std::string_view error);
