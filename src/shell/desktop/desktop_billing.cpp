#include "shell/desktop/desktop_billing.h"

#include <algorithm>
#include <filesystem>
#include <random>

#include <fmt/format.h>

#include "data/codec/json.h"
#include "framework/config/folder_layout.h"
#include "framework/config/logger.h"
#include "framework/scheduling/scheduler.h"
#include "platform/device/files.h"
#include "platform/device/game_settings.h"
#include "platform/scene/scene.h"
#include "platform/ui/graphics/text.h"
#include "shell/services/purchases/products.h"
#include "ui/text/number_format.h"

namespace {

constexpr std::string_view kLayout = "TamblinTools/BillingPrompt";
constexpr std::string_view kChannel = GoogleInAppPurchManager::kKey;
constexpr double kCentsPerDollar = 100;

std::filesystem::path OrdersFile() { return CFDefine::PersistentDir() + std::string(DesktopBilling::kOrdersFile); }

/// Books that cannot be read still name orders that were charged, so they are moved aside rather than written over.
/// False while they are in the way.
bool SetAsideUnreadable() {
  const std::filesystem::path file = OrdersFile();
  const std::optional<std::string> text = Files::Read(file);
  if (!text) return true;
  try {
    JsonHelper::DecodeJosn<std::vector<GoogleOrder>>(*text);
    return true;
  } catch (const JsonError& error) {
    std::error_code failure;
    std::filesystem::rename(file, file.string() + ".damaged", failure);
    CLoger::LogWarning(fmt::format("The desktop store's orders do not read ({}), and are {}", error.what(),
                                   failure ? "left as they are: " + failure.message() : "kept aside"));
    return !failure;
  }
}

/// A store keeps its books apart from the phone, so a full disk here costs the orders' redelivery, not the sale.
void KeepOrders(const std::vector<GoogleOrder>& orders) {
  if (!SetAsideUnreadable()) return;
  if (const std::error_code error = Files::WriteDurably(OrdersFile(), JsonHelper::ToJson(orders))) {
    CLoger::LogWarning("Cannot write the desktop store's orders: " + error.message());
  }
}

/// Unlike the game's own random numbers, these differ between runs of the same seed and clock, as a store's would.
std::string NewOrderId() {
  std::random_device device;
  return fmt::format("DESK-{:08x}{:08x}", device(), device());
}

void Reply(int code, const GoogleOrder& order) {
  const auto send = [code, data = JsonHelper::ToJson(order)] { Plugin::Answer(GoogleBillingPlugin::kTag, code, data); };
  const float delay = GameSettings::Float("billingDelaySeconds");
  delay > 0 ? SchudleManger::I().Schudle(send, delay) : send();
}

}  // namespace

std::vector<GoogleOrder> DesktopBilling::Unacknowledged() {
  std::vector<GoogleOrder> orders;
  Log::Protect("reading the desktop store's orders", [&] {
    if (auto stored = JsonHelper::DecodeJosn<std::vector<GoogleOrder>>(Files::Read(OrdersFile()).value_or(""))) {
      orders = std::move(*stored);
    }
  });
  return orders;
}

void DesktopBilling::Pay(const std::string& sku) {
  const std::vector<IAPGoods>& products = IAPDefine::AllGoods();
  const auto product =
      std::ranges::find(products, sku, [](const IAPGoods& goods) { return goods.GetChannelId(kChannel); });
  if (product == products.end()) return Reply(kCancelled, {.sku = sku});
  BillingDialog::Show(*product,
                      [sku](bool isConfirmed) { isConfirmed ? Charge(sku) : Reply(kCancelled, {.sku = sku}); });
}

void DesktopBilling::Charge(const std::string& sku) {
  std::vector<GoogleOrder> orders = Unacknowledged();
  orders.push_back({.sku = sku, .orderId = NewOrderId()});
  KeepOrders(orders);
  Reply(kPaid, orders.back());
}

void DesktopBilling::QueryPurchases() {
  for (const GoogleOrder& order : Unacknowledged()) Reply(kPaid, order);
}

void DesktopBilling::Acknowledge(const std::string& orderId) {
  std::vector<GoogleOrder> orders = Unacknowledged();
  if (std::erase_if(orders, [&](const GoogleOrder& order) { return order.orderId == orderId; }) > 0) KeepOrders(orders);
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
