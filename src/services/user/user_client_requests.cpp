// The client's operations: events, stored values, invitations and rank boards.
#include "services/user/user_client.h"
#include "services/user/user_messages.h"

namespace {

constexpr char kInviteUsersKey[] = "InviteUsers";

}  // namespace

template <class T>
void AnalyseManager::Ask(Request request, Answer<T> answer) {
  const auto result = std::make_shared<std::optional<T>>();
  CommonRequestTextIsOk(
      std::move(request), [result, answer](bool) { answer(*result); },
      [result](const JsonValue& payload) { *result = JsonHelper::FromJsonValue<T>(payload); });
}

void AnalyseManager::UserEvent(const std::string& key, const JsonValue& data, Done done) {
  InnerUserEvent(key, JsonHelper::ToJson(data), /*requestLogin=*/true, std::move(done));
}

void AnalyseManager::SetValue(const std::string& key, const JsonValue& value, Done done) {
  SetValue(key, UserId(), value, std::move(done));
}

void AnalyseManager::SetValue(const std::string& key, const std::string& userId, const JsonValue& value, Done done) {
  const user_service::KVMessage body{{{AppId(), userId}, key}, value};
  CommonRequestTextIsOk({Host() + "/api/UserData/SetValue", JsonHelper::ToJson(body)}, std::move(done));
}

void AnalyseManager::SetValues(const UserValues& data, Done done) { SetValues(UserId(), data, std::move(done)); }

void AnalyseManager::SetValues(const std::string& userId, const UserValues& data, Done done) {
  const user_service::SVMessage body{{AppId(), userId}, JsonHelper::ToJson(data)};
  CommonRequestTextIsOk({Host() + "/api/UserData/SetValues", JsonHelper::ToJson(body)}, std::move(done));
}

void AnalyseManager::RequestValue(const std::string& key, const std::string& userId, Reader readEntry, Done done) {
  const user_service::KeyMessage body{{AppId(), userId}, key};
  CommonRequestTextIsOk({Host() + "/api/UserData/GetValue", JsonHelper::ToJson(body)}, std::move(done),
                        [key, readEntry](const JsonValue& payload) {
                          auto values = JsonHelper::FromJsonValue<UserValues>(payload).value_or(UserValues());
                          readEntry(values[key]);
                        });
}

void AnalyseManager::GetValues(const std::vector<std::string>& keys, Answer<UserValues> answer) {
  GetValues(keys, UserId(), std::move(answer));
}

void AnalyseManager::GetValues(const std::vector<std::string>& keys, const std::string& userId,
                               Answer<UserValues> answer) {
  const user_service::KeysMessage body{{AppId(), userId}, keys};
  Ask({Host() + "/api/UserData/GetValues", JsonHelper::ToJson(body)}, std::move(answer));
}

void AnalyseManager::SetInviter(const std::string& inviter, Done done) {
  UserEvent("SetInviter", JsonHelper::ToJsonValue(CT::N(inviter)), std::move(done));
}

void AnalyseManager::GetInviteUsers(bool isClarn, Answer<std::vector<std::string>> answer) {
  const auto users = std::make_shared<std::optional<std::vector<std::string>>>();
  RequestValue(
      kInviteUsersKey, UserId(),
      [users](const JsonValue& entry) { *users = JsonHelper::DecodeJosn<std::vector<std::string>>(entry.AsString()); },
      [this, isClarn, users, answer](bool) {
        if (!*users || !isClarn) return answer(*users);
        SetValue(kInviteUsersKey, "", [users, answer](bool) { answer(*users); });
      });
}

void AnalyseManager::AddRankPoint(std::string_view rankName, std::int64_t value, Done done) {
  UserEvent("AddRankPoint", JsonHelper::ToJsonValue(CT::N(std::string(rankName), value)), std::move(done));
}

void AnalyseManager::GetPlayerRankInfo(std::string_view rankName, Answer<RankPlace> answer) {
  Ask(EventRequest("GetPlayerRankInfo", std::string(rankName)), std::move(answer));
}

void AnalyseManager::GetRankTop(std::string_view rankName, Answer<std::vector<RankEntry>> answer) {
  Ask(EventRequest("GetRankTop", std::string(rankName)), std::move(answer));
}
