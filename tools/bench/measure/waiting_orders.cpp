// How long a start takes to grant the orders that the desktop store has kept waiting, such as after a crash in the
// middle of buying: it must grow with their number, not with its square. A start grants as many as the account can
// remember as granted, and the rest wait in the store for a later start.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>

#include <fmt/core.h>

#include "bench/measure/measurements.h"
#include "bench/measure/meters.h"
#include "core/time/date_time.h"
#include "data/files/file_helper.h"
#include "data/player/player_game_data.h"
#include "data/player/reachable.h"
#include "drive/driver.h"
#include "platform/device/temporary_folder.h"
#include "shell/desktop/desktop_billing.h"

namespace {

/// The smallest pack of gems, which each waiting order buys.
constexpr auto kSku = "com.korvessa.corvellian.100chips";
constexpr std::int64_t kGemsEach = 100;
/// Long enough for a hundred thousand orders on a slow machine, in seconds of game time.
constexpr double kMostWaitSeconds = 600;

std::string Orders(int count) {
  std::string json = "[";
  for (int index = 0; index < count; ++index) {
    json += fmt::format(R"({}{{"sku":"{}","orderId":"DESK-{}"}})", index == 0 ? "" : ",", kSku, index);
  }
  return json + "]";
}

}  // namespace

void MeasureWaitingOrders(int count) {
  const TemporaryFolder data;
  const DriverOptions options{
      .data = data.Path(), .clock = DateTime::Now().ToString(), .settings = {"jumpGreenTourguide=true"}};
  std::int64_t gems = 0;
  {
    // A first visit, so that the terms are not asked for again.
    Driver visit(options);
    visit.PassLoading();
    gems = PlayerGD::r().DiamonCount;
  }
  const auto books = data.Path() / DesktopBilling::kOrdersFile;
  FileHelper::WriteAllBytes(books, Orders(count));

  const Stopwatch watch;
  Driver game(options);
  game.PassLoading();
  const std::int64_t granted = std::min<std::int64_t>(count, static_cast<std::int64_t>(Reachable::kGrantedOrders.most));
  game.WaitUntil(
      "every order that a start grants", [&] { return PlayerGD::r().DiamonCount == gems + kGemsEach * granted; },
      kMostWaitSeconds);
  const Elapsed time = watch.Read();
  Report(fmt::format("orders-{}", count), time.real / 1000,
         fmt::format("a start to the map that grants {} of them, {:.1f} s of processor time", granted,
                     time.process / 1000));
}
