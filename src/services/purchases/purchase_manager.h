// The purchase coordinator, through which screens buy. When the store answers, the product is granted and saved first,
// whatever has become of the screen, with the order's id beside it in the account; then, once that is on the disk, the
// store is told, and the buyer hears of it. An order is granted once however often the store answers for it. Purchases
// that the store charged while no buyer was waiting, before a crash, are asked for at start and whenever the window
// regains the focus; those that arrive together are granted together, with one notice of their sum on the map.
//
// A product that only its buyer can use (a round's extra balls) is never acknowledged unless that buyer is still
// waiting for it: otherwise the store is told that it could not be delivered, which refunds it, and the player is told
// once.
//
//   InAppPurchManager::I().Purch(IAPDefine::AddBall(), Guard(this, [this](bool ok, const std::string&) { ... }));
#pragma once

#include <map>
#include <memory>
#include <set>
#include <span>
#include <vector>

#include "framework/services/service.h"
#include "services/purchases/goods.h"
#include "services/purchases/store_channel.h"

class InAppPurchManager : public SingleObject<InAppPurchManager> {
 public:
  /// Takes whether the purchase went through, and the reason if it did not.
  using BuyerCallback = Callback<bool, const std::string&>;
  using GrantCallback = Callback<bool, const IAPGoods&, const std::string&>;

  static constexpr std::string_view goodsDatasKey = "InAppPurchManager_goodsDatasKey";
  /// The orders that have been declined, so that a store that offers one again is not heard twice.
  static constexpr std::string_view declinedOrdersKey = "InAppPurchManager_declinedOrders";

  /// Without a channel, purchases do nothing and never answer. `goods` must last for the run.
  void Init(std::unique_ptr<IPurchManager> channel, std::span<IAPGoods> goods, GrantCallback handler);

  /// `callback` stays with the product until another purchase of it brings a new one. A product that the channel does
  /// not sell, or a purchase that its store cannot take, fails at once.
  void Purch(const IAPGoods& goods, BuyerCallback callback);
  /// `purchData` is back in the product when the store answers, even after a restart.
  void Purch(IAPGoods& goods, std::string purchData, BuyerCallback callback);

  std::string_view ChannelKey() const;
  bool HasChannel() const { return purchManager_ != nullptr; }
  /// Whether a purchase of `goods` started in this run and waits for its answer.
  bool IsAwaited(const IAPGoods& goods) const { return awaited_.contains(goods.GameId); }
  /// The buyer waits no more, and will not hear of the answer: a product that only it could use is then declined.
  void StopWaiting(const IAPGoods& goods);
  /// Shows a notice of its own, and calls back once it has closed.
  using Notice = Callback<Callback<>>;

  /// Runs `show` once the level map is up and has opened with all its own dialogs, and the notice before has closed:
  /// at once when both are so.
  void ShowOnMap(Notice show);
  void CheckGoodIsPurch(const IAPGoods& goods, Callback<bool> callback);
  void AddGoodPurch(const IAPGoods& goods, Callback<bool> callback);

 protected:
  void OnAwake() override;
  void OnFocusChange(bool focused) override;

 private:
  struct Arrival {
    IAPGoods* goods;
    std::string orderId;
  };

  void PurchCallback(bool ok, const std::string& storeId, const std::string& orderId, const std::string& info);
  /// Grants and saves, then tells the store and the buyers. Those for which the granted orders have no room wait in
  /// the store for a later start.
  void Deliver(std::span<const Arrival> arrivals);
  /// Forgets the oldest granted orders that the store has not offered since the start, until `count` more fit among
  /// the granted ones, and answers how many fit.
  std::size_t MakeRoomForGrants(std::size_t count);
  void DeliverUnawaited();
  void AcknowledgeGranted();
  void Decline(const IAPGoods& goods, const std::string& orderId);
  void DeclineKept();
  void ShowRefunds(Callback<> onClose);
  void ShowNext(bool isMapUp);
  void OnNoticeClosed();
  void AnswerBuyer(const IAPGoods& goods, bool ok, const std::string& info);
  void AcknowledgeOnceKept(const std::vector<std::string>& orderIds);
  void OnMapReady();
  bool IsMapUp() const;
  void LoadPurchDatas();
  void SavePurchDatas() const;

  std::unique_ptr<IPurchManager> purchManager_;
  GrantCallback purchCallback_;
  std::map<std::string, IAPGoods*> channelGoods_;        ///< By store id.
  std::map<std::string, std::string> goodsPurchDatas_;   ///< By store id.
  std::map<std::string, BuyerCallback> purchCallBacks_;  ///< By GameId.
  std::set<std::string> awaited_;                        ///< GameIds.
  /// Paid orders that no buyer waits for, to be granted together at the next frame.
  std::vector<Arrival> unawaited_;
  /// The orders of `unawaited_`, which a store that answers for its whole book at once may name again meanwhile.
  std::set<std::string> unawaitedIds_;
  /// Every order that the store has answered for since the start. While it still offers one, the order is not
  /// acknowledged for all that the store knows, so it must stay among the granted ones, or it would be granted again.
  std::set<std::string> offered_;
  /// Orders that the store offers again though they were granted, to be acknowledged together at the next frame.
  std::vector<std::string> granted_;
  std::set<std::string> declinedOrders_;
  /// Declined orders that the store is told of once they are kept: together, at the next frame.
  std::vector<std::string> declining_;
  int refundsUnshown_ = 0;
  std::vector<Notice> unshown_;
  bool isNoticeUp_ = false;
  bool hasMapOpened_ = false;
};
