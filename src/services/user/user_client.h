// The client of the user service, which keeps each player's events, values, invitations and rank points. Every call is
// one POST of JSON. Its callback runs exactly once, in a later frame, with a failure value when anything went wrong.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/callback.h"
#include "core/objects/single_object.h"
#include "core/objects/tuple.h"
#include "core/signal.h"
#include "data/codec/json.h"
#include "framework/services/service.h"

/// The report of a failed request.
struct AnalyseError {
  static AnalyseError NoLogin() { return {.Message = "no login!"}; }

  std::string Url;
  std::string Send;  ///< The request's body.
  std::string Message;
};

/// Carries the client's routines. Answers that arrive after it has gone are dropped.
class AnalyseRuner : public SingleObject<AnalyseRuner> {};

/// A user's stored values by their keys.
using UserValues = std::map<std::string, JsonValue>;

/// The text under `key`; "" when there is none, or when the value is of another kind.
std::string TextOf(const UserValues& values, const std::string& key);

/// Everything but Login() fails without a request while there is no login.
class AnalyseManager : public SingleSysObj<AnalyseManager> {
 public:
  using Done = Callback<bool>;
  /// Takes nothing when the request failed.
  template <class T>
  using Answer = Callback<const std::optional<T>&>;
  /// The place, counted from 0, and the points.
  using RankPlace = CTuple<int, std::int64_t>;
  /// The user id and the points.
  using RankEntry = CTuple<std::string, std::int64_t>;

  /// Registers the device, logs in, and from then on sends a heartbeat every minute.
  void Login(const std::string& host, const std::string& appId, const std::string& uniqueId, Done done);
  void ClearnInfo() { session_ = {}; }

  bool IsLogin() const { return isLogin_; }
  const std::string& Host() const { return session_.host; }
  const std::string& AppId() const { return session_.appId; }
  const std::string& UniqueId() const { return session_.uniqueId; }
  const std::string& UserId() const { return session_.userId; }
  const std::string& InviteCode() const { return session_.inviteCode; }

  /// Runs `action` after that much game time.
  void Delay(float seconds, Callback<> action);

  void UserEvent(const std::string& key, const JsonValue& data = {}, Done done = {});

  // Without a user id, these are about the player.
  void SetValue(const std::string& key, const JsonValue& value, Done done = {});
  void SetValue(const std::string& key, const std::string& userId, const JsonValue& value, Done done);
  void SetValues(const UserValues& data, Done done = {});
  void SetValues(const std::string& userId, const UserValues& data, Done done = {});
  void GetValues(const std::vector<std::string>& keys, Answer<UserValues> answer);
  void GetValues(const std::vector<std::string>& keys, const std::string& userId, Answer<UserValues> answer);

  /// Answers whether the request succeeded, and the value if the user has one.
  template <class T>
  void GetValue(const std::string& key, const std::string& userId, Callback<bool, const std::optional<T>&> answer) {
    const auto value = std::make_shared<std::optional<T>>();
    RequestValue(
        key, userId, [value](const JsonValue& entry) { *value = JsonHelper::FromJsonValue<T>(entry); },
        [value, answer](bool ok) { answer(ok, *value); });
  }
  template <class T>
  void GetValue(const std::string& key, Callback<bool, const std::optional<T>&> answer) {
    GetValue<T>(key, UserId(), std::move(answer));
  }

  void SetInviter(const std::string& inviter, Done done = {});
  /// The users who entered the player's invite code, or nothing. `isClarn` empties the list on the service.
  void GetInviteUsers(bool isClarn, Answer<std::vector<std::string>> answer);

  void AddRankPoint(std::string_view rankName, std::int64_t value, Done done = {});
  void GetPlayerRankInfo(std::string_view rankName, Answer<RankPlace> answer);
  /// Best first.
  void GetRankTop(std::string_view rankName, Answer<std::vector<RankEntry>> answer);

  /// Hears every failed request.
  Signal<const AnalyseError&> OnRequestFail;

 protected:
  void Init() override { runner_ = &AnalyseRuner::I(); }

 private:
  struct Session {
    std::string host;
    std::string appId;
    std::string uniqueId;
    std::string userId;
    std::string inviteCode;
  };

  struct Request {
    std::string url;
    std::string send;
    bool requestLogin = true;
    /// Reported before the transport's own text when no answer comes.
    std::optional<std::string> transportError;
  };

  /// Takes what a successful reply carries. By throwing JsonError it fails the request.
  using Reader = std::function<void(const JsonValue&)>;

  // The transport, the login and the heartbeat: user_client.cpp.
  void DoTextRequest(const Request& request, Callback<bool, const std::string&> done);
  void CommonRequestTextIsOk(Request request, Done done, Reader readPayload = {});
  Request EventRequest(const std::string& key, std::optional<std::string> data, bool requestLogin = true) const;
  void InnerUserEvent(const std::string& key, std::optional<std::string> data, bool requestLogin, Done done);
  void NextFramDothing(Callback<> action);
  void SendLoginEvent(Done done);
  Routine SendHearbetBody();

  // The operations: user_client_requests.cpp.
  template <class T>
  void Ask(Request request, Answer<T> answer);
  void RequestValue(const std::string& key, const std::string& userId, Reader readEntry, Done done);

  Session session_;
  bool isLogin_ = false;
  Handle<AnalyseRuner> runner_;
  RoutineId heartbeat_ = 0;
};
