/*
 * Runs the client of the user service against a fake server and checks the requests it sends, the
 * answers it hands on and the errors it reports. Pass drives both sides: it lets the network
 * finish before each frame, so waiting times are counted in game time and not in real time. Most
 * tests log in first with StartLoggedIn, which also discards the login's requests, and then read
 * only what came after through Sent. Misbehave replaces the fake's reply to one call until
 * Recover.
 */
#include "services/user/user_service.h"

#include <thread>

#include <gmock/gmock.h>

#include "data/codec/json.h"
#include "data/player/player_data.h"
#include "framework/messages/message_bus.h"
#include "platform/device/game_settings.h"
#include "platform/device/stored_settings.h"
#include "platform/net/http.h"
#include "services/player/game_manager.h"
#include "support/account_test.h"
#include "support/fake_user_service.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

constexpr auto& kPlayer = FakeUserService::kPlayerId;
// Looked for inside the logged failures, so it has to match the client's text letter by letter.
constexpr char kRetryWarning[] = "AnalyseManager conect retry!";

/// An event of the player as Sent() lists it; `value` is JSON.
std::string Event(const std::string& key, const std::string& value) {
  // The value is inserted as it stands: an empty string has to be passed with its quotes, and null
  // without.
  return R"(/api/UserEvent/ {"AppId":"app","UserId":"u1","Key":")" + key + R"(","Value":)" + value + "}";
}

/// Keeps what a call answers, and expects that to happen once.
template <class T>
struct Answered {
  auto Taker() {
    // Holds a pointer to this object, which therefore must stay in place and alive until the
    // answer has come.
    return [this](const T& answer) {
      ++calls;
      value = answer;
    };
  }
  // Fails at the end of the scope both when no answer came and when several did, without a check
  // in each test.
  ~Answered() { EXPECT_EQ(calls, 1); }

  T value{};
  int calls = 0;
};

class UserServiceTest : public AccountTest {
 protected:
  UserServiceTest() {
    Client().OnRequestFail.Add([this](const AnalyseError& error) { reports_.push_back(error.Message); });
    MessageManger::AddEvent(this, ProjectMessage::LoginFinish, [this] { ++logins_; });
  }

  static AnalyseManager& Client() { return AnalyseManager::I(); }

  /// Lets game time pass, which stands still while the network is at work.
  static void Pass(float seconds = 0.3f) {
    // The inner loop sleeps in real time until the network is idle, and only then does one frame
    // of game time pass. A slow machine therefore cannot make a beat or a retry come early.
    for (float passed = 0; passed < seconds; passed += kFrameSeconds) {
      while (Http::Advance()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      StepFrames();
    }
  }

  bool LogIn(const std::string& host) {
    Answered<bool> ok;
    Client().Login(host, "app", "phone", ok.Taker());
    // The login must have been answered here, since the handler's target dies with this function.
    Pass();
    return ok.value;
  }

  void StartLoggedIn() {
    // A failed assertion leaves only this helper; the test that called it goes on.
    ASSERT_TRUE(LogIn(service_.Url()));
    Sent();
  }

  void UseServiceSettings() {
    for (const std::string& setting : service_.Settings()) GameSettings::Override(setting);
  }

  /// The path and body of each request since the last call.
  Texts Sent() {
    Texts sent;
    const auto requests = service_.Requests();
    // The position is kept between calls, so each request is listed once.
    for (; seen_ < requests.size(); ++seen_) sent.push_back(requests[seen_].path + " " + requests[seen_].body);
    return sent;
  }

  Texts TakeReports() { return std::exchange(reports_, {}); }

  FakeUserService service_;
  std::size_t seen_ = 0;
  Texts reports_;
  int logins_ = 0;
};

TEST_F(UserServiceTest, RegistersAndThenLogsIn) {
  EXPECT_TRUE(LogIn(service_.Url()));
  EXPECT_THAT(Sent(), ElementsAre(R"(/api/UserData/Register {"AppId":"app","UniqueId":"phone",)"
                                  R"("ResponeKeys":["UniqueId","UserId","InviteCode"]})",
                                  Event("Login", "null")));
  EXPECT_EQ(service_.Requests()[0].method, "POST");
  EXPECT_EQ(service_.Requests()[0].headers.at("Content-Type"), "application/json;charset=utf-8");
  EXPECT_EQ(Client().InviteCode(), "PLAY42");
}

TEST_F(UserServiceTest, AFailedLoginLeavesNoSession) {
  EXPECT_FALSE(LogIn(TestServer::RefusingUrl()));
  // The three attempts fail at different stages: no connection, an error at registering, and a
  // refusal of the login that follows a good registration. Each has to leave the client without a
  // session.
  service_.Misbehave("Register", {R"({"SC":0,"EC":7,"EM":""})"});
  EXPECT_FALSE(LogIn(service_.Url()));
  service_.Misbehave("Login", {R"({"SC":0,"EM":"banned"})"});
  EXPECT_FALSE(LogIn(service_.Url()));

  EXPECT_THAT(TakeReports(), ElementsAre("Login error! Couldn't connect to server", "Error Code:7", "banned"));
  EXPECT_FALSE(Client().IsLogin());
  // Joined, the two are empty only if both are.
  EXPECT_EQ(Client().UserId() + Client().Host(), "");
}

TEST_F(UserServiceTest, WithoutALoginACallFailsAFrameLater) {
  // Starts as true, so the false at the end can only have come from the answer.
  Answered<bool> ok{.value = true};
  AnalyseDefine::SetInviter("FRIEND", ok.Taker());
  EXPECT_THAT(TakeReports(), ElementsAre("no login!"));
  // The error is reported during the call, but the handler runs in a later frame, so a caller is
  // never answered before its own call returns.
  EXPECT_EQ(ok.calls, 0);
  StepFrames(2);
  EXPECT_FALSE(ok.value);
  EXPECT_FALSE(Http::IsBusy());
}

TEST_F(UserServiceTest, BeatsEveryMinuteAndLogsInAgainAfterAFailedBeat) {
  StartLoggedIn();
  // Nothing is sent at 59 seconds and one beat by 61, so the interval runs from the login.
  Pass(59);
  EXPECT_THAT(Sent(), IsEmpty());
  Pass(2);
  EXPECT_THAT(Sent(), ElementsAre(Event("HeartBeat", R"("")")));

  service_.Misbehave("HeartBeat", {.status = 500});
  Pass(60);
  // The failed beat is followed at once by a login event, whose value is an empty string here and
  // null at the first login.
  EXPECT_THAT(Sent(), ElementsAre(Event("HeartBeat", R"("")"), Event("Login", R"("")")));
  service_.Recover();
  Pass(60);
  EXPECT_THAT(Sent(), ElementsAre(Event("HeartBeat", R"("")")));
}

TEST_F(UserServiceTest, EachCallSendsItsPathAndBody) {
  StartLoggedIn();
  const std::string player = R"({"AppId":"app","UserId":"u1",)";
  // Events carry structured values as JSON inside a string, hence the escaped quotes, while the
  // calls for user data put the key and value into the body. The last row names another player,
  // whose id takes the place of "u1".
  const std::vector<std::pair<std::function<void()>, std::string>> calls{
      {[] { AnalyseDefine::UserEnvet("WatchVideo"); }, Event("WatchVideo", R"("")")},
      {[] { AnalyseDefine::SetInviter("FRIEND", {}); }, Event("SetInviter", R"("{\"A\":\"FRIEND\"}")")},
      {[] { Client().AddRankPoint("Daily", 3); }, Event("AddRankPoint", R"("{\"A\":\"Daily\",\"B\":3}")")},
      {[] { Client().GetRankTop("Weekly", {}); }, Event("GetRankTop", R"("Weekly")")},
      {[] { Client().GetPlayerRankInfo("Monthly", {}); }, Event("GetPlayerRankInfo", R"("Monthly")")},
      {[] { AnalyseDefine::SendRounderFinish(2, "Bay", 4, 1, 3); },
       Event("RounderFinish",
             R"("{\"PlayLevel\":2,\"LevelName\":\"Bay\",\"CardCount\":4,\"BingoCount\":1,\"BetCount\":3}")")},
      {[] { Client().SetValue("Age", 7); }, "/api/UserData/SetValue " + player + R"("Key":"Age","Value":7})"},
      {[] {
         Client().SetValues({{"Age", 7}});
       },
       "/api/UserData/SetValues " + player + R"("Value":"{\"Age\":7}"})"},
      {[] { Client().GetValue<int>("Age", {}); }, "/api/UserData/GetValue " + player + R"("Key":"Age"})"},
      {[] {
         AnalyseDefine::GetUserInfos("ann", {}, {"HeadPic", "Name"});
       },
       R"(/api/UserData/GetValues {"AppId":"app","UserId":"ann","Keys":["HeadPic","Name"]})"},
  };
  for (const auto& [call, request] : calls) {
    call();
    Pass();
    EXPECT_THAT(Sent(), ElementsAre(request));
  }
  EXPECT_THAT(TakeReports(), IsEmpty());
}

TEST_F(UserServiceTest, ReadsValuesAndRanks) {
  StartLoggedIn();
  service_.SetValue("ann", "Name", "Ann");
  // More than 32 bits can hold, so the points must be read as a wider number.
  service_.SetPoints("Daily", "ann", 5'000'000'000);
  service_.SetPoints("Daily", kPlayer, 3);

  Answered<std::optional<std::vector<AnalyseManager::RankEntry>>> top;
  Answered<std::optional<AnalyseManager::RankPlace>> own;
  // A key that is present without a value means the call succeeded and nothing was stored; a
  // failed call would leave no key.
  std::map<std::string, std::optional<std::string>> read;
  Client().GetRankTop("Daily", top.Taker());
  Client().GetPlayerRankInfo("Daily", own.Taker());
  for (const std::string key : {"Name", "Email"}) {
    // The key is copied into the handler, as the loop variable is gone when the answer arrives.
    Client().GetValue<std::string>(key, "ann", [&read, key](bool ok, const std::optional<std::string>& value) {
      if (ok) read[key] = value;
    });
  }
  Pass();

  EXPECT_EQ(top.value, (std::vector<AnalyseManager::RankEntry>{{"ann", 5'000'000'000}, {kPlayer, 3}}));
  // Places count from zero: with 3 points the player stands second, behind "ann".
  EXPECT_EQ(own.value, AnalyseManager::RankPlace(1, 3));
  EXPECT_EQ(read, (decltype(read){{"Name", "Ann"}, {"Email", std::nullopt}}));
}

TEST_F(UserServiceTest, InvitedPlayersAreHandedOverOnce) {
  StartLoggedIn();
  const auto ask = [] {
    Answered<std::optional<Texts>> invited;
    AnalyseDefine::GetInviteUsers(invited.Taker());
    Pass();
    return invited.value;
  };
  service_.SetValue(kPlayer, "InviteUsers", R"(["ann","bob"])");
  EXPECT_EQ(ask(), (Texts{"ann", "bob"}));
  // Names that were received cause a second request; the next ask finds none and needs only one.
  EXPECT_EQ(Sent().size(), 2);
  EXPECT_EQ(ask(), std::nullopt);
  EXPECT_EQ(Sent().size(), 1);

  service_.SetValue(kPlayer, "InviteUsers", "[not a list");
  EXPECT_EQ(ask(), std::nullopt);
  EXPECT_EQ(TakeReports().size(), 1);
}

TEST_F(UserServiceTest, ThePlayersPaidForAreRememberedNewestFirstAndOnlyByIdsThatCanBeKept) {
  StartLoggedIn();
  const auto ask = [this](const std::string& invited) {
    service_.SetValue(kPlayer, "InviteUsers", invited);
    Answered<std::optional<Texts>> answer;
    AnalyseDefine::GetInviteUsers(answer.Taker());
    Pass();
    return answer.value;
  };
  Texts seen;
  // Fills the list to its limit, from "p0" to "p4999", so that a single new id pushes out an old
  // one.
  for (std::size_t i = 0; i < AnalyseDefine::kMostSeenPlayers; ++i) seen.push_back("p" + std::to_string(i));
  StoredSettings::SetText("seenInviteUsers", JsonHelper::ToJson(seen));

  // One character over what an id may have; together with the id that contains a tab it makes the
  // two that are refused.
  const std::string tooLong(129, 'x');
  EXPECT_EQ(ask(JsonHelper::ToJson(Texts{"p4999", "new", tooLong, "tab\tbed"})), (Texts{"new"}));
  EXPECT_THAT(TakeFailures(), ElementsAre(HasSubstr("names 2 invited players by ids that are not codes")));
  const auto kept = JsonHelper::DecodeJosn<Texts>(StoredSettings::GetText("seenInviteUsers"));
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->size(), AnalyseDefine::kMostSeenPlayers);
  // Kept from oldest to newest: "p0" has made room for "new" at the end, and the refused ids took
  // no place.
  EXPECT_EQ(kept->front(), "p1");
  EXPECT_EQ(kept->back(), "new");
  EXPECT_EQ(ask(R"(["p4999","new"])"), std::nullopt);
}

TEST_F(UserServiceTest, ABadAnswerFailsThatOneCallAndIsReported) {
  StartLoggedIn();
  // Besides errors and text that is not an object, these include a complete answer with status
  // 202, one of the wrong type, a place too large for its number type, and a server that never
  // replies.
  const std::vector<TestServer::Reply> replies{
      {.status = 500},
      {.body = R"({"SC":1,"A":{"A":1,"B":2}})", .status = 202},
      {"<html>Please sign in to the hotel's network</html>"},
      {""},
      {"[1,2]"},
      {R"({"SC":0,"EM":"busy"})"},
      {R"({"SC":1,"A":"first"})"},
      {R"({"SC":1,"A":{"A":99999999999,"B":2}})"},
      {.hangs = true},
  };
  for (const TestServer::Reply& reply : replies) {
    SCOPED_TRACE(reply.body);
    // Shortened for the hanging reply only, since Pass waits for the network and would otherwise
    // sit out the whole timeout.
    if (reply.hangs) GameSettings::Override("userServerTimeoutSeconds=0.1");
    service_.Misbehave("GetPlayerRankInfo", reply);
    Answered<std::optional<AnalyseManager::RankPlace>> own;
    Client().GetPlayerRankInfo("Daily", own.Taker());
    Pass();
    EXPECT_EQ(own.value, std::nullopt);
    EXPECT_EQ(TakeReports().size(), 1);
    // Unlike a failed login, a bad answer to one call keeps the session.
    EXPECT_TRUE(Client().IsLogin());
  }
}

TEST_F(UserServiceTest, WithoutAHostTheGameDoesNotTryToLogIn) {
  AnalyseDefine::Init();
  EXPECT_FALSE(Http::IsBusy());
}

TEST_F(UserServiceTest, TheLoginIsTriedThreeTimesASecondApart) {
  UseServiceSettings();
  service_.Misbehave("Register", {"not JSON"});
  AnalyseDefine::Init();
  // The first try goes out at once, and the second not before a second has passed.
  Pass(0.9f);
  EXPECT_EQ(Sent().size(), 1);
  // Ten seconds leave room for many tries, yet only two more are made. The last one also logs the
  // warning, which makes three.
  Pass(10);
  EXPECT_EQ(Sent().size(), 2);
  EXPECT_THAT(TakeFailures(), Contains(HasSubstr(kRetryWarning)).Times(3));
  EXPECT_EQ(logins_, 0);
}

TEST_F(UserServiceTest, ALoginOnTheSecondTrySendsTheProfileAndTheWealth) {
  UseServiceSettings();
  VQGameManager::I().OutInit();
  AppConfigs::I().Channel = GameChannel::Google;
  PlayerData::w().Name = "Pip";
  service_.SetValue(kPlayer, "Inviter", "FRIEND");
  // Only the first try meets this failure, so a single warning is expected further down.
  service_.Misbehave("Register", {.status = 500});
  AnalyseDefine::Init();
  Pass();
  service_.Recover();
  Pass(2);

  EXPECT_EQ(logins_, 1);
  EXPECT_THAT(TakeFailures(), Contains(HasSubstr(kRetryWarning)).Times(1));
  EXPECT_EQ(PlayerData::r().InviteCode, "PLAY42");
  EXPECT_EQ(PlayerData::r().FromPeople, "FRIEND");
  // Channel and name are set by the test; the others are what the new account holds, with 10000
  // coins to start from.
  const UserValues stored{{"Channel", "Google"}, {"Name", "Pip"},    {"HeadPic", "01"},
                          {"CoinCount", 10000},  {"PlayerLevel", 1}, {"DiamonCount", 100}};
  for (const auto& [key, value] : stored) EXPECT_EQ(service_.Value(kPlayer, key), value) << key;

  PDM::ChangeCoin(5);
  MessageManger::SendMessage(ProjectMessage::SummaryFinish);
  Pass();
  // The changed balance of 10000 + 5 reaches the service after the message that ends a summary.
  EXPECT_EQ(service_.Value(kPlayer, "CoinCount"), JsonValue(10005));
}

}  // namespace
