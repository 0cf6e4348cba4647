#include <algorithm>

#include <gmock/gmock.h>

#include "platform/device/files.h"
#include "play/safety/visit_test.h"

namespace {

using testing::Contains;
using testing::HasSubstr;

struct Failure {
  /// The step at which every write fails.
  FileOperation step;
  /// What the message says of it.
  const char* told;
};

class FailingDisk : public VisitTest, public testing::WithParamInterface<Failure> {
 protected:
  FailingDisk() {
    Log::SetEcho(false);
    StartAtMap().Step(kSettleSeconds);
    Stop();
    fault_.emplace([](FileOperation step, const std::filesystem::path&) { return step == GetParam().step; });
  }

  /// The lines that name the save, of all that the run has logged.
  std::ptrdiff_t LinesOnTheSave() {
    return std::ranges::count_if(Game().Problems(),
                                 [](const std::string& line) { return line.find("gameData.gb") != std::string::npos; });
  }

  /// Lets the disk work again, and expects that the game saves by itself, and has logged only the failed writes.
  void Recover() {
    fault_.reset();
    Game().Step(6);
    EXPECT_THAT(Files::Read(SavePath()).value_or(""), HasSubstr(JsonHelper::ToJson(PlayerGD::r())));
    EXPECT_THAT(Game().Problems(), Contains(HasSubstr("gameData.gb")));
    Game().Allow("Cannot write");
  }

 private:
  std::optional<FileFaults> fault_;
};

TEST_P(FailingDisk, TheGameGoesOnAndLeavesTheOldSaveUntilItCanWrite) {
  const auto oldSave = Files::Read(SavePath());
  StartAtMap();
  Game().Wait("ErrorTip");
  EXPECT_EQ(Game().Text("ErrorTip/Content/Title"), "Not saving");
  EXPECT_THAT(Game().Text("ErrorTip/Content/TipInfo"), HasSubstr(GetParam().told));
  Dismiss("ErrorTip", "OK");
  CollectBonus();
  // The store cannot write the order down either, so it takes none, and says so.
  Game().Allow("googleIap");
  Game().Allow("The desktop store cannot keep an order");
  for (const char* button : {"TopBar/Diamond", "BuyNow", "BillingDialog/Confirm"}) {
    Game().Tap(button);
    Game().Step(1);
  }
  EXPECT_EQ(Game().Text("ErrorTip/Content/Title"), "Purchase Failed");
  Dismiss("ErrorTip", "OK");
  Game().Tap("GameChargeUI/**/CloseButton");
  Game().Step(1);
  PlayRound();
  EXPECT_EQ(Files::Read(SavePath()), oldSave);
  EXPECT_EQ(LinesOnTheSave(), 1) << "the retries meet the same cause, which is logged once";
  Recover();

  const std::int64_t gems = Gems();
  StartAtMap();
  EXPECT_EQ(Gems(), gems);
}

TEST_P(FailingDisk, TheBackupServesThoughItCannotBeCopied) {
  std::filesystem::resize_file(SavePath(), 20);
  StartAtMap();
  Game().Allow("gameData.gb: Its length");
  Game().Allow("as gameData.gb.damaged");
  EXPECT_NE(StoredProgress(), "");
  Recover();
}

INSTANTIATE_TEST_SUITE_P(Full, FailingDisk, testing::Values(Failure{FileOperation::Write, "out of space"}));
INSTANTIATE_TEST_SUITE_P(Broken, FailingDisk, testing::Values(Failure{FileOperation::Open, "(Input/output error)"}));

}  // namespace
