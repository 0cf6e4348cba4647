// The sixteen products that are sold for money, and what each grants. Any purchase also ends the interstitials.
#pragma once

#include <array>
#include <vector>

#include "services/purchases/goods.h"

namespace IAPDefine {

inline constexpr int kPacksPerCurrency = 6;
/// What the packs hold, largest first. Their ids do not say.
inline constexpr std::array<int, kPacksPerCurrency> CoinCountList{3'000'000, 120'000, 40'000, 15'000, 6'000, 3'000};
inline constexpr std::array<int, kPacksPerCurrency> DiamonCountList{6'600, 3'000, 1'000, 400, 200, 100};

/// The coin packs, the gem packs, then the four below. A product's place decides what it grants.
std::vector<IAPGoods>& AllGoods();
IAPGoods& Powerx15();
IAPGoods& Powerx30();
// These two are granted by the round that buys them, and only while it waits for them.
IAPGoods& AddBall();
IAPGoods& Rocket();

/// 0 for an index that names no pack.
int IndexToCointCount(int index);
int IndexToDiamonCount(int index);

/// Opens the store of the build's channel, if it has one.
void InitIAP();
/// Grants a paid product, which the coordinator then saves. Sends PlayerChargeSuccess or PlayerChargeFail, with the
/// IAPGoods as payload.
void OnPurchCallback(bool ok, const IAPGoods& goods, const std::string& info);

}  // namespace IAPDefine
