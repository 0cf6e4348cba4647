// Layouts, checked once everything else is baked: as the game expands them, and for what they name.
#pragma once

#include <filesystem>
#include <vector>

#include "baker/bake.h"
#include "baker/job.h"
#include "baker/output_folder.h"

namespace baker {

/// A job for each layout of the content, which fails on the first fault of the layout as the game's own piece library
/// expands it (a piece that is not there, a parameter or attribute that does not parse), and on an address in its
/// attributes at which `loose` has no picture, layout, sound, font or other file. The jobs must not outlive `loose`.
std::vector<Job> LayoutChecks(const BakeSettings& settings, const std::filesystem::path& output,
                              const FileDigests& loose);

}  // namespace baker
