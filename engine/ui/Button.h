#pragma once
// A control that reports a click while it is interactable.
#include "engine/core/Delegate.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Delegate<void()> onClick;

    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit() override;

protected:
    void Press();
};

}  // namespace engine
