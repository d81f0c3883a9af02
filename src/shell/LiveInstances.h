#pragma once
// The live instances of an entry button. The menu carries one in each orientation's panel, so "the
// button on screen" is the last made that is shown (else the last made), and a redraw after its
// feature changed goes to all of them.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

template <class T>
class LiveInstances {
public:
    void Add(T* button) { m_all.emplace_back(button); }
    void Remove(T* button) {
        std::erase_if(m_all, [button](const engine::Ref<T>& ref) { return !ref || ref.get() == button; });
    }
    T* Shown() const {
        T* last = nullptr;
        for (auto it = m_all.rbegin(); it != m_all.rend(); ++it) {
            T* button = it->get();
            if (!button) continue;
            if (button->gameObject()->activeInHierarchy()) return button;
            if (!last) last = button;
        }
        return last;
    }
    // `f` may destroy buttons: it walks a copy.
    template <class F>
    void ForEach(F f) const {
        const auto all = m_all;
        for (const auto& ref : all)
            if (T* button = ref.get()) f(button);
    }

private:
    std::vector<engine::Ref<T>> m_all;
};
