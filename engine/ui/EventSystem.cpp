/*
 * Turns queued pointer input into handler calls on interface objects. Process runs on each update
 * and passes events, in order, to Down, Move, Up or ScrollAt, which raycast to find the topmost
 * object and look up the handler for it. Each pointer id has its own state in m_pointers, which
 * carries the press, the drag target and the entered object from one event to the next. The
 * selected object is shared by all pointers.
 */
#include "engine/ui/EventSystem.h"

#include <cmath>

#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {
// True when go is the ancestor itself or lies below it; a null go is below nothing.
bool IsSelfOrChild(GameObject* go, GameObject* ancestor) {
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == ancestor) return true;
    return false;
}
}  // namespace

EventSystem& EventSystem::S() {
    // Allocated once and not deleted, so the callbacks that capture this stay valid until the
    // program ends.
    static EventSystem* s = new EventSystem();
    return *s;
}

EventSystem::EventSystem() {
    PlayerLoop::onUpdate().Add([this] { Process(); });
    PlayerLoop::onResetForTests().Add([this] { ResetForTests(); });
}

int EventSystem::pixelDragThreshold() const {
    // Scales with screen width: a setting of 10 gives 10 pixels at 1080 and 20 at 2160. The floor
    // of 1 keeps narrow screens from reaching zero.
    return std::max(1, static_cast<int>(std::lround(dragThresholdAt1080 * Screen::width() / 1080.f)));
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    GameObject* old = m_selected.get();
    if (old == go) return;
    // Stored before the callbacks run, so a handler that asks for the selection already sees the
    // new one.
    m_selected = go;
    if (old) Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    if (go) Execute<ISelectHandler>(go, [](ISelectHandler& h) { h.OnSelect(); });
}

std::vector<RaycastResult> EventSystem::RaycastAll(const Vector2& sp) const { return UISystem::S().RaycastAll(sp); }

// With nothing under the position, hit keeps the value the caller gave it.
GameObject* EventSystem::TopmostAt(Vector2 pos, RaycastResult& hit) const {
    auto hits = RaycastAll(pos);
    if (hits.empty()) return nullptr;
    hit = hits.front();
    return hit.gameObject;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto it = m_pointers.find(pointerId);
    // A pointer id with no events so far falls back to the mouse position.
    const Vector2 pos = it != m_pointers.end() ? it->second.data.position : Input::mousePosition();
    return !RaycastAll(pos).empty();
}

void EventSystem::Process() {
    // Taken before the enabled test, so input that arrives while the system is off is dropped here
    // rather than handled later.
    auto events = Input::TakePointerEvents();
    if (!enabled) return;
    for (const PointerInput& e : events) {
        // Handled before the map lookup, so scrolling creates no pointer entry.
        if (e.kind == PointerInput::Kind::Scroll) { ScrollAt(e.position, e.scroll); continue; }
        Pointer& p = m_pointers[e.pointerId];
        p.data.pointerId = e.pointerId;
        switch (e.kind) {
            case PointerInput::Kind::Down: Down(p, e.position); break;
            case PointerInput::Kind::Move: Move(p, e.position); break;
            case PointerInput::Kind::Up: Up(p, e.position); break;
            case PointerInput::Kind::Scroll: break;
        }
    }
}

// Sends exits and enters only for the parts of the two branches that differ. Moving from one
// button to another in the same panel exits the first and enters the second; the panel, holding
// both, hears nothing. A null target exits the whole old branch, and a null old object enters the
// whole new one.
void EventSystem::UpdateEnter(Pointer& p, GameObject* over) {
    GameObject* old = p.data.pointerEnter.get();
    if (old == over) return;
    // Exit the old branch up to the common ancestor, enter the new one.
    for (GameObject* g = old; g && !IsSelfOrChild(over, g); g = g->transform()->parent() ? g->transform()->parent()->gameObject() : nullptr)
        Execute<IPointerExitHandler>(g, [&](IPointerExitHandler& h) { h.OnPointerExit(p.data); });
    p.data.pointerEnter = over;
    for (GameObject* g = over; g && !IsSelfOrChild(old, g); g = g->transform()->parent() ? g->transform()->parent()->gameObject() : nullptr)
        Execute<IPointerEnterHandler>(g, [&](IPointerEnterHandler& h) { h.OnPointerEnter(p.data); });
}

void EventSystem::Down(Pointer& p, Vector2 pos) {
    PointerEventData& d = p.data;
    RaycastResult hit;
    GameObject* over = TopmostAt(pos, hit);
    d.delta = pos - d.position;
    d.position = pos;
    d.pressPosition = pos;
    d.pointerCurrentRaycast = hit;
    d.pointerPressRaycast = hit;
    d.eligibleForClick = true;
    d.dragging = false;
    d.used = false;
    d.useDragThreshold = true;
    // Runs before the press is delivered, so a touch that had no earlier move still gets its enter
    // first.
    UpdateEnter(p, over);

    GameObject* downHandler = GetEventHandler<IPointerDownHandler>(over);
    if (downHandler) Execute<IPointerDownHandler>(downHandler, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    // The down handler takes precedence; an object that handles only clicks can still own the
    // press, which Up compares with the click target.
    GameObject* pressed = downHandler ? downHandler : GetEventHandler<IPointerClickHandler>(over);

    // Selection follows presses: pressing elsewhere deselects.
    GameObject* selectable = GetEventHandler<ISelectHandler>(over);
    // Pressing the object that is already selected sends no deselect and select pair.
    if (selectable != m_selected.get()) SetSelectedGameObject(selectable);

    const float now = Time::unscaledTime();
    if (pressed && pressed == d.pointerPress.get() && now - d.clickTime < 0.3f) ++d.clickCount; else d.clickCount = 1;
    d.clickTime = now;
    d.pointerPress = pressed;
    d.rawPointerPress = over;
    // May be a different object from the pressed one, as with a button inside a draggable list;
    // Move settles which of them keeps the gesture.
    d.pointerDrag = GetEventHandler<IDragHandler>(over);
    if (GameObject* drag = d.pointerDrag.get())
        Execute<IInitializePotentialDragHandler>(drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
    p.pressed = true;
}

void EventSystem::Move(Pointer& p, Vector2 pos) {
    PointerEventData& d = p.data;
    d.delta = pos - d.position;
    d.position = pos;
    // Hover is tracked only between presses; while pressed, the entered object stays as it was at
    // the press.
    if (!p.pressed) {
        RaycastResult hit;
        UpdateEnter(p, TopmostAt(pos, hit));
        return;
    }
    GameObject* drag = d.pointerDrag.get();
    if (!drag) return;
    if (!d.dragging) {
        const Vector2 moved = pos - d.pressPosition;
        const float t = static_cast<float>(pixelDragThreshold());
        // Compares squares to avoid a root. With a threshold of 10, a move of (6, 8) is exactly
        // 100 and does not yet start a drag.
        if (d.useDragThreshold && moved.x * moved.x + moved.y * moved.y <= t * t) return;
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        d.dragging = true;
        // The press moves to the drag: a different pressed element gets its up and loses the click.
        if (GameObject* pressed = d.pointerPress.get(); pressed && pressed != drag) {
            // The up is sent here because clearing pointerPress below means Up will not send it
            // again. When one object takes both press and drag, this block is skipped and it may
            // still be clicked on release.
            Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
            d.eligibleForClick = false;
            d.pointerPress = nullptr;
        }
    }
    // Read again from the Ref, since the handlers called above may have changed the drag target.
    if (GameObject* dg = d.pointerDrag.get()) Execute<IDragHandler>(dg, [&](IDragHandler& h) { h.OnDrag(d); });
}

void EventSystem::Up(Pointer& p, Vector2 pos) {
    PointerEventData& d = p.data;
    d.delta = pos - d.position;
    d.position = pos;
    RaycastResult hit;
    GameObject* over = TopmostAt(pos, hit);
    d.pointerCurrentRaycast = hit;
    GameObject* pressed = d.pointerPress.get();
    // The pressed object gets its up wherever the pointer is released; the click below also needs
    // the release to be over the same handler.
    if (pressed) Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    GameObject* clickHandler = GetEventHandler<IPointerClickHandler>(over);
    if (pressed && pressed == clickHandler && d.eligibleForClick)
        Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    if (d.dragging) {
        // The drop goes to the target under the pointer before the dragged object hears that the
        // drag has ended.
        if (GameObject* drop = GetEventHandler<IDropHandler>(over))
            Execute<IDropHandler>(drop, [&](IDropHandler& h) { h.OnDrop(d); });
        if (GameObject* dg = d.pointerDrag.get()) Execute<IEndDragHandler>(dg, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    }
    // Cleared after the callbacks, which still need to see the press and drag state of this
    // gesture.
    d.dragging = false;
    d.eligibleForClick = false;
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
    d.pointerDrag = nullptr;
    p.pressed = false;
    // A touch lifts off the screen: nothing is under it any more.
    if (d.pointerId != 0) UpdateEnter(p, nullptr);
}

void EventSystem::ScrollAt(Vector2 pos, Vector2 delta) {
    RaycastResult hit;
    GameObject* over = TopmostAt(pos, hit);
    // Uses fresh event data, so a scroll leaves the press and hover state of the pointers alone.
    PointerEventData d;
    d.position = pos;
    d.scrollDelta = delta;
    d.pointerCurrentRaycast = hit;
    if (GameObject* h = GetEventHandler<IScrollHandler>(over)) Execute<IScrollHandler>(h, [&](IScrollHandler& s) { s.OnScroll(d); });
}

// Restores the state but leaves the instance and its update subscription in place.
void EventSystem::ResetForTests() {
    m_pointers.clear();
    m_selected = nullptr;
    enabled = true;
    dragThresholdAt1080 = 10;
}

}  // namespace engine
