#include "shell/desktop/desktop_billing.h"

#include <algorithm>
#include <filesystem>
#include <random>

#include <fmt/format.h>

#include "core/run_state.h"
#include "data/codec/json.h"
#include "framework/config/folder_layout.h"
#include "framework/config/logger.h"
#include "framework/scheduling/scheduler.h"
#include "platform/device/files.h"
#include "platform/device/files_writer.h"
#include "platform/device/game_settings.h"
#include "platform/scene/scene.h"
#include "platform/ui/graphics/text.h"
#include "services/purchases/products.h"
#include "ui/overlay/tip_manager.h"
#include "ui/text/number_format.h"

namespace {

constexpr std::string_view kLayout = "TamblinTools/BillingPrompt";
constexpr std::string_view kChannel = GoogleInAppPurchManager::kKey;
constexpr double kCentsPerDollar = 100;

std::filesystem::path OrdersFile() { return CFDefine::PersistentDir() + std::string(DesktopBilling::kOrdersFile); }

/// Far beyond the orders that are ever open at once, of some seventy bytes each: the store grants 300,000 in one start.
constexpr std::uintmax_t kMostOrdersBytes = 32 << 20;

/// The orders' text, or none when there is no file. One larger than any book of orders does not read, as a text that
/// is not JSON does not, and is not read at all.
std::optional<std::string> ReadOrders(const std::filesystem::path& file) {
  std::error_code error;
  if (const std::uintmax_t size = std::filesystem::file_size(file, error); !error && size > kMostOrdersBytes) {
    throw JsonError(fmt::format("it is {} bytes, more than any book of orders", size));
  }
  return Files::Read(file);
}

/// Books that cannot be read still name orders that were charged, and a folder in their place, or in the place of the
/// file that a write makes on its way, would block every write, so each is moved aside rather than written over.
/// Answers why, when it cannot be.
std::error_code SetAsideUnreadable(const std::filesystem::path& file) {
  std::error_code failure;
  if (const std::filesystem::path passing = file.string() + ".tmp";
      std::filesystem::is_directory(std::filesystem::symlink_status(passing, failure))) {
    std::filesystem::rename(passing, passing.string() + ".damaged", failure);
    CLoger::LogWarning(fmt::format("A folder stands where the desktop store writes its orders, and is {}",
                                   failure ? "left as it is: " + failure.message() : "kept aside"));
    if (failure) return failure;
  }
  const std::filesystem::file_status status = std::filesystem::symlink_status(file, failure);
  if (!std::filesystem::exists(status)) return {};
  std::string problem = "it is not a file";
  if (std::filesystem::is_regular_file(status)) {
    try {
      const std::optional<std::string> text = ReadOrders(file);
      if (!text) return {};
      JsonHelper::DecodeJosn<std::vector<GoogleOrder>>(*text);
      return {};
    } catch (const JsonError& error) {
      problem = error.what();
    }
  }
  std::filesystem::rename(file, file.string() + ".damaged", failure);
  CLoger::LogWarning(fmt::format("The desktop store's orders do not read ({}), and are {}", problem,
                                 failure ? "left as they are: " + failure.message() : "kept aside"));
  return failure;
}

/// The books as the writer has been handed them, read from the file at first use.
struct Books {
  std::optional<std::vector<GoogleOrder>> orders;
};

std::vector<GoogleOrder>& Orders() {
  std::optional<std::vector<GoogleOrder>>& orders = RunState<Books>().orders;
  if (orders) return *orders;
  orders.emplace();
  Log::Protect("reading the desktop store's orders", [&] {
    if (auto stored = JsonHelper::DecodeJosn<std::vector<GoogleOrder>>(ReadOrders(OrdersFile()).value_or(""))) {
      orders = std::move(*stored);
    }
  });
  return *orders;
}

/// The store's books are apart from the game's, and an order that is not in them has not been taken. Hands the writer
/// a copy of the books as they are now; `then` learns on the main thread what became of it.
void KeepOrders(Callback<std::error_code> then) {
  DiskWriter::Hand([file = OrdersFile(), text = JsonHelper::ToJson(Orders()), then]() -> DiskWriter::Reply {
    std::error_code failure = SetAsideUnreadable(file);
    if (!failure) failure = Files::WriteDurably(file, text);
    return [then, failure] { then(failure); };
  });
}

/// Unlike the game's own random numbers, these differ between runs of the same seed and clock, as a store's would.
std::string NewOrderId() {
  std::random_device device;
  return fmt::format("DESK-{:08x}{:08x}", device(), device());
}

void Send(int code, const GoogleOrder& order) {
  Plugin::Answer(GoogleBillingPlugin::kTag, code, JsonHelper::ToJson(order));
}

/// After the store's delay, which a slow store is tried with.
void Reply(int code, const GoogleOrder& order) {
  const float delay = GameSettings::Float("billingDelaySeconds");
  delay > 0 ? SchudleManger::I().Schudle([code, order] { Send(code, order); }, delay) : Send(code, order);
}

}  // namespace

std::vector<GoogleOrder> DesktopBilling::Unacknowledged() { return Orders(); }

void DesktopBilling::Pay(const std::string& sku) {
  const std::vector<IAPGoods>& products = IAPDefine::AllGoods();
  const auto product =
      std::ranges::find(products, sku, [](const IAPGoods& goods) { return goods.GetChannelId(kChannel); });
  if (product == products.end()) return Reply(kCancelled, {.sku = sku});
  BillingDialog::Show(*product,
                      [sku](bool isConfirmed) { isConfirmed ? Charge(sku) : Reply(kCancelled, {.sku = sku}); });
}

void DesktopBilling::Charge(const std::string& sku) {
  const GoogleOrder order{.sku = sku, .orderId = NewOrderId()};
  Orders().push_back(order);
  KeepOrders([order](std::error_code failure) {
    if (!failure) return Reply(kPaid, order);
    std::erase_if(Orders(), [&](const GoogleOrder& kept) { return kept.orderId == order.orderId; });
    CLoger::LogWarning("The desktop store cannot keep an order, so it takes none: " + failure.message());
    TipUIManagerCtrl::I().ShowErrorTimeByType(
        MessageButtons::Ok, "Purchase Failed",
        fmt::format("The store could not record your order ({}). You have not been charged.", failure.message()));
    Send(kCancelled, {.sku = order.sku});
  });
}

void DesktopBilling::QueryPurchases() {
  for (const GoogleOrder& order : Unacknowledged()) Reply(kPaid, order);
}

void DesktopBilling::Acknowledge(const std::string& orderId) { Settle(orderId); }

void DesktopBilling::Decline(const std::string& orderId) {
  CLoger::Log("The desktop store refunds order " + orderId + ", which the game could not deliver");
  Settle(orderId);
}

void DesktopBilling::Settle(const std::string& orderId) {
  if (settled_.empty()) SchudleManger::I().NextFrame(Bind(this, &DesktopBilling::DropSettled));
  settled_.insert(orderId);
}

void DesktopBilling::DropSettled() {
  const std::set<std::string> settled = std::exchange(settled_, {});
  if (std::erase_if(Orders(), [&](const GoogleOrder& order) { return settled.contains(order.orderId); }) == 0) return;
  // The orders stay in the file, and the game settles them again when the next start offers them again.
  KeepOrders([](std::error_code failure) {
    if (failure) CLoger::LogWarning("Cannot write the desktop store's orders: " + failure.message());
  });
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
