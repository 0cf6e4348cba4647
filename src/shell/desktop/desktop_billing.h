// The desktop's stand-in for the phone's store: a dialog that shows the product and its price, and charges nothing.
// Like the store, it keeps every purchase that the player confirmed, in a file of the data folder, until the game
// acknowledges it or declines it (which refunds it), and answers for those again when asked. A purchase that it cannot
// write down fails as soon as the disk has answered, with a message that says why. A file of them that cannot be read,
// or a folder in its place, is kept aside, never written over. The setting billingDelaySeconds makes it answer slowly.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "services/purchases/google_channel.h"
#include "shell/desktop/device_prompt.h"

class DesktopBilling : public GoogleBillingPlugin, public Tracked {
 public:
  static constexpr std::string_view kOrdersFile = "DesktopStoreOrders.json";

  void InitGoogleIAP(const std::string& /*publicKey*/, const std::string& /*skus*/) override {}
  void Pay(const std::string& sku) override;
  void QueryPurchases() override;
  void Acknowledge(const std::string& orderId) override;
  void Decline(const std::string& orderId) override;

  /// The purchases that are charged and not acknowledged, oldest first.
  static std::vector<GoogleOrder> Unacknowledged();

 private:
  static void Charge(const std::string& sku);
  /// The orders that are settled are written out together at the next frame: the game may settle a thousand at once.
  void Settle(const std::string& orderId);
  void DropSettled();

  std::set<std::string> settled_;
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
