/*
 * Checks which account the player's records belong to, and what replies from the server may change
 * in them. Tests feed reply text straight to the login and user managers, or catch outgoing
 * requests through LoginHooks::send. They then read the records through PlayerData and PlayerGD.
 * The guest is told apart from other accounts by its coin count, which the fixture changes and
 * saves first.
 */
#include <gmock/gmock.h>

#include "data/login/login_hooks.h"
#include "data/login/login_manager.h"
#include "data/login/login_save_info.h"
#include "data/login/user_manager.h"
#include "data/net/net_define.h"
#include "data/network_test.h"
#include "platform/device/stored_settings.h"
#include "platform/render/bitmap.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::SizeIs;

class LoginTest : public NetworkTest {
 protected:
  // One more than a new account holds, because of the coin added in the constructor.
  static constexpr int kGuestCoins = 10001;

  LoginTest() {
    PDM::ChangeCoin(1);
    PDM::Save();
  }

  // OutInit picks the account from the saved login, as at a start of the game, so the count tells
  // whose records were loaded.
  static std::int64_t CoinsAtStart() {
    LoginManager::I().OutInit();
    return PlayerGD::r().CoinCount;
  }
};

TEST_F(LoginTest, TheSavedLoginPicksTheAccountAndABadOneMeansTheGuest) {
  EXPECT_EQ(CoinsAtStart(), kGuestCoins);
  LoginSaveInfo::Save("u1", "g1", NetDefine::FBUserType);
  EXPECT_TRUE(LoginManager::I().DoCheckAutoLogin({}));
  EXPECT_NE(CoinsAtStart(), kGuestCoins);
  LoginManager::I().LogoutFB();
  EXPECT_EQ(CoinsAtStart(), kGuestCoins);

  // The first text is not JSON; the second is, but its id would lead out of the folder of
  // accounts. Each falls back to the guest and logs one failure.
  for (const char* saved : {"{broken", R"({"UniqueId":"../x"})"}) {
    StoredSettings::SetText("datakey_51", saved);
    EXPECT_EQ(CoinsAtStart(), kGuestCoins);
    EXPECT_THAT(TakeFailures(), SizeIs(1));
  }
}

TEST_F(LoginTest, CopyingTheGuestNeverDeletesIt) {
  // Several of these ids lead back to the guest's own records or the folder above, where replacing
  // the target would destroy the source.
  for (const char* id : {"", "Guest", ".", "..", "Guest/"}) {
    LoginManager::I().DoDataCopy(id);
    EXPECT_THAT(TakeFailures(), SizeIs(1)) << id;
  }
  LoginManager::I().DoDataCopy("Guest2");
  PDM::ChangeAccount("Guest2");
  // The copy has the guest's coins, so the refused attempts before it left the source whole.
  EXPECT_EQ(PlayerGD::r().CoinCount, kGuestCoins);
}

TEST_F(LoginTest, AnUploadedAvatarIsCachedOnlyUnderADigest) {
  AppConfigs::I().ResServerIp = "127.0.0.1";
  AppConfigs::I().ResServerPort = server_.Port();
  const auto upload = [this](const std::string& serverSays) {
    server_.Serve("/uploadpic", {.body = serverSays});
    std::optional<std::pair<bool, std::string>> answer;
    // The answer comes in a later frame and is written to a local, so the wait below must last
    // until it is there.
    LoginManager::I().UpLoadHeadPicToMyServer(Bitmap({4, 4}), [&](bool ok, const std::string& id) {
      answer = {ok, id};
    });
    RunUntil([&] { return answer.has_value(); });
    return *answer;
  };
  EXPECT_THAT(upload("../../../../../../../../../../xx"), testing::Pair(false, ""));
  // Refused before anything was written: not even the cache folder exists.
  EXPECT_FALSE(fs::exists(ProjectDefine::HeadPicLocalCacheDir()));
  // 32 hex digits, the form of an MD5 digest, which is what the id must have to become a file
  // name.
  const std::string digest(32, 'a');
  EXPECT_THAT(upload(digest), testing::Pair(true, digest));
  EXPECT_TRUE(fs::exists(ProjectDefine::HeadPicLocalCacheDir() + digest + ".jpg"));
}

TEST_F(LoginTest, ALoginReplyReplacesTheRecordsAndEnablesSyncing) {
  std::vector<std::string> heard;
  // Notes the id of each request sent, so the order of requests and callbacks can be read from one
  // list.
  LoginHooks::I().send = [&](int, const JsonValue& request) { heard.push_back(request.Find("UniqueId")->AsString()); };
  const auto onSync = [&](bool) { heard.push_back("no ids"); };
  LoginManager& login = LoginManager::I();
  login.DoGustLogin([&](bool, const std::string& text) { heard.push_back(text); });
  EXPECT_THAT(PlayerData::r().Name, testing::MatchesRegex("G_[0-9]{6}"));

  login.Do_C2S_Aync(onSync);
  login.OnReciveLoginMessage(NetMessage::Login, R"({"SC":0})");
  login.OnReciveLoginMessage(NetMessage::Login,
                             R"({"SC":1,"A":{"UniqueId":"u1"},"B":{"CoinCount":5,"LGSBT":"2024-05-15T10:20:30.25"}})");
  login.Do_C2S_Aync(onSync);
  // The first sync finds no ids and answers at once, the failed reply reaches the login callback,
  // and after the good reply the second sync is really sent.
  EXPECT_THAT(heard, ElementsAre("no ids", "Login error!", "u1"));
  EXPECT_EQ(PlayerGD::r().CoinCount, 5);
  EXPECT_EQ(PlayerGD::r().GetPowerCount(), 16);
  // The fraction of a second is dropped.
  EXPECT_EQ(PlayerGD::r().LGSBT.ToIsoString(), "2024-05-15T10:20:30Z");
  EXPECT_EQ(LoginSaveInfo::Get()->UniqueId, "u1");
}

TEST_F(LoginTest, OnlyAPlayerWithoutAGameIdTakesARegistration) {
  constexpr std::string_view kReply = R"({"SC":1,"A":{"GameId":"77","InviteCode":"abc"}})";
  // The guest's GameId is the text "guest", which counts as having one, so this reply changes
  // nothing.
  UserManager::I().OnRegiserCallback(true, kReply);
  EXPECT_EQ(PlayerData::r().GameId, "guest");
  PlayerData::w().GameId.clear();
  UserManager::I().OnRegiserCallback(true, kReply);
  EXPECT_EQ(PlayerData::r().InviteCode, "abc");
}

TEST_F(LoginTest, ARegistrationIsStoredAsPlayWritesItsFields) {
  const std::string name(1000, 'N');
  // Each field breaks a different rule: a GameId with blanks, a FromPeople outside ASCII and a
  // name that is too long. InviteCode is in order.
  const std::string reply =
      R"({"SC":1,"A":{"GameId":"7 7\t","InviteCode":"abc","FromPeople":"\u00e9t\u00e9","Name":")" + name + R"("}})";
  PlayerData::w().GameId.clear();
  UserManager::I().OnRegiserCallback(true, reply);
  // Fields are judged one by one: the bad GameId gives way to "guest", FromPeople stays unset and
  // the name is cut, while the invite code is still taken.
  EXPECT_EQ(PlayerData::r().GameId, "guest");
  EXPECT_EQ(PlayerData::r().InviteCode, "abc");
  EXPECT_EQ(PlayerData::r().FromPeople, std::nullopt);
  EXPECT_EQ(PlayerData::r().Name, name.substr(0, Reachable::kMostNameBytes));
}

TEST_F(LoginTest, AProfileReachesThoseWaitingOnceAndLaterAskersAtOnce) {
  std::vector<std::string> names;
  const auto keep = [&](const UserBaseInfo& profile) { names.push_back(profile.Name); };
  UserManager::I().BaseInfo("7", keep);
  UserManager::I().OnGetPlayerBaseInfo(true, R"({"SC":1,"A":[{"GameId":"7","Name":"Ann"},{"GameId":"8"}]})");
  // Nobody is waiting any more, so this reply only renews the stored profile, which the next asker
  // gets without a request.
  UserManager::I().OnGetPlayerBaseInfo(true, R"({"SC":1,"A":[{"GameId":"7","Name":"Anne"}]})");
  UserManager::I().BaseInfo("7", keep);
  EXPECT_THAT(names, ElementsAre("Ann", "Anne"));
}

TEST_F(LoginTest, TheSyncCheckIsOverAtOnceOnlyWithoutAGameId) {
  std::vector<std::string> heard;
  LoginHooks::I().send = [&](int, const JsonValue& request) { heard.push_back(request.ToJson()); };
  const auto onChecked = [&](bool) { heard.push_back("checked"); };
  PlayerData::w().UniqueId = "u1";
  LoginManager::I().CheckSyncData(onChecked);
  UserManager::I().ChangeName("Ann");
  // The request has gone out but no reply has come, so the check is still open and its callback
  // has not run.
  EXPECT_FALSE(LoginManager::I().StartCheckSyncFinish());

  PlayerData::w().GameId.clear();
  LoginManager::I().CheckSyncData(onChecked);
  // Without a GameId nothing is sent, and the callback has already run by now.
  EXPECT_TRUE(LoginManager::I().StartCheckSyncFinish());
  EXPECT_THAT(heard,
              ElementsAre(R"({"GameId":"guest","UniqueId":"u1"})", R"({"A":"guest","B":1,"C":"Ann"})", "checked"));
}

}  // namespace
