#pragma once
// Base of the controls: whether they take input (their own flag and every CanvasGroup above),
// and a colour tint on their target graphic for the normal, pressed and disabled looks.
#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"

namespace engine {

struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler,
                   public IPointerEnterHandler, public IPointerExitHandler {
public:
    enum class Transition { None, ColorTint };

    bool interactable() const { return m_interactable; }
    void set_interactable(bool v);
    // Own flag and every CanvasGroup above allow it.
    bool IsInteractable() const;

    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    Ref<Graphic> targetGraphic;

    void Awake() override;
    void OnEnable() override { ApplyLook(); }
    // A CanvasGroup above may lock or free the control at any time: the look follows within the frame.
    void LateUpdate() override;
    void OnDisable() override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override { m_hover = true; ApplyLook(); }
    void OnPointerExit(PointerEventData& e) override { m_hover = false; ApplyLook(); }

protected:
    bool isPressed() const { return m_pressed; }
    void ApplyLook();

private:
    bool m_interactable = true;
    bool m_pressed = false;
    bool m_hover = false;
    // Whether the look last applied was the enabled one.
    bool m_lookInteractable = true;
    // What the groups above allowed when CanvasGroup::interactionStamp was last this.
    uint64_t m_groupsStamp = 0;
    bool m_groupsAllow = true;
};

}  // namespace engine
