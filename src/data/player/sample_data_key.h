// The keys under which things are stored. Saves on players' devices know them, so none may change or be reused.
#pragma once

#include <string_view>

namespace SampleDataKey {

// In the account store.
inline constexpr std::string_view playerDatakey = "datakey_1";
inline constexpr std::string_view playerGameDatakey = "datakey_3";
inline constexpr std::string_view playerGameOtherDataKey = "datakey_4";
inline constexpr std::string_view jackpotRewards = "datakey_203";
inline constexpr std::string_view puzzleDetailData = "datakey_204";
inline constexpr std::string_view DailyBounsRecord = "datakey_207";
inline constexpr std::string_view InitToLevelTimes = "datakey_211";
inline constexpr std::string_view IsTipUsePower = "datakey_212";

// In the device's stored settings.
inline constexpr std::string_view InstallTrackInfoKey = "datakey_5";
inline constexpr std::string_view lastLoginInfoKey = "datakey_51";

// Prefixes in the object cache.
inline constexpr std::string_view PlayerDetailCahce = "datakey_12004";
inline constexpr std::string_view RankListCahce = "datakey_12007";
inline constexpr std::string_view SefRankInfoCahce = "datakey_12008";

// Reserved.
inline constexpr std::string_view specilBounsTime = "datakey_2";
inline constexpr std::string_view isCopyGustDatatoFaceBooked = "datakey_50";
inline constexpr std::string_view gustPlayerFaceBookId = "datakey_52";
inline constexpr std::string_view gustLoginGameId = "datakey_53";
inline constexpr std::string_view lastLoginIsOffline = "datakey_54";
inline constexpr std::string_view canPlaySound = "datakey_100";
inline constexpr std::string_view canPlayMusic = "datakey_101";
inline constexpr std::string_view bounsPoolRewards = "datakey_200";
inline constexpr std::string_view bounsPoolStartTime = "datakey_201";
inline constexpr std::string_view bounsPoolGetCount = "datakey_202";
inline constexpr std::string_view lastBetIndex = "datakey_205";
inline constexpr std::string_view lastPlaneCount = "datakey_206";
inline constexpr std::string_view LotteryWinTimes = "datakey_208";
inline constexpr std::string_view LotteryWinTypes = "datakey_209";
inline constexpr std::string_view UnlcokGameLevels = "datakey_210";
inline constexpr std::string_view LastRefuceVersion = "datakey_11008";
inline constexpr std::string_view localExtraResVession = "datakey_11009";
inline constexpr std::string_view localResVestion = "datakey_11010";
inline constexpr std::string_view BingoProbalityDataKey = "datakey_11011";
inline constexpr std::string_view ChargeEvent = "datakey_11110";
inline constexpr std::string_view NewThemeOpenEvent = "datakey_11111";
inline constexpr std::string_view WatchVideoTime = "datakey_12000";
inline constexpr std::string_view UICoinTextPos = "datakey_12001";
inline constexpr std::string_view FBPlayerData = "datakey_12002";
inline constexpr std::string_view TodayShareTimes = "datakey_12003";
inline constexpr std::string_view PlayerGameInfoCahce = "datakey_12005";
inline constexpr std::string_view RankInfoCahce = "datakey_12006";

}  // namespace SampleDataKey
