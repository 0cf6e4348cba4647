// Plays ABC notation on General MIDI instruments.
#pragma once

#include <stdexcept>
#include <string>

#include "baker/sound/wave.h"

namespace baker {

/// What abc2midi finds fault with. Its warnings count too: a bar of the wrong length puts the voices out of step.
class ScoreError : public std::runtime_error {
 public:
  ScoreError(int line, const std::string& message) : std::runtime_error(message), line(line) {}

  int line;
};

struct Performance {
  Wave wave;       ///< In stereo, with the last notes ringing out.
  double seconds;  ///< As written.
};

Performance Perform(const std::string& abc);

}  // namespace baker
