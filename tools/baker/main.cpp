// The content baker's command line.
#include <iostream>

#include "baker/bake.h"
#include "baker/pictures/contact_sheet.h"
#include "baker/support/io.h"
#include "baker/support/text.h"

namespace baker {
namespace {

constexpr std::string_view kUsage = R"(Run from the top of the checkout:
  baker bake CONTENT OUTPUT RELEASE          bakes a content folder; RELEASE is "build code|app version"
  baker preview [--zoom N] SOURCE... OUT.png draws the sprites of sheets or folders on one picture
)";
// Relative, hence the need to start from the top of the checkout.
constexpr std::string_view kStudio = "content";
constexpr int kUsageStatus = 2;

// Run has made sure of the three arguments. The errors that Bake answers are printed one to a
// line, and a single one is enough for a failing status.
int RunBake(const std::vector<std::string>& arguments) {
  const std::vector<std::string> errors = Bake({.content = arguments[0],
                                                .output = arguments[1],
                                                .studio = kStudio,
                                                .cache = Cache::DefaultFolder(),
                                                .release = arguments[2]});
  for (const std::string& error : errors) std::cerr << error << '\n';
  return errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

int RunPreview(const std::vector<std::string>& arguments) {
  float zoom = 1;
  auto firstSource = arguments.begin();
  // More than three arguments leave room for the flag, the number, a source and the output. In
  // "--zoom 2 a b.png" the sources start at index 2 and end before b.png, which leaves a.
  if (arguments[0] == "--zoom" && arguments.size() > 3) {
    zoom = static_cast<float>(ToNumber(arguments[1]));
    firstSource += 2;
  }
  Cache cache(Cache::DefaultFolder());
  WriteFile(arguments.back(), PaintContactSheet({firstSource, arguments.end() - 1}, zoom, Painter(kStudio, cache)));
  return EXIT_SUCCESS;
}

int Run(std::string_view command, const std::vector<std::string>& arguments) {
  if (command == "bake" && arguments.size() == 3) return RunBake(arguments);
  if (command == "preview" && arguments.size() > 1 && arguments.back().ends_with(".png")) return RunPreview(arguments);
  std::cerr << kUsage;
  return kUsageStatus;
}

}  // namespace
}  // namespace baker

int main(int count, char** words) {
  try {
    // Without a command, words[1] is null and words + 2 comes after words + count, so neither is
    // used.
    return count < 2 ? baker::Run("", {}) : baker::Run(words[1], {words + 2, words + count});
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
