#pragma once
// The in-process event bus: listeners per int key, called in registration order by Send.
//
//   Tessel::EventSystem::S().Register(UICommonMessage::RefreshCoins, this, &TopBar::OnRefreshCoins);
//   Tessel::EventSystem::S().Send(UICommonMessage::RefreshCoins, Tessel::Args{coins, pos, done, true});
//   Tessel::EventSystem::S().UnRegister(UICommonMessage::RefreshCoins, this, &TopBar::OnRefreshCoins);
//
// A listener is identified by its target object and member function, by its free function, or by
// a token (engine::ListenerId::Token()) for lambdas. Listeners may register, unregister and send
// during a Send; an exception from a listener reaches the sender and ends that Send.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>

#include "engine/core/Delegate.h"
#include "foundation/core/Args.h"
#include "foundation/core/DatasChangedMessage.h"
#include "foundation/core/GameMessage.h"
#include "foundation/core/ICacheAble.h"
#include "foundation/core/TSingleton.h"
#include "foundation/core/UICommonMessage.h"
#include "foundation/core/UIPageMessage.h"

namespace Tessel {

using OnEvent = std::function<void(int key, const Args& param)>;

class EventSystem : public TSingleton<EventSystem>, public ICacheAble {
public:
    // One key's listeners: a linked list whose nodes stay valid while a Send walks past them.
    class ListenerWrap {
    public:
        // Appends unless an equal listener is in; false when it was.
        bool Add(const engine::ListenerId& id, OnEvent listener);
        // Removes the first equal listener; false when there was none.
        bool Remove(const engine::ListenerId& id);
        bool Contains(const engine::ListenerId& id) const;
        void Fire(int key, const Args& param) const;
        void Clear();
        int count() const { return m_Count; }

    private:
        struct Node {
            engine::ListenerId id;
            OnEvent listener;
            std::shared_ptr<Node> next;  // after removal: the successor it had then
            Node* prev = nullptr;
            bool removed = false;
        };
        std::shared_ptr<Node> m_First;
        Node* m_Last = nullptr;
        int m_Count = 0;
    };

    // A member function of obj; false (and the warning "Already Register Same Event:<key>") when in already.
    template <class K, class C, class B>
    bool Register(K key, C* obj, void (B::*method)(int, const Args&)) {
        static_assert(std::is_base_of_v<B, C>, "the method must belong to the object's class");
        B* target = obj;
        return Add(KeyOf(key), engine::ListenerId::Of<B>(target, method),
                   [target, method](int k, const Args& p) { (target->*method)(k, p); }, KeyText(key));
    }
    template <class K>
    bool Register(K key, void (*function)(int, const Args&)) {
        return Add(KeyOf(key), IdOf(function), function, KeyText(key));
    }
    // Any callable, known by the given identity (make one with engine::ListenerId::Token()).
    template <class K>
    bool Register(K key, const engine::ListenerId& id, OnEvent listener) {
        return Add(KeyOf(key), id, std::move(listener), KeyText(key));
    }

    template <class K, class C, class B>
    void UnRegister(K key, C* obj, void (B::*method)(int, const Args&)) {
        B* target = obj;
        Remove(KeyOf(key), engine::ListenerId::Of<B>(target, method));
    }
    template <class K>
    void UnRegister(K key, void (*function)(int, const Args&)) {
        Remove(KeyOf(key), IdOf(function));
    }
    template <class K>
    void UnRegister(K key, const engine::ListenerId& id) {
        Remove(KeyOf(key), id);
    }

    // False when the key never had a listener; true otherwise, even when all have left.
    template <class K>
    bool Send(K key) {
        return Fire(KeyOf(key), s_EmptyParam);
    }
    template <class K>
    bool Send(K key, const Args& param) {
        return Fire(KeyOf(key), param);
    }

    // Forgets every key and its listeners.
    void OnCacheReset() override;
    bool cacheFlag() const override { return m_CacheFlag; }
    void set_cacheFlag(bool flag) override { m_CacheFlag = flag; }

private:
    friend class TSingleton<EventSystem>;
    EventSystem();

    template <class K>
    static int KeyOf(K key) {
        return static_cast<int>(key);
    }
    // The key as the warning names it: the member name, else its number.
    template <class K>
    static std::string KeyText(K key) {
        if constexpr (requires { EventKeyName(key); }) {
            if (const char* name = EventKeyName(key)) return name;
        }
        return std::to_string(static_cast<long long>(key));
    }
    static engine::ListenerId IdOf(void (*function)(int, const Args&));

    bool Add(int key, const engine::ListenerId& id, OnEvent listener, const std::string& keyText);
    void Remove(int key, const engine::ListenerId& id);
    bool Fire(int key, const Args& param);

    std::unordered_map<int, std::shared_ptr<ListenerWrap>> m_AllListenerMap;
    bool m_CacheFlag = false;
    static inline const Args s_EmptyParam{};
};

}  // namespace Tessel
