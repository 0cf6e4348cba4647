// Typefaces, from TrueType files to the ones that the game reads.
#pragma once

#include <string>

namespace baker {

/// The font with each glyph's mark that its outlines overlap cleared. The font library draws a marked glyph with
/// sixteen samples to a pixel, eight times as slowly, to smooth the few pixels where outlines cross; the game makes a
/// distance field of the edge, on which that comes to nothing. Throws when the bytes are not a TrueType font.
std::string BakeFont(std::string font);

}  // namespace baker
