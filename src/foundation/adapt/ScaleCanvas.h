#pragma once
// Sets its canvas scaler to match the reference height on screens wider than the reference, else
// the width, once when created; it does not follow later changes.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Canvas;
}

class ScaleCanvas : public engine::Component {
public:
    // The last canvas with a camera that a ScaleCanvas started on.
    static engine::Canvas* currentCanvas() { return m_currentCanvas.get(); }

    void Awake() override;

private:
    static inline engine::Ref<engine::Canvas> m_currentCanvas;
};
