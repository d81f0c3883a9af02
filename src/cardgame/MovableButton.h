#pragma once
#include "engine/core/Delegate.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"

namespace CardGame {

// The button of a card view: a drag moves the view with the pointer, and the click of the release
// that ends a drag is swallowed (the engine delivers it before the drag end).
class MovableButton : public engine::Button,
                      public engine::IBeginDragHandler,
                      public engine::IDragHandler,
                      public engine::IEndDragHandler {
public:
    // Canvas units per screen pixel; the table canvas sets it on every orientation change.
    static inline float kPixelScale = 1;

    bool movable = true;

    engine::Delegate<void()> onBeginDrag;
    engine::Delegate<void()> onDrag;
    engine::Delegate<void()> onEndDrag;

    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;
    void OnPointerClick(engine::PointerEventData& e) override;
    void OnSubmit() override;

    bool isMoved() const { return m_isMoved; }

private:
    bool m_isMoved = false;
};

}  // namespace CardGame
