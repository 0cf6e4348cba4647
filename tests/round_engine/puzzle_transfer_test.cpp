// Copying puzzle progress to and from the game-file service.
#include <optional>

#include "data/player/player_data.h"
#include "defs/project_define.h"
#include "framework/config/app_configs.h"
#include "round_engine/payout/puzzle_manager.h"
#include "support/round/round_test.h"
#include "support/test_server.h"

namespace {

class PuzzleTransferTest : public RoundTest {
 protected:
  PuzzleTransferTest() {
    AppConfigs::I().logLevel = LogLevel::Exception;  // Every transfer is traced as a warning.
    // Sends the transfers to the local server. Members are constructed before this body runs, so
    // the port is already known.
    AppConfigs::I().ResServerIp = "127.0.0.1";
    AppConfigs::I().ResServerPort = server.Port();
  }

  // Runs either transfer to its end. The loop has no time limit, so a transfer has to answer on
  // every path, failures included.
  static bool Succeeds(void (BingoPuzzleManager::*transfer)(Callback<bool>)) {
    std::optional<bool> answer;
    (BingoPuzzleManager::I().*transfer)([&answer](bool isOk) { answer = isOk; });
    while (!answer) StepFrames();
    return *answer;
  }
  static bool Upload() { return Succeeds(&BingoPuzzleManager::UploadPuzzleDetail); }
  static bool Download() { return Succeeds(&BingoPuzzleManager::DownloadPuzzleDeatil); }

  TestServer server;
};

TEST_F(PuzzleTransferTest, AnUploadSucceedsOnlyWhenTheServerSaysSo) {
  for (const auto& [reply, isOk] : {std::pair(R"({"SC":1})", true), {R"({"SC":0})", false}, {"<html>", false}}) {
    server.Serve("/upLoadGameFile", {reply});
    EXPECT_EQ(Upload(), isOk) << reply;
  }
  // Without a game id the upload fails before anything is sent, so the server still counts the
  // three requests from the loop.
  PlayerData::w().GameId.clear();
  EXPECT_FALSE(Upload());
  EXPECT_EQ(server.Requests().size(), 3u);
}

TEST_F(PuzzleTransferTest, OnlyASoundDownloadReplacesTheProgress) {
  // A question mark starts a query in a URL, so this id also tests how the file name is put into
  // the request.
  PlayerData::w().GameId = "a?b";
  const std::string path = ProjectDefine::DownloadGameFileUrl().substr(server.Url().size()) + "datakey_204_a?b.txt";
  const auto pieces = [] { return BingoPuzzleManager::I().GetPuzzleDetail(kLevel)->GetCount; };
  // Starting from 1 tells kept progress apart from a reset to 0 and from the 2 of the sound reply.
  BingoPuzzleManager::I().GetPuzzleDetail(kLevel)->GetCount = 1;

  for (const char* unsound : {"{}", "<html>"}) {
    server.Serve(path, {unsound});
    EXPECT_FALSE(Download());
    EXPECT_EQ(pieces(), 1);
  }
  // The reply is keyed by level, and its GetCount of 2 matches the two ones in Detail.
  server.Serve(path, {R"({"7":{"GetCount":2,"Detail":[0,1,0,0,1,0]}})"});
  EXPECT_TRUE(Download());
  EXPECT_EQ(pieces(), 2);
}

}  // namespace
