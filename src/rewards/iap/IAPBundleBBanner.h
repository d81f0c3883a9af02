#pragma once
// The sale-bundle banner the pause screen puts in place of its video area. So far an empty strip;
// its offer and purchase come with the bundle offers' own work.
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

class IAPBundleBBanner : public engine::Component {
public:
    // The banner's template: an inactive, empty rectangle with the component.
    static engine::GameObject* BuildTemplate();
};
