// A server's reply. The user service's client really asks for it, from a host that is a file.
#include "data/login/user_manager.h"
#include "data/net/message_item.h"
#include "data/player/sync_data.h"
#include "fuzz/harness.h"
#include "platform/device/folders.h"
#include "platform/frame.h"
#include "platform/net/http.h"
#include "services/user/user_client.h"

namespace {

constexpr char kLoginReply[] = R"({"SC":1,"EC":0,"EM":"","A":{"UniqueId":"u","UserId":"1","InviteCode":"c"}})";
constexpr float kFrameSeconds = 0.01f;

void AwaitAnswers() {
  do Frame::Step(kFrameSeconds);
  while (Http::IsBusy());
}

/// Answers the host's address. It ends in a zero, so that every path on it names the same file.
std::string ServeEverywhere(std::string_view reply) {
  const std::filesystem::path file = Folders::Temporary() / "reply";
  WriteFile(file, reply);
  return "file://" + file.string() + "%00";
}

void AskUserService(std::string_view reply) {
  AnalyseManager& client = AnalyseManager::I();
  client.Login(ServeEverywhere(kLoginReply), "app", "device", {});
  AwaitAnswers();
  Require(client.IsLogin(), "a sound reply logs in");

  int answers = 0;
  const auto count = [&answers](const auto&...) { ++answers; };
  const std::string host = ServeEverywhere(reply);
  client.GetValues({"Name"}, count);
  client.GetInviteUsers(/*isClarn=*/false, count);
  client.GetPlayerRankInfo("rank", count);
  client.GetRankTop("rank", count);
  client.Login(host, "app", "device", count);
  AwaitAnswers();
  Require(answers == 5, "every request is answered once");
}

void ReadGameServerReply(std::string_view reply, const JsonValue& json) {
  MayRefuse<JsonError>([&] { UserManager::I().OnGetPlayerBaseInfo(true, reply); });
  MayRefuse<JsonError>([&] {
    if (const auto sync = JsonHelper::DecodeJosn<SyncData>(reply)) PlayerGD().SetFromSyncData(*sync);
  });
  ReadAndWriteBack<MessageItem<std::optional<PlayerData>, std::optional<PlayerGD>>>(json);
  ReadAndWriteBack<MessageItem<SubmitPoin_S2C>>(json);
}

}  // namespace

std::vector<std::string> Seeds() {
  return {kLoginReply,
          R"({"SC":0,"EC":3,"EM":"no"})",
          R"({"SC":1,"A":{"InviteUsers":"[\"a\",\"b\"]","Name":"n"}})",
          R"({"SC":1,"A":{"A":3,"B":1200}})",
          R"({"SC":1,"A":[{"A":"user","B":1200}]})",
          JsonHelper::ToJson(MessageItem<>::Create(NetMsgState::Success, std::vector<UserBaseInfo>(1))),
          JsonHelper::ToJson(MessageItem<>::Create(NetMsgState::Success, PlayerData(), PlayerGD())),
          JsonHelper::ToJson(PlayerGD().GetSyncData())};
}

void Fuzz(std::string_view bytes) {
  JsonValue json;
  MayRefuse<JsonError>([&] { json = JsonValue::Parse(bytes); });
  // Asking is slow, and all texts that are not JSON are alike to the readers.
  if (json.IsNull() && bytes.size() > 1) return;
  AskUserService(bytes);
  ReadGameServerReply(bytes, json);
}
