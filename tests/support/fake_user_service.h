// A small user service on loopback that keeps users' values and rank boards:
//
//   FakeUserService service;
//   service.SetPoints("Daily", "ann", 12);
//   service.SetValue("ann", "Name", "Ann");
//   StartAtMap({.settings = service.Settings()});
//
// It is all in this header, so that the tests of earlier layers need not link the data layer.
#pragma once

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/objects/tuple.h"
#include "data/codec/json.h"
#include "support/test_server.h"

// Tests seed and inspect the same maps that the game's requests change through the routes.
// Requests are answered on the server's threads, so whatever touches the maps or the fault does so
// under `mutex_`.
class FakeUserService {
 public:
  /// Whoever registers becomes this user.
  static constexpr char kPlayerId[] = "u1";

  FakeUserService() {
    Route("/api/UserData/Register", &FakeUserService::OnRegister);
    Route("/api/UserData/SetValue", &FakeUserService::OnSetValue);
    Route("/api/UserData/SetValues", &FakeUserService::OnSetValues);
    // Both paths share a handler, which tells them apart by whether the body has "Key" or "Keys".
    Route("/api/UserData/GetValue", &FakeUserService::OnGetValues);
    Route("/api/UserData/GetValues", &FakeUserService::OnGetValues);
    Route("/api/UserEvent/", &FakeUserService::OnEvent);
  }

  /// The settings, each "NAME=VALUE", that have the game log in here.
  std::vector<std::string> Settings() const {
    return {"localUserServer=127.0.0.1", "userServerPort=" + std::to_string(server_.Port())};
  }
  std::string Url() const { return server_.Url(); }
  std::vector<TestServer::Request> Requests() const { return server_.Requests(); }

  void SetValue(const std::string& userId, const std::string& key, JsonValue value) {
    const std::scoped_lock lock(mutex_);
    values_[userId][key] = std::move(value);
  }
  /// Null when there is none.
  JsonValue Value(const std::string& userId, const std::string& key) {
    const std::scoped_lock lock(mutex_);
    // Indexing adds the user and the key when they are missing, which is why this cannot be const.
    return values_[userId][key];
  }

  void SetPoints(const std::string& board, const std::string& userId, std::int64_t points) {
    const std::scoped_lock lock(mutex_);
    boards_[board][userId] = points;
  }
  std::int64_t Points(const std::string& board, const std::string& userId) {
    const std::scoped_lock lock(mutex_);
    // The check keeps a question from adding the user to the board, where Ranking would then list
    // them with 0 points.
    return boards_[board].contains(userId) ? boards_[board][userId] : 0;
  }

  /// From now on, a request whose path or body contains `text` gets `reply` and changes nothing.
  void Misbehave(std::string text, TestServer::Reply reply) {
    const std::scoped_lock lock(mutex_);
    // Replaces any earlier fault, so one is in force at a time.
    fault_.emplace(std::move(text), std::move(reply));
  }
  void Recover() {
    const std::scoped_lock lock(mutex_);
    fault_.reset();
  }

 private:
  using RankEntry = CTuple<std::string, std::int64_t>;

  // The member must be in the body, as the result of Find is used unchecked.
  static std::string TextIn(const JsonValue& body, std::string_view member) { return body.Find(member)->AsString(); }

  void Route(const std::string& path, JsonValue (FakeUserService::*answer)(const JsonValue& body)) {
    server_.Handle(path, [this, answer](const TestServer::Request& request) -> TestServer::Reply {
      // Held while the handler runs. The handlers must not call the public methods that lock,
      // since this mutex cannot be taken twice by one thread.
      const std::scoped_lock lock(mutex_);
      // Tested before the handler is called, so a faulty request leaves the maps alone. The reply
      // goes out as given, without the "SC" and "A" wrapping.
      if (fault_ && (request.path + request.body).find(fault_->first) != std::string::npos) return fault_->second;
      const JsonValue reply = JsonValue::Object{{"SC", 1}, {"A", (this->*answer)(JsonValue::Parse(request.body))}};
      return {reply.ToJson()};
    });
  }

  JsonValue OnRegister(const JsonValue&) {
    return JsonValue::Object{{"UniqueId", "device1"}, {"UserId", kPlayerId}, {"InviteCode", "PLAY42"}};
  }

  JsonValue OnSetValue(const JsonValue& body) {
    values_[TextIn(body, "UserId")][TextIn(body, "Key")] = *body.Find("Value");
    return {};
  }

  JsonValue OnSetValues(const JsonValue& body) {
    // "Value" is here a text that itself holds JSON, read straight into the user's stored map.
    // OnSetValue stores its "Value" as it came.
    JsonHelper::PopulateObject(TextIn(body, "Value"), values_[TextIn(body, "UserId")]);
    return {};
  }

  JsonValue OnGetValues(const JsonValue& body) {
    const auto keys =
        body.Find("Key") ? std::vector{TextIn(body, "Key")} : *JsonHelper::GetArray<std::string>(body, "Keys");
    // A copy, so that dropping the keys nobody asked for leaves the store whole. With Name and
    // Level stored, asking for Name and Age answers Name alone: a missing key is left out, not
    // sent as null.
    auto values = values_[TextIn(body, "UserId")];
    std::erase_if(values, [&](const auto& entry) { return std::ranges::count(keys, entry.first) == 0; });
    return JsonHelper::ToJsonValue(values);
  }

  JsonValue OnEvent(const JsonValue& body) {
    const std::string key = TextIn(body, "Key");
    const std::string value = TextIn(body, "Value");
    if (key == "AddRankPoint") {
      const RankEntry gain = *JsonHelper::DecodeJosn<RankEntry>(value);
      // A user new to the board starts from 0. For a user at 12 points, a gain of 5 stores 17.
      boards_[gain.A][TextIn(body, "UserId")] += gain.B;
    } else if (key == "GetRankTop") {
      return JsonHelper::ToJsonValue(Ranking(value));
    } else if (key == "GetPlayerRankInfo") {
      const std::vector<RankEntry> ranking = Ranking(value);
      const auto own =
          std::ranges::find(ranking, TextIn(body, "UserId"), [](const RankEntry& entry) { return entry.A; });
      // The rank counts from 0. With ann at 12 and bob at 9, bob gets A 1 and B 9, while a user
      // who is not on the board gets A 2, the length of the ranking, and B 0.
      return JsonValue::Object{{"A", own - ranking.begin()}, {"B", own == ranking.end() ? 0 : own->B}};
    }
    // AddRankPoint ends here too, and an event with any other key is accepted without effect.
    return {};
  }

  std::vector<RankEntry> Ranking(const std::string& board) {
    std::vector<RankEntry> ranking;
    for (const auto& [userId, points] : boards_[board]) ranking.emplace_back(userId, points);
    // The map yields users by id and the sort is stable, so equal points stay in id order: ann 9,
    // bob 9, cy 12 becomes cy, ann, bob.
    std::ranges::stable_sort(ranking, std::greater(), [](const RankEntry& entry) { return entry.B; });
    return ranking;
  }

  std::mutex mutex_;
  std::map<std::string, std::map<std::string, JsonValue>> values_;
  std::map<std::string, std::map<std::string, std::int64_t>> boards_;
  std::optional<std::pair<std::string, TestServer::Reply>> fault_;
  /// Last, so that its threads end before what they use.
  TestServer server_;
};
