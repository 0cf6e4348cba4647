/*
 * Turns the words of a command line into a DriverCommandLine. Read walks them once, takes an
 * option's value from the word after it, and leaves numbers and sizes to the Parse functions,
 * which throw std::invalid_argument with a message for the user. What an earlier Read has set
 * stays unless a later one sets it again, so calls can be layered.
 */
#include "drive/driver_options.h"

#include <stdexcept>

#include "drive/words.h"

namespace {

// The number is cut to 32 bits, so -1 gives 4294967295.
std::uint32_t ParseSeed(const std::string& text) {
  if (const auto seed = ParseNumber<std::int64_t>(text)) return static_cast<std::uint32_t>(*seed);
  throw std::invalid_argument("--seed needs a whole number, not " + text);
}

int ParseSeconds(const std::string& text) {
  if (const int seconds = ParseNumber<int>(text).value_or(0); seconds > 0) return seconds;
  throw std::invalid_argument("--roam needs a positive whole number of seconds, not " + text);
}

PixelSize ParseSize(const std::string& text) {
  const auto side = [&text](std::string_view digits) {
    const int pixels = ParseNumber<int>(digits).value_or(0);
    if (pixels < 1 || pixels > Bitmap::kMaxSide) throw std::invalid_argument("--size needs WIDTHxHEIGHT, not " + text);
    return pixels;
  };
  const std::size_t cross = text.find('x');
  // Without the check for npos, adding 1 would wrap to 0, and a lone "800" would pass as 800x800.
  return {side(text.substr(0, cross)), side(cross == text.npos ? "" : text.substr(cross + 1))};
}

}  // namespace

void DriverCommandLine::Read(std::span<const std::string> arguments) {
  for (auto next = arguments.begin(); next != arguments.end();) {
    const std::string& argument = *next++;
    // Takes the next word whatever it looks like: "--data --seed" makes "--seed" the folder.
    const auto value = [&]() -> const std::string& {
      if (next == arguments.end()) throw std::invalid_argument(argument + " needs a value");
      return *next++;
    };

    if (argument == "--data") {
      options.data = value();
    } else if (argument == "--shipped") {
      options.shipped = value();
    } else if (argument == "--seed") {
      options.seed = ParseSeed(value());
    } else if (argument == "--size") {
      options.size = ParseSize(value());
    } else if (argument == "--clock") {
      options.clock = value();
    } else if (argument == "--set") {
      options.settings.push_back(value());
    } else if (argument == "--layout") {
      options.layout = value();
    } else if (argument == "--roam") {
      roamSeconds = ParseSeconds(value());
    } else if (argument == "--strict") {
      isStrict = true;
    } else if (argument == "--help") {
      wantsHelp = true;
    } else if (argument.starts_with('-') || !script.empty()) {
      // A second bare word ends up here too, since there is room for one script.
      throw std::invalid_argument("Unknown argument " + argument);
    } else {
      script = argument;
    }
  }
}
