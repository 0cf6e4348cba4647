// bingo-drive: plays the game from a script or from standard input. docs/driver.md describes the commands.

#include <cstdlib>
#include <fstream>
#include <iostream>

#include "drive/driver.h"
#include "drive/roam/roam.h"
#include "drive/script.h"
#include "drive/words.h"
#include "platform/device/quit_signals.h"

namespace {

// Tells a wrong command line apart from a run that failed, which exits with EXIT_FAILURE.
constexpr int kUsageError = 2;
constexpr std::string_view kOptionsMark = "# options:";
constexpr auto kUsage = R"(Usage: bingo-drive [OPTION]... [SCRIPT]
Plays the game without a display, taking one command a line from SCRIPT or standard input.

  --data DIR        the persistent data folder (default: a fresh temporary one)
  --shipped DIR     a folder that stands for the files that came with the game (default: those beside the program)
  --seed N          the seed of every random draw (default: 1)
  --size WxH        the window's size in pixels (default: 1334x750)
  --clock TIME      the local time at the start (default: 2026-03-04T12:00:00)
  --set NAME=VALUE  override one of the game's settings
  --layout ADDRESS  show one layout instead of the game
  --roam SECONDS    let a random player play for that much game time, instead of taking commands
  --strict          fail when a warning or an error is logged

Commands: step wait wait-gone tap drag wheel key type focus drop clock tree expect sounds log urls allow shot
)";

/// The options that a script asks for in its first line.
std::vector<std::string> OptionsOf(const std::filesystem::path& script) {
  std::ifstream stream(script);
  // This type of exception makes main report an unreadable script as a usage error, before a game
  // is started.
  if (!stream) throw std::invalid_argument("Cannot read " + script.string());
  std::string line;
  std::getline(stream, line);

  std::vector<std::string> options;
  if (!line.starts_with(kOptionsMark)) return options;
  for (Words words(std::string_view(line).substr(kOptionsMark.size())); !words.AtEnd();)
    options.push_back(words.Next());
  return options;
}

// Reads the command line once to learn which script is meant, then again on top of that script's
// own options, so that the command line wins. With --seed 5 in the script and --seed 9 on the
// command line the seed is 9, while the --set entries of both are kept, the script's first.
DriverCommandLine ReadCommandLine(const std::vector<std::string>& arguments) {
  DriverCommandLine given;
  given.Read(arguments);
  if (given.script.empty()) return given;

  DriverCommandLine combined;
  combined.Read(OptionsOf(given.script));
  combined.Read(arguments);
  return combined;
}

// Flushes with each answer, so that a program at the other end of a pipe can read it before it
// sends its next command.
void Print(const CommandAnswer& answer) { std::cout << answer.json << std::endl; }

/// Answers false when a failure ended the script.
bool RunCommands(Driver& driver, const std::filesystem::path& script) {
  std::ifstream file(script);
  std::istream& input = script.empty() ? std::cin : file;
  std::string line;
  // Lines without an answer are counted too, so that the number in the failure message is the
  // line's place in the script.
  for (int number = 1; !QuitSignals::HasArrived() && std::getline(input, line); ++number) {
    const std::optional<CommandAnswer> answer = RunCommand(driver, line);
    if (!answer) continue;
    Print(*answer);
    // Only a script ends at a failed command. Commands from standard input go on, and their
    // failures do not by themselves fail the run.
    if (!answer->ok && !script.empty()) {
      std::cerr << script.string() << ':' << number << ": failed: " << line << '\n';
      return false;
    }
  }
  return true;
}

bool RunRandomPlayer(const DriverCommandLine& line) {
  const RoamReport report = Roam(line.options, line.roamSeconds);
  std::cout << report.ToJson() << std::endl;
  return report.faults.empty();
}

bool Drive(const DriverCommandLine& line) {
  QuitSignals::Catch();
  if (line.roamSeconds > 0) return RunRandomPlayer(line);
  Driver driver(line.options);
  if (!RunCommands(driver, line.script)) return false;
  // Comes before the problems are read, so that what the game logs on its way out counts as well.
  driver.Quit();

  if (!line.isStrict) return true;
  for (const std::string& problem : driver.Problems()) Print(FailureAnswer(problem));
  return driver.Problems().empty();
}

}  // namespace

int main(int argc, char** argv) {
  DriverCommandLine line;
  try {
    line = ReadCommandLine({argv + 1, argv + argc});
  } catch (const std::invalid_argument& error) {
    std::cerr << "bingo-drive: " << error.what() << ". Try --help.\n";
    return kUsageError;
  }
  // Comes after the parsing, so a bad argument beside --help is still a usage error.
  if (line.wantsHelp) {
    std::cout << kUsage;
    return EXIT_SUCCESS;
  }

  try {
    return Drive(line) ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    // A failure outside the commands, such as one in starting the game, is printed in the same
    // form as a command's answer.
    Print(FailureAnswer(error.what()));
    return EXIT_FAILURE;
  }
}
