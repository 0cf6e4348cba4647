// The desktop's stand-in for the phone's store: a dialog that shows the product and its price, and charges nothing.
#pragma once

#include "shell/desktop/device_prompt.h"
#include "shell/services/purchases/google_channel.h"

class DesktopBilling : public GoogleBillingPlugin {
 public:
  void InitGoogleIAP(const std::string& /*publicKey*/, const std::string& /*skus*/) override {}
  void Pay(const std::string& sku) override;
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
