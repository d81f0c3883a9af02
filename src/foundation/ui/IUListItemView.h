#pragma once
// An item of a slot-based list: it tells the list how big it is.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace Tessel {

class IUListItemView : public engine::Component {
public:
    // Its own rectangle, taken on first use.
    engine::RectTransform* rectTransform() {
        if (!m_rectTransform) m_rectTransform.reset(dynamic_cast<engine::RectTransform*>(transform()));
        return m_rectTransform.get();
    }

    // The size of its own rectangle; every index gets the same.
    virtual engine::Vector2 GetItemSize(int index) {
        engine::RectTransform* rt = rectTransform();
        return rt ? rt->rect().size() : engine::Vector2{};
    }

protected:
    IUListItemView() = default;

private:
    engine::Ref<engine::RectTransform> m_rectTransform;
};

}  // namespace Tessel
