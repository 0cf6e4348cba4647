#include "shell/desktop/desktop_billing.h"

#include <algorithm>

#include "platform/scene/scene.h"
#include "platform/ui/graphics/text.h"
#include "shell/services/purchases/products.h"
#include "ui/text/number_format.h"

namespace {

constexpr std::string_view kLayout = "TamblinTools/BillingPrompt";
constexpr std::string_view kChannel = GoogleInAppPurchManager::kKey;
constexpr double kCentsPerDollar = 100;

}  // namespace

void DesktopBilling::Pay(const std::string& sku) {
  const std::vector<IAPGoods>& products = IAPDefine::AllGoods();
  const auto product =
      std::ranges::find(products, sku, [](const IAPGoods& goods) { return goods.GetChannelId(kChannel); });
  const auto answer = [sku](bool isPaid) { Answer(kTag, isPaid ? kPaid : kCancelled, sku); };
  if (product == products.end()) return answer(false);
  BillingDialog::Show(*product, answer);
}

void BillingDialog::Show(const IAPGoods& product, Callback<bool> onDone) {
  if (!std::ranges::all_of(Scene::World().GetAllInTree<BillingDialog>(), &BillingDialog::IsDismissed)) return;
  const Handle<BillingDialog> dialog = Open<BillingDialog>(kLayout);
  if (!dialog) return onDone(false);
  dialog->onDone_ = std::move(onDone);

  dialog->Panel()->Require("Products/" + product.GameId)->SetActive(true);
  dialog->Panel()->Require<Text>("Price")->SetText(
      "$" + NumberExtention::ToMoneyStr(product.GetPrice(kChannel) / kCentsPerDollar));
}

void BillingDialog::InitUIEvent() {
  OnClick(Panel()->Require<Button>("Confirm"), [this] { Finish(true); });
  OnClick(Panel()->Require<Button>("Cancel"), &BillingDialog::Cancel);
}

void BillingDialog::Finish(bool isConfirmed) {
  if (Dismiss()) onDone_(isConfirmed);
}
