#pragma once
// A pool of reusable objects, one pool singleton per element type. The pool owns what it caches;
// an allocated object belongs to the caller until it is recycled. Not the global ::ObjectPool
// component (GlobalObjectPool.h), which pools scene objects.
#include <memory>
#include <stack>

#include "foundation/core/CountObserverAble.h"
#include "foundation/core/ICacheAble.h"
#include "foundation/core/TSingleton.h"

namespace Tessel {

template <class T>
class ObjectPool : public TSingleton<ObjectPool<T>>, public CountObserverAble {
public:
    // The most recently recycled object, else a new one.
    T* Allocate() {
        T* t;
        if (m_CacheStack && !m_CacheStack->empty()) {
            t = m_CacheStack->top().release();
            m_CacheStack->pop();
        } else {
            t = new T();
            ++m_CreateCount;
        }
        t->set_cacheFlag(false);
        return t;
    }

    // Refused for null and for an object already in the pool; else reset and cached.
    bool Recycle(T* t) {
        if (!t || t->cacheFlag()) return false;
        t->set_cacheFlag(true);
        t->OnCacheReset();
        if (!m_CacheStack) m_CacheStack = std::make_unique<std::stack<std::unique_ptr<T>>>();
        m_CacheStack->push(std::unique_ptr<T>(t));
        return true;
    }

    // Objects waiting in the pool.
    int currentCount() const override { return m_CacheStack ? static_cast<int>(m_CacheStack->size()) : 0; }
    int createCount() const { return m_CreateCount; }

private:
    friend class TSingleton<ObjectPool<T>>;
    ObjectPool() = default;

    std::unique_ptr<std::stack<std::unique_ptr<T>>> m_CacheStack;  // made on the first recycle
    int m_CreateCount = 0;
    // Limits on caching and creating; never set, 0 meaning none.
    int m_MaxCount = 0;
    int m_MaxCreateCount = 0;
};

}  // namespace Tessel
