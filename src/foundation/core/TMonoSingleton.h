#pragma once
// Base of component singletons: `Tessel::Timer::S()` finds or creates the component; null once the
// application is quitting and no live instance exists.
//
//   class GameMgr : public Tessel::TMonoSingleton<GameMgr> { ... };            // "Singleton of GameMgr"
//   class Timer : public Tessel::TMonoSingleton<Timer> {
//   public: static constexpr const char* kSingletonPath = "[Tools]/Timer"; };   // object Timer under [Tools]
#include <mutex>

#include "engine/core/Object.h"
#include "foundation/core/ISingleton.h"
#include "foundation/core/MonoSingleton.h"

namespace Tessel {

template <class T>
class TMonoSingleton : public MonoSingleton, public ISingleton {
public:
    // The instance reads null once its object is destroyed (engine::Ref), so the next S() finds or
    // makes another. The component is stored only after its OnSingletonInit has run.
    static T* S() {
        if (T* t = m_Instance.get()) return t;
        std::lock_guard<std::recursive_mutex> guard(s_lock);
        if (T* t = m_Instance.get()) return t;
        // A nested S() from inside OnSingletonInit gets the component being set up: looking again
        // would find that same component and set it up again, without end.
        if (T* t = s_Initialising.get()) return t;
        T* t = MonoSingleton::FindOrCreate<T>();
        if (!t) return nullptr;
        s_Initialising.reset(t);
        struct Done {
            ~Done() { s_Initialising.reset(); }
        } done;
        static_cast<ISingleton*>(t)->OnSingletonInit();
        m_Instance.reset(t);
        return m_Instance.get();
    }

    void OnSingletonInit() override {}

    // Destroys the instance's object at once and forgets it.
    virtual void Reset() {
        T* t = m_Instance.get();
        m_Instance.reset();
        // Last: destroying may free this component.
        if (t) engine::DestroyImmediate(t->gameObject());
    }

protected:
    TMonoSingleton() = default;

private:
    static inline engine::Ref<T> m_Instance;
    static inline engine::Ref<T> s_Initialising;
    static inline std::recursive_mutex s_lock;
};

}  // namespace Tessel

#include "foundation/core/TSingleton.h"
