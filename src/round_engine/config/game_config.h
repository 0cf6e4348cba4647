// Game-wide figures that no design table holds.
#pragma once

#include <array>
#include <chrono>

namespace GameConfig {

/// The wait between two free bonuses.
inline constexpr std::chrono::hours FreeBounsTime{3};
inline constexpr int FreeBoundsRewards = 500;
inline constexpr int DailyBounds = 500;
inline constexpr std::chrono::hours BounsPoolTime{24};
// The element type is deduced from the entries, which must therefore all be of one type: a plain 0
// beside the floats would not compile, hence 0.f.
inline constexpr std::array BounsPoolShowRate{1.f, 0.3f, 0.1f, 0.02f, 0.f};

inline constexpr int RateGameReward = 2000;
inline constexpr int InviteReward = 15;
inline constexpr int InstallReward = 1000;
inline constexpr int VideoAdReward = 3;
inline constexpr int VideoAdCoinReward = 200;

inline constexpr int VipPointForAd = 1;
inline constexpr int VipMaxLevel = 8;
inline constexpr int VipBounsPerDay = 3000;

inline constexpr bool isEditMode = false;
inline constexpr int localHeadpicCount = 12;
inline constexpr int MaxLayer = 51;
inline constexpr int maxLevel = 276;
// maxLevel is exactly 23 times this figure, so dividing the one by the other leaves no remainder.
inline constexpr int pageLevelCount = 12;

inline constexpr int canBuyCardTimes = 4;
inline constexpr int CallNumberCount = 30;
inline constexpr int RounderTime = 80;
inline constexpr std::array CallNumberIntervals{7.f, 6.f, 5.f, 4.f, 3.f};

// Sixteen values in ascending order, deduced as int. In 32 bits, 21 times the last one still fits
// and 22 times it overflows, so products need a wider type.
inline constexpr std::array KenoBetNumbers{1,         5,          25,         100,        500,       2'500,
                                           10'000,    50'000,     100'000,    500'000,    1'000'000, 2'500'000,
                                           5'000'000, 10'000'000, 50'000'000, 100'000'000};
inline constexpr int KenoMaxBetLevel = 10;
inline constexpr int KenoBounsFreeTimes = 12;

}  // namespace GameConfig
