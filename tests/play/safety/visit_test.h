// The fixture of the tests that put a save at risk: what a player does, by real taps, that changes it.
#pragma once

#include "data/files/file_helper.h"
#include "data/player/sample_data_key.h"
#include "data/store/account_data_manager.h"
#include "data/store/save_file.h"
#include "play/lobby/lobby_test.h"

class VisitTest : public LobbyTest {
 protected:
  void CollectBonus() {
    const TimeSpan sinceLast = DateTime::Now() - PlayerGD::r().LGSBT;
    Game().AdvanceClock((TimeSpan::FromHours(24) - sinceLast).TotalSeconds());
    Game().Step(kSettleSeconds);
    Game().Tap("Bottom/Collect");
    Game().Step(kSettleSeconds);
  }

  void BuyGems() {
    Game().Allow("googleIap");
    for (const char* button : {"TopBar/Diamond", "BuyNow", "BillingDialog/Confirm", "GameChargeUI/**/CloseButton"}) {
      Game().Tap(button);
      Game().Step(1);
    }
  }

  /// From the fee to the payout.
  void PlayRound() {
    OpenBet();
    PlayFromBet();
  }

  void PlayFromBet() {
    Game().Tap("PlayNow");
    Game().Wait("Read123");
    PlayOut();
    Arrive("SummaryUI");
  }

  /// The record of wealth and level, as the account store holds it.
  static std::string StoredProgress() { return AccountDataManager::GetString(SampleDataKey::playerGameDatakey); }

  std::filesystem::path SavePath() const { return DataFolder() / "GameData/AccountData/Guest/gameData.gb"; }

  /// The gems in the main save file.
  std::int64_t SavedGems() const {
    const SaveFile save = SaveFile::Decode(FileHelper::ReadAllBytes(SavePath()));
    PlayerGD progress;
    const std::string key(SampleDataKey::playerGameDatakey);
    JsonHelper::PopulateObject(std::get<std::string>(save.entries.at(key).data), progress);
    return progress.DiamonCount;
  }
};
