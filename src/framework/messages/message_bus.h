// The in-process message bus. Senders never wait: messages are delivered in order from the frame's updates, a few per
// frame, to the newest handler first.
//
//   MessageManger::AddEvent(this, CameraViewEvent::Resize, &UIViewScaler::OnResize);
//   MessageManger::SendMessage(CameraViewEvent::Resize, rate);
//   MessageManger::RemoveEvent(this);
#pragma once

#include <any>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "framework/messages/message.h"
#include "framework/services/service.h"

class MessageManger : public SingleObject<MessageManger> {
 public:
  /// Queues a message; safe from any thread once the bus exists. Handlers must take the payload by its exact type.
  static void SendMessage(MessageId id, std::any message = {});

  /// Registers `handler`, a method of `object` or a lambda, for one id or several. It takes `()`, `(payload)`,
  /// `(id, payload)` or, for an enumeration, `(id)`; a payload parameter may be `const std::any&`. The handlers of a
  /// Tracked object end with it. Registering twice means being called twice.
  template <class Class, MessageIdType Id, class Handler>
  static void AddEvent(Class* object, Id id, Handler handler) {
    AddEvent(object, {id}, std::move(handler));
  }

  template <class Class, MessageIdType Id, class Handler>
  static void AddEvent(Class* object, std::initializer_list<Id> ids, Handler handler) {
    Subscription subscription{.declaringClass = &typeid(Class), .object = object, .method = IdentityOf(handler)};
    subscription.action = message_detail::Adapt<Id>(FunctionOf(object, std::move(handler)));
    if constexpr (std::derived_from<Class, Tracked>) subscription.owner = object;
    for (const Id id : ids) I().Subscribe(id, subscription);
  }

  /// Undoes one registration of each handler that `Class` itself added for `object`. What a base or derived class
  /// added for the same object stays.
  template <class Class>
  static void RemoveEvent(Class* object) {
    if (const auto bus = Existing()) bus->Unsubscribe(typeid(Class), object);
  }

  /// The handlers of an id, oldest first, or nothing when it has none.
  std::optional<std::vector<MsgAction>> GetMessageHanders(MessageId id) const;

  /// The most messages delivered in one frame.
  int PerFrameExetute = 10;

 protected:
  void OnAwake() override;
  void OnUpdate() override;

 private:
  struct Subscription {
    const std::type_info* declaringClass = nullptr;
    const void* object = nullptr;
    CallTarget method;
    MsgAction action;
    Handle<const Tracked> owner;
    bool isRemoved = false;

    bool IsCurrent() const { return !isRemoved && (owner || !owner.WasSet()); }
  };

  template <class Class, class Base, class Result, class... Args>
  static std::function<void(Args...)> FunctionOf(Class* object, Result (Base::*method)(Args...)) {
    return [object, method](Args... args) { (object->*method)(std::forward<Args>(args)...); };
  }

  template <class Class, class Function>
  static auto FunctionOf(Class*, Function function) {
    return std::function(std::move(function));
  }

  template <class Handler>
  static CallTarget IdentityOf(const Handler& handler) {
    if constexpr (std::is_class_v<Handler>) {
      return {&typeid(Handler)};
    } else {
      return CallTarget::Of(nullptr, handler);
    }
  }

  void Subscribe(MessageId id, const Subscription& subscription);
  void Unsubscribe(const std::type_info& declaringClass, const void* object);
  void SafaExecuteMessage(const MessageId& id, const std::any& message);

  std::map<MessageId, std::vector<std::shared_ptr<Subscription>>> messageEvents_;
};
