// JPEG files of one colour and any size, for the tests of what a large photo costs.
#pragma once

#include <string>

/// Made row by row, so that the test never holds the picture's pixels.
std::string PlainJpeg(int width, int height);
