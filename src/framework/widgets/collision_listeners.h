// Passes the contacts of a body up to the nearest listener on or above its node.
#pragma once

#include "core/signal.h"
#include "platform/scene/physics.h"

/// Goes on the node of a BoxCollider.
class ColiderReceiver : public Component, public ContactReceiver {
 public:
  // Looks for the listener anew at each contact, so one that is added later needs no registration.
  void OnContact(const Contact& contact) override;
};

// To be found, an implementation has to be a component on the receiver's node or on one above it.
// One listener can serve several bodies, which the `receiver` argument tells apart.
class IColiderListenr {
 public:
  virtual ~IColiderListenr() = default;

  virtual void OnColiderStart(ColiderReceiver& receiver, const Contact& contact) = 0;
  virtual void OnColiderEnd(ColiderReceiver& receiver, const Contact& contact) = 0;
  // Called for a contact whose phase is neither Begin nor End.
  virtual void OnColidering(ColiderReceiver& receiver, const Contact& contact) = 0;
};

/// The same for flat boxes.
class IColiderListenr2D {
 public:
  virtual ~IColiderListenr2D() = default;

  // The names differ from those of IColiderListenr, so one component can implement both without a
  // clash.
  virtual void OnColiderStart2D(ColiderReceiver& receiver, const Contact& contact) = 0;
  virtual void OnColiderEnd2D(ColiderReceiver& receiver, const Contact& contact) = 0;
  virtual void OnColidering2D(ColiderReceiver& receiver, const Contact& contact) = 0;
};

using ColiderEvent = Signal<ColiderReceiver&, const Contact&>;
using ColiderEvent2D = ColiderEvent;

// Hands the calls on as signals, so that other code can subscribe without implementing the
// interface. It still counts as the nearest listener, so it keeps contacts from those above even
// when nobody has subscribed.
class ColiderListener : public Component, public IColiderListenr {
 public:
  void OnColiderStart(ColiderReceiver& receiver, const Contact& contact) override { onColiderStart(receiver, contact); }
  void OnColiderEnd(ColiderReceiver& receiver, const Contact& contact) override { onColiderEnd(receiver, contact); }
  void OnColidering(ColiderReceiver& receiver, const Contact& contact) override { onColidering(receiver, contact); }

  ColiderEvent onColiderStart;
  ColiderEvent onColiderEnd;
  ColiderEvent onColidering;
};

// Both event names stand for one type, so a handler written for ColiderListener fits here as well.
class ColiderListener2D : public Component, public IColiderListenr2D {
 public:
  void OnColiderStart2D(ColiderReceiver& receiver, const Contact& contact) override {
    onColiderStart(receiver, contact);
  }
  void OnColiderEnd2D(ColiderReceiver& receiver, const Contact& contact) override { onColiderEnd(receiver, contact); }
  void OnColidering2D(ColiderReceiver& receiver, const Contact& contact) override { onColidering(receiver, contact); }

  ColiderEvent2D onColiderStart;
  ColiderEvent2D onColiderEnd;
  ColiderEvent2D onColidering;
};
