#pragma once
// Shows how many entries some pools hold, by name, for a look in a debugger or an inspector.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "foundation/core/CountObserverAble.h"

namespace Tessel {

class ObjectPoolObserver : public engine::Component {
public:
    std::vector<std::string> m_PoolTypeArray;
    std::vector<int> m_PoolCount;
    // Not owned; each must outlive the observer (the typed pools are singletons).
    std::vector<const CountObserverAble*> m_ObserverObjectList;

    void AddObserverObject(const std::string& name, const CountObserverAble* countObj);
    // Reads every count again.
    void UpdateState();
};

}  // namespace Tessel
