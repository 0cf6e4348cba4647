// Bakes the pictures of one folder into texture files and their index.
#pragma once

#include "baker/job.h"
#include "baker/pictures/painter.h"

namespace baker {

/// `folder` is where the files go within the output folder.
BakedFiles BakeAtlas(const std::vector<fs::path>& sources, const fs::path& folder, const Painter& painter,
                     Cache& cache);

}  // namespace baker
