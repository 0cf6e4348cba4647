// JPEG files of one colour and any size, for the tests of what a large photo costs.
#pragma once

#include <string>

/// How the file sends its blocks. Those but the first make the decoder keep every block until the last scan.
enum class JpegScans {
  kOne,
  kProgressive,
  /// A scan for each colour, one after the other.
  kEachColour,
};

/// Made row by row, so that the test never holds the picture's pixels; one of several scans holds its blocks all the
/// same.
std::string PlainJpeg(int width, int height, JpegScans scans = JpegScans::kOne);
