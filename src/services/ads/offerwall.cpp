/*
 * Draws a lot for the installation on its first run, stores the result under `key`, and connects
 * the kit unless the lot excluded it. StartConnect sets the log handlers and then goes one of two
 * ways: straight to Offerwall_Init when a draw is stored, or through SendNetWorlk and FromWebBack,
 * which store one first. Both ways end in Offerwall_Init, which reads the stored value, so the
 * draw has to be written before it runs. A later change of the published percentage does not touch
 * an installation that has already drawn.
 */
#include "services/ads/offerwall.h"

#include <cmath>

#include "core/helpers/string_helper.h"
#include "platform/device/game_settings.h"
#include "platform/device/platform_random.h"
#include "platform/device/stored_settings.h"
#include "platform/net/http.h"
#include "platform/scene/log.h"
#include "services/ads/ad_kits.h"

namespace {

constexpr int kConnects = 0;
constexpr int kExcluded = 1;
// One percent is ten of the thousand lots.
constexpr float kLots = 1000;
constexpr std::int64_t kLotsPerPercent = 10;

}  // namespace

void OfferwallController::OnAwake() { Scene::KeepAcrossLoads(Owner()); }

void OfferwallController::StartConnect() {
  // The handlers are set before anything can call Connect, so that its outcome finds them in
  // place.
  if (const auto kit = AdKits::I().offerwall) {
    kit->onConnectSuccess.Set(this, "log", [] { Log::Info("The offer wall is connected"); });
    kit->onConnectFailure.Set(this, "log", [] { Log::Info("The offer wall could not connect"); });
  }
  StartConnectOfferwall();
}

void OfferwallController::StartConnectOfferwall() {
  // Asks whether a draw exists, not what it says: a stored 0 and a stored 1 both skip the request.
  StoredSettings::Has(key) ? Offerwall_Init() : SendNetWorlk(Bind(this, &OfferwallController::FromWebBack));
}

void OfferwallController::SendNetWorlk(Callback<int> callback) {
  const auto answer = [callback](int percentage) {
    Log::Info("states: " + std::to_string(percentage));
    callback(percentage);
  };
  const std::string url = GameSettings::Text("offerwallUrl");
  // Without an address the answer comes at once, inside this call, instead of from a later
  // response.
  if (url.empty()) {
    answer(0);
    return;
  }
  // The answer is a whole number; a longer one is no percentage, and counts as 0.
  constexpr std::int64_t kMaxAnswerBytes = 64;
  Http::Send({.url = url, .maxBodyBytes = kMaxAnswerBytes}, [answer](const HttpResponse& response) {
    answer(response.Succeeded() ? StringHelper::ToInt(response.body, 0) : 0);
  });
}

void OfferwallController::FromWebBack(int percentage) {
  const auto lot = static_cast<std::int64_t>(std::ceil(PlatformRandom::Float() * kLots));
  // With a percentage of 25 the limit is 250: lot 137 is excluded, while lot 250 connects. A
  // percentage of 0, which also stands for a failed fetch, excludes nobody, and that result is
  // kept for good. The product is 64 bits wide, so a huge answer cannot overflow it.
  StoredSettings::SetInt(key, lot < percentage * kLotsPerPercent ? kExcluded : kConnects);
  StoredSettings::Flush();
  Offerwall_Init();
}

void OfferwallController::Offerwall_Init() {
  const auto kit = AdKits::I().offerwall;
  // An excluded installation leaves here, before the kit is given the key or the privacy settings.
  if (!kit || StoredSettings::GetInt(key, kConnects) == kExcluded) return;
  if (!kit->IsConnected()) kit->Connect(GameSettings::Text("offerwallSdkKey"), {{"Connect", "test"}});
  kit->SetPrivacy({.subjectToGdpr = true, .userConsent = "1", .belowConsentAge = true, .usPrivacy = "1YYY"});
  Log::Info("Offer wall kit " + kit->Version());
}
