#include "services/user/user_client.h"

#include "core/helpers/fun_helper.h"
#include "data/net/message_item.h"
#include "platform/device/game_settings.h"
#include "platform/net/http.h"
#include "platform/scene/routine.h"
#include "services/user/user_messages.h"

namespace {

constexpr float kHeartbeatSeconds = 60;
/// The longest reply of the service is a rank board, which is a few kilobytes; the limit keeps parsing any reply well
/// within a frame.
constexpr std::int64_t kMaxReplyBytes = 256 << 10;

static_assert(static_cast<int>(user_service::MsgState::Succeed) == NetMsgState::Success);

Routine RunAfter(Wait wait, Callback<> action) {
  co_await std::move(wait);
  FunHelper::SafeInvoke(action);
}

/// What is wrong with a reply; nothing when it is a success whose payload could be read.
std::optional<std::string> FaultOf(const std::string& text, const std::function<void(const JsonValue&)>& readPayload) {
  try {
    const auto reply = JsonHelper::DecodeJosn<MessageItem<JsonValue>>(text);
    if (!MessageExtension::IsOk(reply)) return MessageExtension::ErrorInfo(reply);
    if (readPayload) readPayload(reply->A);
    return std::nullopt;
  } catch (const JsonError& error) {
    return error.what();
  }
}

}  // namespace

std::string TextOf(const UserValues& values, const std::string& key) {
  const auto found = values.find(key);
  if (found == values.end()) return {};
  return FunHelper::Try([&] { return found->second.AsString(); }, {}, FunHelper::Ignore());
}

void AnalyseManager::Delay(float seconds, Callback<> action) {
  if (runner_) runner_->StartRoutine(RunAfter(Wait::Seconds(seconds), std::move(action)));
}

void AnalyseManager::NextFramDothing(Callback<> action) {
  if (runner_) runner_->StartRoutine(RunAfter(Wait::NextFrame(), std::move(action)));
}

void AnalyseManager::DoTextRequest(const Request& request, Callback<bool, const std::string&> done) {
  if (request.requestLogin && !isLogin_) {
    OnRequestFail(AnalyseError::NoLogin());
    return NextFramDothing([done] { done(false, {}); });
  }
  const std::chrono::duration<float> timeout(GameSettings::Float("userServerTimeoutSeconds"));
  Http::Send({.url = request.url,
              .headers = {{"Content-Type", "application/json;charset=utf-8"}},
              .body = request.send,
              .timeout = std::chrono::ceil<std::chrono::milliseconds>(timeout),
              .maxBodyBytes = kMaxReplyBytes},
             Guard(runner_, [done](const HttpResponse& response) {
               const bool ok = response.Succeeded() && response.status == HttpResponse::kOk;
               done(ok, ok ? response.body : response.error);
             }));
}

void AnalyseManager::CommonRequestTextIsOk(Request request, Done done, Reader readPayload) {
  DoTextRequest(request, [this, request, done, readPayload](bool isAnswered, const std::string& text) {
    const std::optional<std::string> fault =
        isAnswered ? FaultOf(text, readPayload)
                   : (request.transportError ? *request.transportError + ' ' + text : text);
    if (fault) OnRequestFail({request.url, request.send, *fault});
    done(!fault);
  });
}

AnalyseManager::Request AnalyseManager::EventRequest(const std::string& key, std::optional<std::string> data,
                                                     bool requestLogin) const {
  const user_service::KSVMessage body{{{AppId(), UserId()}, key}, std::move(data)};
  return {Host() + "/api/UserEvent/", JsonHelper::ToJson(body), requestLogin};
}

void AnalyseManager::InnerUserEvent(const std::string& key, std::optional<std::string> data, bool requestLogin,
                                    Done done) {
  CommonRequestTextIsOk(EventRequest(key, std::move(data), requestLogin), std::move(done));
}

void AnalyseManager::Login(const std::string& host, const std::string& appId, const std::string& uniqueId, Done done) {
  const user_service::Register body{appId, uniqueId, {"UniqueId", "UserId", "InviteCode"}};
  CommonRequestTextIsOk(
      {host + "/api/UserData/Register", JsonHelper::ToJson(body), /*requestLogin=*/false, "Login error!"},
      [this, done](bool isRegistered) { isRegistered ? SendLoginEvent(done) : done(false); },
      [this, host, appId](const JsonValue& payload) {
        const UserValues ids = JsonHelper::FromJsonValue<UserValues>(payload).value_or(UserValues());
        // Later requests would carry empty ids, which the service cannot tell apart from anybody else's.
        if (TextOf(ids, "UniqueId").empty() || TextOf(ids, "UserId").empty()) {
          throw JsonError("The login reply carries no ids");
        }
        session_ = {host, appId, TextOf(ids, "UniqueId"), TextOf(ids, "UserId"), TextOf(ids, "InviteCode")};
      });
}

void AnalyseManager::SendLoginEvent(Done done) {
  InnerUserEvent("Login", std::nullopt, /*requestLogin=*/false, [this, done](bool ok) {
    isLogin_ = ok;
    runner_->StopRoutine(heartbeat_);
    if (ok) {
      heartbeat_ = runner_->StartRoutine(SendHearbetBody());
    } else {
      ClearnInfo();
    }
    done(ok);
  });
}

Routine AnalyseManager::SendHearbetBody() {
  while (true) {
    co_await Wait::Seconds(kHeartbeatSeconds);
    UserEvent("HeartBeat", {}, [this](bool ok) {
      // The service may have forgotten the session.
      if (!ok && isLogin_) UserEvent("Login");
    });
  }
}
