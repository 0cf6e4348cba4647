// Connects the offer wall's kit, although the game shows no wall. One draw per installation, against a percentage that
// the operator publishes, decides whether it ever connects.
#pragma once

#include <string_view>

#include "core/callback.h"
#include "framework/services/service.h"

class OfferwallController : public SingleObject<OfferwallController> {
 public:
  /// The stored setting that holds the draw: 1 for an installation that never connects.
  static constexpr std::string_view key = "IsActiveOfferwallAdSdk_1";

  /// Once per run.
  void StartConnect();

 protected:
  void OnAwake() override;

 private:
  void StartConnectOfferwall();
  /// Fetches the percentage of installations to leave out; any failure gives 0.
  static void SendNetWorlk(Callback<int> callback);
  void FromWebBack(int percentage);
  static void Offerwall_Init();
};
