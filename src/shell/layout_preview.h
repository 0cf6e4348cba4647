// Shows one layout by itself, so that it can be looked at and tried without playing up to it.
#pragma once

#include <string_view>

/// In place of StartGame(): a camera, a canvas and the layout at `address`, which may be one of the tests'. Each click
/// on one of its buttons is logged. Throws std::runtime_error when the layout cannot be loaded.
void PreviewLayout(std::string_view address);
