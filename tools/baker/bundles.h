// Packs the loose assets again as bundles, with their manifest and the list that the asset update works from.
#pragma once

#include <string>

#include "baker/output_folder.h"

namespace baker {

/// `loose` are the files already in `output`; those at its top stay out of bundles. `release` heads the list.
void BakeBundles(const FileDigests& loose, const std::string& release, OutputFolder& output);

}  // namespace baker
