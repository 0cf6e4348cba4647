// Many sprites on one labelled picture, for their author to look over.
#pragma once

#include "baker/pictures/painter.h"

namespace baker {

/// A PNG of the sprites in `sources`, each a file or a folder with all below it, at `zoom` times their design size.
/// Large ones are shrunk so that several fit in a row.
std::string PaintContactSheet(const std::vector<fs::path>& sources, float zoom, const Painter& painter);

}  // namespace baker
