#pragma once
// Turns pointer input into interface events, once per frame: enter and exit, down, up and click
// on the element that took the press, and drag start, drag and drag end after the pointer moved
// past the drag threshold. A release over the pressed element clicks it, and a release that ends
// a drag gives its click before the drag end. Elements under a CanvasGroup that does not block
// raycasts are skipped, so the press reaches what lies beneath.
#include <functional>
#include <map>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class EventSystem {
public:
    static EventSystem& S();

    bool enabled = true;
    // Pixels the pointer must travel before a press becomes a drag: about 10 at 1080 wide.
    int pixelDragThreshold() const;
    static inline float dragThresholdAt1080 = 10;

    GameObject* currentSelectedGameObject() const { return m_selected.get(); }
    void SetSelectedGameObject(GameObject* go);
    // Whether a raycast target lies under the pointer (the mouse by default).
    bool IsPointerOverGameObject(int pointerId = 0) const;
    std::vector<RaycastResult> RaycastAll(const Vector2& screenPoint) const;

    // Handles the input queued since the last frame (the loop calls it).
    void Process();
    void ResetForTests();

    // The object that takes handler H for go: go itself or its nearest parent with an enabled one.
    template <class H>
    static GameObject* GetEventHandler(GameObject* go);
    // Calls f on every enabled component of go taking H; false when there is none.
    template <class H>
    static bool Execute(GameObject* go, const std::function<void(H&)>& f);

private:
    EventSystem();
    struct Pointer {
        PointerEventData data;
        bool pressed = false;
    };
    void Down(Pointer& p, Vector2 pos);
    void Move(Pointer& p, Vector2 pos);
    void Up(Pointer& p, Vector2 pos);
    void ScrollAt(Vector2 pos, Vector2 delta);
    void UpdateEnter(Pointer& p, GameObject* over);
    GameObject* TopmostAt(Vector2 pos, RaycastResult& hit) const;

    std::map<int, Pointer> m_pointers;
    Ref<GameObject> m_selected;
};

template <class H>
GameObject* EventSystem::GetEventHandler(GameObject* go) {
    for (; go; go = go->transform()->parent() ? go->transform()->parent()->gameObject() : nullptr) {
        if (go->isDestroyed()) return nullptr;
        for (auto& c : go->components())
            if (!c->isDestroyed() && c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return go;
    }
    return nullptr;
}

template <class H>
bool EventSystem::Execute(GameObject* go, const std::function<void(H&)>& f) {
    if (!go || go->isDestroyed()) return false;
    bool any = false;
    auto comps = go->components();
    for (auto& c : comps) {
        if (c->isDestroyed() || !c->isActiveAndEnabled()) continue;
        if (auto* h = dynamic_cast<H*>(c.get())) {
            any = true;
            SafeCall(c->TypeName() + ".PointerEvent", [&] { f(*h); });
        }
    }
    return any;
}

}  // namespace engine
