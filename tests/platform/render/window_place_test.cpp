// A kept window place comes back where it was, as far as the displays present have room for it.
#include "platform/render/window_place.h"

#include <climits>
#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr PixelSize kSmallest{480, 270};
// The first spans x from 0 to 2560, the second from 2560 to 3840 and y from 200 to 1200. It must
// stay above kCases, which copies it at start-up: objects in one file are initialised in the order
// written.
const std::vector<DesktopRect> kTwoDisplays{{0, 0, 2560, 1400}, {2560, 200, 1280, 1000}};

struct Case {
  const char* name;
  WindowPlace kept;
  std::vector<DesktopRect> displays;
  // Empty when the kept place cannot be used at all.
  std::optional<WindowPlace> fitted;
};

// The window at x 2400, 1000 wide, has 160 columns on the first display and 840 on the second, so
// it moves right to 2560. A display of 400 by 200 overrules kSmallest. In the INT_MAX case the
// right edge, x plus width, does not fit in an int.
const Case kCases[] = {
    {"fits as it was", {{40, 30, 2560 - 80, 1300}, true}, kTwoDisplays, WindowPlace{{40, 30, 2480, 1300}, true}},
    {"on the second display", {{2600, 300, 1000, 700}}, kTwoDisplays, WindowPlace{{2600, 300, 1000, 700}}},
    {"goes to the display that holds most of it",
     {{2400, 300, 1000, 700}},
     kTwoDisplays,
     WindowPlace{{2560, 300, 1000, 700}}},
    {"shrinks to a smaller display", {{900, 500, 2560, 1440}}, {{0, 0, 1280, 720}}, WindowPlace{{0, 0, 1280, 720}}},
    {"grows to the smallest size", {{100, 100, 10, 10}}, {{0, 0, 1280, 720}}, WindowPlace{{100, 100, 480, 270}}},
    {"keeps the display's size on one smaller than the smallest",
     {{0, 0, 800, 600}},
     {{0, 0, 400, 200}},
     WindowPlace{{0, 0, 400, 200}}},
    {"is lost with its display", {{3000, 300, 800, 600}}, {{0, 0, 1920, 1080}}, std::nullopt},
    {"is lost without displays", {{0, 0, 800, 600}}, {}, std::nullopt},
    {"is lost when it has no size", {{100, 100, -800, 600}}, {{0, 0, 1920, 1080}}, std::nullopt},
    {"is lost far off every display", {{INT_MAX, INT_MIN, INT_MAX, INT_MAX}}, {{0, 0, 1920, 1080}}, std::nullopt},
};

class Fit : public testing::TestWithParam<Case> {};

TEST_P(Fit, KeepsWhatTheDisplaysAllow) {
  EXPECT_EQ(FitToDisplays(GetParam().kept, GetParam().displays, kSmallest), GetParam().fitted) << GetParam().name;
}

// Tests are named by index because a test name cannot hold the spaces in the case names.
INSTANTIATE_TEST_SUITE_P(Places, Fit, testing::ValuesIn(kCases),
                         [](const auto& info) { return testing::PrintToString(info.index); });

}  // namespace
