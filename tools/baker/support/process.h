// Running the outside programs that draw and synthesise.
#pragma once

#include <string>
#include <vector>

namespace baker {

/// Runs a program, without a shell, and answers all that it printed. Throws, with that text, when it fails.
/// No more programs run at once than there are cores, however many threads ask.
std::string RunProgram(std::vector<std::string> command);

}  // namespace baker
