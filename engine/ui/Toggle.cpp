/*
 * Switches toggles on and off and keeps those of a group exclusive. Clicks and submits go through
 * Flip to Set, which stores the value, lets the group turn the others off, updates the graphic and
 * then reports if asked. Only switching on calls the group, so the Set(false) it sends back cannot
 * loop.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine {

void Toggle::set_group(ToggleGroup* g) {
    if (ToggleGroup* old = m_group.get()) old->UnregisterToggle(this);
    m_group = g;
    if (g) {
        g->RegisterToggle(this);
        // A toggle that joins while on silently turns the others off.
        if (m_isOn) g->NotifyToggleOn(this, false);
    }
}

void Toggle::Set(bool v, bool notify) {
    if (v == m_isOn) { ShowGraphic(); return; }
    m_isOn = v;
    // The others go off first, so their callbacks run before this one's, with m_isOn already true
    // here.
    if (v)
        if (ToggleGroup* g = m_group.get()) g->NotifyToggleOn(this, notify);
    ShowGraphic();
    if (notify) SafeCall(TypeName() + ".onValueChanged", [&] { onValueChanged.Invoke(m_isOn); });
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.get()) g->set_enabled(m_isOn);
}

void Toggle::Flip() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    // In a group that must keep one on, clicking the one that is on leaves it on.
    if (m_isOn && m_group && !m_group->allowSwitchOff) return;
    set_isOn(!m_isOn);
}

void Toggle::OnPointerClick(PointerEventData& e) { Flip(); }
void Toggle::OnSubmit() { Flip(); }

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowGraphic();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = m_group.get()) g->UnregisterToggle(this);
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(m_toggles.begin(), m_toggles.end(), [](const Ref<Toggle>& t) { return t && t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& t : m_toggles)
        if (t && t->isOn()) out.push_back(t.get());
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool keep = allowSwitchOff;
    allowSwitchOff = true;
    for (auto& t : m_toggles)
        if (t) t->Set(false, sendCallback);
    allowSwitchOff = keep;
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool sendCallback) {
    // Walks a copy, since a callback may register or unregister toggles during the loop.
    auto list = m_toggles;
    for (auto& t : list)
        if (t && t.get() != on && t->isOn()) t->Set(false, sendCallback);
}

void ToggleGroup::RegisterToggle(Toggle* t) {
    if (std::none_of(m_toggles.begin(), m_toggles.end(), [&](const Ref<Toggle>& r) { return r.get() == t; }))
        m_toggles.push_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
    // References that have become null are dropped on the way.
    m_toggles.erase(std::remove_if(m_toggles.begin(), m_toggles.end(), [&](const Ref<Toggle>& r) { return !r || r.get() == t; }),
                    m_toggles.end());
}

// Goes by order of registration and reports nothing. A toggle that is on counts even when
// inactive.
void ToggleGroup::Start() {
    // A group that must keep one on starts with its first toggle on when none is.
    if (!allowSwitchOff && !AnyTogglesOn())
        for (auto& t : m_toggles)
            if (t && t->isActiveAndEnabled()) { t->Set(true, false); break; }
}

}  // namespace engine
