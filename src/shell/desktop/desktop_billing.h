// The desktop's stand-in for the phone's store: a dialog that shows the product and its price, and charges nothing.
// Like the store, it keeps every purchase that the player confirmed, in a file of the data folder, until the game
// acknowledges it, and answers for those again when asked; a file of them that cannot be read is kept aside, never
// written over. The setting billingDelaySeconds makes it answer slowly.
#pragma once

#include <vector>

#include "shell/desktop/device_prompt.h"
#include "shell/services/purchases/google_channel.h"

class DesktopBilling : public GoogleBillingPlugin {
 public:
  static constexpr std::string_view kOrdersFile = "DesktopStoreOrders.json";

  void InitGoogleIAP(const std::string& /*publicKey*/, const std::string& /*skus*/) override {}
  void Pay(const std::string& sku) override;
  void QueryPurchases() override;
  void Acknowledge(const std::string& orderId) override;

  /// The purchases that are charged and not acknowledged, oldest first.
  static std::vector<GoogleOrder> Unacknowledged();

 private:
  static void Charge(const std::string& sku);
};

class BillingDialog : public DevicePrompt {
 public:
  /// `onDone` takes whether the player confirmed. Does nothing while another purchase waits for its answer.
  static void Show(const IAPGoods& product, Callback<bool> onDone);

 protected:
  void InitUIEvent() override;
  void Cancel() override { Finish(false); }

 private:
  void Finish(bool isConfirmed);

  Callback<bool> onDone_;
};
