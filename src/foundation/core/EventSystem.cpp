#include "foundation/core/EventSystem.h"

#include <cstring>

#include "engine/core/Debug.h"

namespace Tessel {

// ---- ListenerWrap ----

bool EventSystem::ListenerWrap::Contains(const engine::ListenerId& id) const {
    for (Node* n = m_First.get(); n; n = n->next.get())
        if (n->id == id) return true;
    return false;
}

bool EventSystem::ListenerWrap::Add(const engine::ListenerId& id, OnEvent listener) {
    if (Contains(id)) return false;
    auto node = std::make_shared<Node>();
    node->id = id;
    node->listener = std::move(listener);
    node->prev = m_Last;
    if (m_Last)
        m_Last->next = node;
    else
        m_First = node;
    m_Last = node.get();
    ++m_Count;
    return true;
}

bool EventSystem::ListenerWrap::Remove(const engine::ListenerId& id) {
    for (Node* n = m_First.get(); n; n = n->next.get()) {
        if (!(n->id == id)) continue;
        // Unlinked, but it keeps its successor: a walk standing on it can still move on.
        std::shared_ptr<Node> self = n->prev ? n->prev->next : m_First;
        if (n->next) n->next->prev = n->prev;
        if (n->prev)
            n->prev->next = n->next;
        else
            m_First = n->next;
        if (m_Last == n) m_Last = n->prev;
        n->prev = nullptr;
        n->removed = true;
        --m_Count;
        return true;
    }
    return false;
}

void EventSystem::ListenerWrap::Clear() {
    while (m_First) Remove(m_First->id);
}

// Each step remembers the successor before the call, then follows the node's successor as it stands
// after the call (a listener added at the end is reached), or the remembered one when the node was
// removed meanwhile. A node removed before its turn is passed over without being called.
void EventSystem::ListenerWrap::Fire(int key, const Args& param) const {
    std::shared_ptr<Node> current = m_First;
    while (current) {
        if (current->removed) {
            current = current->next;
            continue;
        }
        std::shared_ptr<Node> remembered = current->next;
        current->listener(key, param);
        current = current->removed ? remembered : current->next;
    }
}

// ---- EventSystem ----

EventSystem::EventSystem() { m_AllListenerMap.reserve(50); }

engine::ListenerId EventSystem::IdOf(void (*function)(int, const Args&)) {
    engine::ListenerId id;
    static_assert(sizeof(function) <= sizeof(id.method));
    std::memcpy(id.method.data(), &function, sizeof(function));
    return id;
}

bool EventSystem::Add(int key, const engine::ListenerId& id, OnEvent listener, const std::string& keyText) {
    auto& wrap = m_AllListenerMap[key];
    if (!wrap) wrap = std::make_shared<ListenerWrap>();
    if (wrap->Add(id, std::move(listener))) return true;
    engine::Debug::LogWarning("Already Register Same Event:" + keyText);
    return false;
}

void EventSystem::Remove(int key, const engine::ListenerId& id) {
    auto it = m_AllListenerMap.find(key);
    if (it != m_AllListenerMap.end()) it->second->Remove(id);
}

bool EventSystem::Fire(int key, const Args& param) {
    auto it = m_AllListenerMap.find(key);
    if (it == m_AllListenerMap.end()) return false;
    std::shared_ptr<ListenerWrap> wrap = it->second;  // survives an OnCacheReset from a listener
    wrap->Fire(key, param);
    return true;
}

void EventSystem::OnCacheReset() {
    for (auto& [key, wrap] : m_AllListenerMap) wrap->Clear();
    m_AllListenerMap.clear();
}

}  // namespace Tessel
