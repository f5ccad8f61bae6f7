#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/ui/event_handlers.h"

namespace engine {

// Callback lists per pointer event kind, which code fills at run time, for an object whose own
// components handle no pointer events (a UI element, or a collider's object under a camera's
// PhysicsRaycaster). It handles every kind, so down, up, click and the drag events stop at its
// object rather than going on up the parents, also kinds whose list is empty. A copy starts with
// empty lists.
class PointerEventHooks : public Behaviour,
                          public IPointerEnterHandler,
                          public IPointerExitHandler,
                          public IPointerDownHandler,
                          public IPointerUpHandler,
                          public IPointerClickHandler,
                          public IBeginDragHandler,
                          public IDragHandler,
                          public IEndDragHandler {
  ENGINE_COMPONENT(PointerEventHooks)

 public:
  // The object's hooks, added when it has none.
  static PointerEventHooks& Of(SceneObject& object);

  Event<PointerEventData&> onPointerEnter;
  Event<PointerEventData&> onPointerExit;
  Event<PointerEventData&> onPointerDown;
  Event<PointerEventData&> onPointerUp;
  Event<PointerEventData&> onPointerClick;
  Event<PointerEventData&> onBeginDrag;
  Event<PointerEventData&> onDrag;
  Event<PointerEventData&> onEndDrag;

  void OnPointerEnter(PointerEventData& eventData) override { onPointerEnter.Raise(eventData); }
  void OnPointerExit(PointerEventData& eventData) override { onPointerExit.Raise(eventData); }
  void OnPointerDown(PointerEventData& eventData) override { onPointerDown.Raise(eventData); }
  void OnPointerUp(PointerEventData& eventData) override { onPointerUp.Raise(eventData); }
  void OnPointerClick(PointerEventData& eventData) override { onPointerClick.Raise(eventData); }
  void OnBeginDrag(PointerEventData& eventData) override { onBeginDrag.Raise(eventData); }
  void OnDrag(PointerEventData& eventData) override { onDrag.Raise(eventData); }
  void OnEndDrag(PointerEventData& eventData) override { onEndDrag.Raise(eventData); }
};

}  // namespace engine
