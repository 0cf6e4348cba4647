/*
 * Forwards pointer events to signals while the listener is interactable; a press is also handed on
 * to the in-out listener found under it.
 */
#include "ui/input/pointer_listeners.h"

#include "platform/scene/properties.h"
#include "platform/ui/graphics/camera.h"

void PointerListener::Describe(Properties& properties) { properties("interactable", interactable); }

void PointerDonwUpListener::OnPointerDown(const PointerEvent& event) {
  if (!interactable) return;
  onPointerDown();
  // Looked up afresh: the listeners may have changed what lies there.
  const Handle<Node> hit = NodeAt(event.position);
  // Called directly, so the other listener still applies its own interactable test.
  if (const auto listener = hit ? hit->Get<PointerInOutListener>() : nullptr) listener->OnPointerEnter(event);
}

void PointerDonwUpListener::OnPointerUp(const PointerEvent&) {
  if (interactable) onPoinerUp();
}

void PointerInOutListener::OnPointerEnter(const PointerEvent&) {
  if (interactable) onPointerIn();
}

void PointerInOutListener::OnPointerExit(const PointerEvent&) {
  if (interactable) onPoinerOut();
}

void PointerMoveListener::OnDrag(const PointerEvent& event) {
  const Handle<Camera> camera = Camera::Main();
  // Without a main camera there is no world position, and the step is dropped.
  if (interactable && camera) onPointerMove(camera->ScreenToWorld(event.position));
}
