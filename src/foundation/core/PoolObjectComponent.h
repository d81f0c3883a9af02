#pragma once
// On a pooled object: resets the object when it goes back to its pool's cache.
#include "engine/core/Component.h"

namespace Tessel {

class PoolObjectComponent : public engine::Component {
public:
    virtual void OnReset2Cache() {}
};

}  // namespace Tessel
