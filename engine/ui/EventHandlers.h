#pragma once
// What the event system tells interface components. A component takes an event by deriving from
// the matching handler; the event goes to the first object, from the one under the pointer up
// through its parents, that has an enabled component taking it.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/UISystem.h"

namespace engine {

class GameObject;

struct PointerEventData {
    int pointerId = 0;
    Vector2 position;       // pixels from the bottom-left
    Vector2 delta;          // since the previous event of this pointer
    Vector2 pressPosition;
    Vector2 scrollDelta;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Ref<GameObject> pointerEnter;
    Ref<GameObject> pointerPress;     // took the press (down handler, else click handler)
    Ref<GameObject> rawPointerPress;  // was under the pointer at the press
    Ref<GameObject> pointerDrag;      // takes the drag events
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    float clickTime = 0;
    bool used = false;
    void Use() { used = true; }
};

struct IPointerEnterHandler { virtual ~IPointerEnterHandler() = default; virtual void OnPointerEnter(PointerEventData& e) = 0; };
struct IPointerExitHandler { virtual ~IPointerExitHandler() = default; virtual void OnPointerExit(PointerEventData& e) = 0; };
struct IPointerDownHandler { virtual ~IPointerDownHandler() = default; virtual void OnPointerDown(PointerEventData& e) = 0; };
struct IPointerUpHandler { virtual ~IPointerUpHandler() = default; virtual void OnPointerUp(PointerEventData& e) = 0; };
struct IPointerClickHandler { virtual ~IPointerClickHandler() = default; virtual void OnPointerClick(PointerEventData& e) = 0; };
struct IInitializePotentialDragHandler {
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
struct IBeginDragHandler { virtual ~IBeginDragHandler() = default; virtual void OnBeginDrag(PointerEventData& e) = 0; };
struct IDragHandler { virtual ~IDragHandler() = default; virtual void OnDrag(PointerEventData& e) = 0; };
struct IEndDragHandler { virtual ~IEndDragHandler() = default; virtual void OnEndDrag(PointerEventData& e) = 0; };
struct IDropHandler { virtual ~IDropHandler() = default; virtual void OnDrop(PointerEventData& e) = 0; };
struct IScrollHandler { virtual ~IScrollHandler() = default; virtual void OnScroll(PointerEventData& e) = 0; };
struct ISelectHandler { virtual ~ISelectHandler() = default; virtual void OnSelect() = 0; };
struct IDeselectHandler { virtual ~IDeselectHandler() = default; virtual void OnDeselect() = 0; };
struct ISubmitHandler { virtual ~ISubmitHandler() = default; virtual void OnSubmit() = 0; };

}  // namespace engine
