/*
 * Turns each contact into one begin, stay or end call on a listener found by walking up from the
 * receiver's node. Flat contacts look only for IColiderListenr2D and the others only for
 * IColiderListenr.
 */
#include "framework/widgets/collision_listeners.h"

namespace {

template <class Listener>
using Report = void (Listener::*)(ColiderReceiver&, const Contact&);

template <class Listener>
void TellNearest(ColiderReceiver& receiver, const Contact& contact, Report<Listener> begin, Report<Listener> stay,
                 Report<Listener> end) {
  Report<Listener> report = stay;
  if (contact.phase == Contact::Phase::Begin) report = begin;
  if (contact.phase == Contact::Phase::End) report = end;
  for (const Node* node = &receiver.OwnerNode(); node; node = node->ParentNode()) {
    // The first listener found takes the contact, and those further up hear nothing. Without one
    // the contact is dropped.
    if (Listener* const listener = node->GetRaw<Listener>()) return (listener->*report)(receiver, contact);
  }
}

}  // namespace

void ColiderReceiver::OnContact(const Contact& contact) {
  if (contact.flat) {
    TellNearest(*this, contact, &IColiderListenr2D::OnColiderStart2D, &IColiderListenr2D::OnColidering2D,
                &IColiderListenr2D::OnColiderEnd2D);
  } else {
    TellNearest(*this, contact, &IColiderListenr::OnColiderStart, &IColiderListenr::OnColidering,
                &IColiderListenr::OnColiderEnd);
  }
}
