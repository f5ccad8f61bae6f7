#pragma once

#include "engine/ui/pointer_event_data.h"

namespace engine {

// Interfaces a component implements to receive UI events. Pointer down, up, click and the drag
// events go to the first object up the hit element's parent chain that has a handler; enter
// and exit go to every object whose subtree the pointer enters or leaves; select, deselect,
// submit, cancel and move go to the selected object itself.
#define ENGINE_UI_HANDLER(Interface, Method, Data) \
  class Interface {                                \
   public:                                         \
    virtual void Method(Data& eventData) = 0;      \
                                                   \
   protected:                                      \
    ~Interface() = default;                        \
  };

ENGINE_UI_HANDLER(IPointerEnterHandler, OnPointerEnter, PointerEventData)
ENGINE_UI_HANDLER(IPointerExitHandler, OnPointerExit, PointerEventData)
ENGINE_UI_HANDLER(IPointerDownHandler, OnPointerDown, PointerEventData)
ENGINE_UI_HANDLER(IPointerUpHandler, OnPointerUp, PointerEventData)
ENGINE_UI_HANDLER(IPointerClickHandler, OnPointerClick, PointerEventData)
ENGINE_UI_HANDLER(IBeginDragHandler, OnBeginDrag, PointerEventData)
ENGINE_UI_HANDLER(IDragHandler, OnDrag, PointerEventData)
ENGINE_UI_HANDLER(IEndDragHandler, OnEndDrag, PointerEventData)
ENGINE_UI_HANDLER(ISelectHandler, OnSelect, BaseEventData)
ENGINE_UI_HANDLER(IDeselectHandler, OnDeselect, BaseEventData)
ENGINE_UI_HANDLER(ISubmitHandler, OnSubmit, BaseEventData)
ENGINE_UI_HANDLER(ICancelHandler, OnCancel, BaseEventData)
ENGINE_UI_HANDLER(IMoveHandler, OnMove, AxisEventData)

#undef ENGINE_UI_HANDLER

}  // namespace engine
