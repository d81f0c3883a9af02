/*
 * Keeps three parallel lists in which one index stands for one pool's name, count and source; the
 * counts are snapshots, current only until a pool changes.
 */
#include "foundation/core/ObjectPoolObserver.h"

namespace Tessel {

void ObjectPoolObserver::AddObserverObject(const std::string& name, const CountObserverAble* countObj) {
    if (!countObj) return;
    m_ObserverObjectList.push_back(countObj);
    m_PoolTypeArray.push_back(name);
    m_PoolCount.push_back(countObj->currentCount());
}

void ObjectPoolObserver::UpdateState() {
    m_PoolCount.resize(m_ObserverObjectList.size());
    for (size_t i = 0; i < m_ObserverObjectList.size(); ++i) m_PoolCount[i] = m_ObserverObjectList[i]->currentCount();
}

}  // namespace Tessel
