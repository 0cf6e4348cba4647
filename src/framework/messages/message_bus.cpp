/*
 * Queues messages from senders under a lock and delivers them from the bus's update to the current
 * subscriptions. The queue lives outside the bus, the subscriptions inside it. A subscription
 * stops counting once its flag is set or its owner is gone; Subscribe and Unsubscribe clear such
 * entries out.
 */
#include "framework/messages/message_bus.h"

#include <algorithm>
#include <deque>
#include <mutex>

#include <fmt/format.h>

#include "core/helpers/fun_helper.h"
#include "framework/config/logger.h"

namespace {

struct MsgItem {
  MessageId id;
  std::any message;
};

/// Apart from the bus, so that messages sent before that exists wait for it.
class MessageQueue {
 public:
  void Push(MsgItem item) {
    const std::scoped_lock lock(mutex_);
    items_.push_back(std::move(item));
  }

  std::optional<MsgItem> Pop() {
    // The lock ends with this call, so a handler may send messages itself without blocking on the
    // queue.
    const std::scoped_lock lock(mutex_);
    if (items_.empty()) return std::nullopt;
    MsgItem oldest = std::move(items_.front());
    items_.pop_front();
    return oldest;
  }

 private:
  std::mutex mutex_;
  std::deque<MsgItem> items_;
};

}  // namespace

void MessageManger::SendMessage(MessageId id, std::any message) {
  // A literal arrives as const char*; stored as std::string it matches handlers that take one, and
  // it no longer depends on the sender's memory.
  if (const auto* literal = std::any_cast<const char*>(&message)) message = std::string(*literal);
  RunState<MessageQueue>().Push({id, std::move(message)});
}

std::optional<std::vector<MsgAction>> MessageManger::GetMessageHanders(MessageId id) const {
  const auto found = messageEvents_.find(id);
  if (found == messageEvents_.end()) return std::nullopt;
  std::vector<MsgAction> handlers;
  for (const auto& subscription : found->second) {
    if (subscription->IsCurrent()) handlers.push_back(subscription->action);
  }
  if (handlers.empty()) return std::nullopt;
  return handlers;
}

void MessageManger::OnAwake() {
  // Made here, on the main thread, before any worker can send.
  RunState<MessageQueue>();
}

void MessageManger::OnUpdate() {
  // With a limit of 10, 25 waiting messages take three frames: 10, 10 and 5. A message sent by a
  // handler joins the back and may still go out in this frame.
  for (int delivered = 0; delivered < PerFrameExetute; ++delivered) {
    const std::optional<MsgItem> item = RunState<MessageQueue>().Pop();
    if (!item) return;
    SafaExecuteMessage(item->id, item->message);
  }
}

void MessageManger::Subscribe(MessageId id, const Subscription& subscription) {
  auto& subscriptions = messageEvents_[id];
  std::erase_if(subscriptions, [](const auto& other) { return !other->IsCurrent(); });
  subscriptions.push_back(std::make_shared<Subscription>(subscription));
}

void MessageManger::Unsubscribe(const std::type_info& declaringClass, const void* object) {
  for (auto& [id, subscriptions] : messageEvents_) {
    // Starts afresh for each id, so a method registered twice for one id loses the older
    // registration and keeps the newer.
    std::vector<CallTarget> removed;
    for (const auto& subscription : subscriptions) {
      if (!subscription->IsCurrent() || subscription->object != object) continue;
      if (*subscription->declaringClass != declaringClass) continue;
      if (std::ranges::count(removed, subscription->method) > 0) continue;
      removed.push_back(subscription->method);
      // A delivery under way holds its own list of these shared entries, so the flag, not the
      // erasure, is what stops it from calling this one.
      subscription->isRemoved = true;
    }
    std::erase_if(subscriptions, [](const auto& subscription) { return !subscription->IsCurrent(); });
  }
}

void MessageManger::SafaExecuteMessage(const MessageId& id, const std::any& message) {
  const auto found = messageEvents_.find(id);
  if (found == messageEvents_.end()) return;

  const ExceptionHandler warn = [&](const std::exception& error) {
    CLoger::LogWarning(fmt::format("SafaExecuteMessage  id:{0} key:{1} message:{2} \n\r err --> {3}", id.KeyText(),
                                   id.Text(), PayloadText(message), error.what()));
  };
  // A copy, since handlers add and remove handlers.
  const std::vector newestFirst(found->second.rbegin(), found->second.rend());
  for (const auto& subscription : newestFirst) {
    // Checked again here because an earlier handler in this loop may have removed this one;
    // handlers added meanwhile wait for the next message.
    if (subscription->IsCurrent()) FunHelper::SafeInvoke(subscription->action, id, message, warn);
  }
}
