#pragma once
// Base of plain singletons: `DataMgr::S()` makes the instance on first access.
//
//   class DataMgr : public Tessel::TSingleton<DataMgr> {
//       friend class Tessel::TSingleton<DataMgr>;   // when the constructor is private
//       void OnSingletonInit() override;
//   };
#include <mutex>

#include "foundation/core/ISingleton.h"

namespace Tessel {

template <class T>
class TSingleton : public ISingleton {
public:
    // The instance is stored before OnSingletonInit runs, so a nested S() from inside it returns the
    // same object instead of building a second one. A throwing OnSingletonInit leaves it stored.
    static T& S() {
        if (m_Instance) return *m_Instance;
        std::lock_guard<std::recursive_mutex> guard(s_lock);
        if (!m_Instance) {
            m_Instance = new T();
            static_cast<ISingleton*>(m_Instance)->OnSingletonInit();
        }
        return *m_Instance;
    }

    void OnSingletonInit() override {}

protected:
    TSingleton() = default;
    TSingleton(const TSingleton&) = delete;
    TSingleton& operator=(const TSingleton&) = delete;

private:
    // Lives for the whole process, as the instance of a singleton does; never freed on purpose.
    static inline T* m_Instance = nullptr;
    // Recursive: creation runs on the main thread only, and a nested S() must not deadlock.
    static inline std::recursive_mutex s_lock;
};

}  // namespace Tessel

#include "foundation/core/TMonoSingleton.h"
