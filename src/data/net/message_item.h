// The envelope of every JSON reply of the game's servers, and how a reply is judged.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/objects/tuple.h"
#include "data/net/net_define.h"

template <class... Payloads>
struct MessageItem;

template <>
struct MessageItem<> {
  int SC = NetMsgState::Fail;  ///< A NetMsgState.
  int EC = 0;                  ///< The server's error code.
  std::string EM;              ///< The server's error text.

  template <class... Payloads>
  static MessageItem<Payloads...> Create(int state, Payloads... payloads) {
    if constexpr (sizeof...(Payloads) == 0) {
      return MessageItem{.SC = state};
    } else {
      return MessageItem<Payloads...>(state, std::move(payloads)...);
    }
  }

  static MessageItem CreateError(int state, int errorCode, std::string errorMessage = {}) {
    return {state, errorCode, std::move(errorMessage)};
  }

  void VisitFields(auto&& visit) {
    visit("SC", SC);
    visit("EC", EC);
    visit("EM", EM);
  }
};

/// The payloads are the members A, B, and so on. Make one an optional to tell when the reply lacks it.
template <class... Payloads>
struct MessageItem : MessageItem<>, CTuple<Payloads...> {
  MessageItem() = default;
  MessageItem(int state, Payloads... payloads)
      : MessageItem<>{.SC = state}, CTuple<Payloads...>(std::move(payloads)...) {}

  using MessageItem<>::Create;

  void VisitFields(auto&& visit) {
    MessageItem<>::VisitFields(visit);
    CTuple<Payloads...>::VisitFields(visit);
  }
};

/// Both take a reply as JsonHelper::DecodeJosn gives it.
namespace MessageExtension {

template <class... Payloads>
bool IsOk(const std::optional<MessageItem<Payloads...>>& reply) {
  return reply && reply->SC == NetMsgState::Success;
}

template <class... Payloads>
std::string ErrorInfo(const std::optional<MessageItem<Payloads...>>& reply) {
  if (!reply) return {};
  return reply->EM.empty() ? "Error Code:" + std::to_string(reply->EC) : reply->EM;
}

}  // namespace MessageExtension

namespace NetWorkExtent {

/// Throws JsonError for a text that is not JSON.
bool IsNetSucceed(std::string_view json);

/// Removes the first element that passes `equeal` (or without one, that equals `n`); when there is none, appends `n`.
template <class T>
void HR_NA(std::vector<T>& src, const T& n,
           const std::type_identity_t<std::function<bool(int index, const T&)>>& equeal = {}) {
  for (int index = 0; index < std::ssize(src); ++index) {
    if (equeal ? equeal(index, src[index]) : src[index] == n) {
      src.erase(src.begin() + index);
      return;
    }
  }
  src.push_back(n);
}

}  // namespace NetWorkExtent
