// The game as players start it.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "platform/device/application.h"
#include "platform/device/files.h"
#include "platform/device/folder_lock.h"
#include "platform/device/folders.h"
#include "platform/device/game_settings.h"
#include "platform/device/main_loop.h"
#include "platform/device/message_box.h"
#include "platform/render/window.h"
#include "platform/scene/log.h"
#include "shell/game.h"
#include "shell/layout_preview.h"

namespace {

constexpr int kUsageError = 2;
constexpr auto kUsage = R"(Usage: bingo [OPTION]...
Plays Tallowmere Bingo.

  --data DIR        keep saves and settings in DIR (default: $XDG_DATA_HOME/tallowmere-bingo)
  --set NAME=VALUE  override one of the game's settings for this run
  --layout ADDRESS  show one layout instead of the game, and print the log
  --help            show this text
  --version         show the version
)";

struct CommandLine {
  std::filesystem::path data = Folders::DefaultData();
  std::vector<std::string> settings;
  std::string layout;
  bool wantsHelp = false;
  bool wantsVersion = false;
};

struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

CommandLine ReadCommandLine(std::span<char*> arguments) {
  CommandLine line;
  for (auto next = arguments.begin(); next != arguments.end();) {
    const std::string argument = *next++;
    const auto value = [&]() -> std::string {
      if (next == arguments.end() || **next == '\0') throw UsageError(argument + " needs a value");
      return *next++;
    };

    if (argument == "--data") {
      line.data = value();
    } else if (argument == "--set") {
      line.settings.push_back(value());
    } else if (argument == "--layout") {
      line.layout = value();
    } else if (argument == "--help") {
      line.wantsHelp = true;
    } else if (argument == "--version") {
      line.wantsVersion = true;
    } else {
      throw UsageError("Unknown argument " + argument);
    }
  }
  return line;
}

void PrintInformation(const LogEntry& entry) {
  if (entry.kind != LogKind::Info) return;  // The log itself prints the other kinds.
  fmt::print("{}\n", entry.text);
  std::fflush(stdout);
}

/// Throws, with a message for the player, when nothing could be kept in the data folder: no save, no settings, no
/// downloads. The game would only fail at every write.
void RequireUsable(const std::filesystem::path& folder) {
  const std::filesystem::path probe = folder / ".usable";
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (!error) error = Files::Probe(probe);
  if (error) {
    throw std::runtime_error(fmt::format("The data folder cannot be used ({}). Choose another with --data: {}",
                                         error.message(), folder.string()));
  }
  std::filesystem::remove(probe, error);
}

void Play(const CommandLine& line) {
  Folders::SetData(line.data);
  RequireUsable(Folders::Data());
  const FolderLock lock(Folders::Data());
  // A bad value is refused by name and the default stays, just as in settings.json.
  for (const std::string& setting : line.settings) GameSettings::Override(setting);
  if (line.layout.empty()) return RunMainLoop(StartGame, kWindowIcon);

  Log::OnEntry().Add(PrintInformation);
  RunMainLoop([&] { PreviewLayout(line.layout); }, kWindowIcon);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const CommandLine line = ReadCommandLine({argv + 1, argv + argc});
    if (line.wantsHelp) {
      fmt::print("{}", kUsage);
    } else if (line.wantsVersion) {
      fmt::print("Tallowmere Bingo {}\n", Application::Version());
    } else {
      Play(line);
    }
    return EXIT_SUCCESS;
  } catch (const UsageError& error) {
    fmt::print(stderr, "bingo: {}. Try --help.\n", error.what());
    return kUsageError;
  } catch (const std::exception& error) {
    fmt::print(stderr, "bingo: {}\n", error.what());
    // Started from the desktop's menu, there is no terminal to read that in. Without a display there is nowhere else.
    std::fflush(stderr);
    if (!dynamic_cast<const NoDisplayError*>(&error)) {
      ShowErrorBox(Application::ProductName() + " cannot start", error.what());
    }
    return EXIT_FAILURE;
  }
}
