/*
 * Finds what one channel knows of a product in a map keyed by channel name. A new product has just
 * the default channel; others are added straight to ChannelInfos.
 */
#include "services/purchases/goods.h"

namespace {

auto* Lookup(auto& map, std::string_view key) {
  const auto found = map.find(key);
  return found != map.end() ? &found->second : nullptr;
}

}  // namespace

IAPGoods::IAPGoods(std::string gameId) : GameId(std::move(gameId)) {
  ChannelInfos[std::string(DefaultChannel)].ChannelId = GameId;
}

std::string IAPGoods::GetChannelId(std::string_view channel) const {
  const IAPGoodsInfos* infos = Lookup(ChannelInfos, channel);
  return infos ? infos->ChannelId : std::string();
}

// A listed channel whose price was never set answers 0; kNoPrice means that the channel is not
// listed.
int IAPGoods::GetPrice(std::string_view channel) const {
  const IAPGoodsInfos* infos = Lookup(ChannelInfos, channel);
  return infos ? infos->Price : kNoPrice;
}

void IAPGoods::SetPrice(int price, std::string_view channel) {
  // operator[] would add the channel here, and the product would then count as sold in it.
  if (IAPGoodsInfos* infos = Lookup(ChannelInfos, channel)) infos->Price = price;
}

void IAPGoods::SetOtherData(const std::string& key, std::any value, std::string_view channel) {
  if (IAPGoodsInfos* infos = Lookup(ChannelInfos, channel)) infos->OtherInfos[key] = std::move(value);
}

const std::any* IAPGoods::FindOtherData(std::string_view key, std::string_view channel) const {
  const IAPGoodsInfos* infos = Lookup(ChannelInfos, channel);
  return infos ? Lookup(infos->OtherInfos, key) : nullptr;
}
