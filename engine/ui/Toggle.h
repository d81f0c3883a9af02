#pragma once
// An on/off control, alone or one of a group. Setting the value reports the change; the
// WithoutNotify setter changes it silently (restoring saved settings must not act on them).
#include "engine/core/Delegate.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Ref<Graphic> graphic;  // shown while on
    Delegate<void(bool)> onValueChanged;

    bool isOn() const { return m_isOn; }
    void set_isOn(bool v) { Set(v, true); }
    void SetIsOnWithoutNotify(bool v) { Set(v, false); }
    ToggleGroup* group() const { return m_group.get(); }
    void set_group(ToggleGroup* g);

    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Set(bool v, bool notify);
    void ShowGraphic();
    void Flip();
    bool m_isOn = false;
    Ref<ToggleGroup> m_group;
};

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool sendCallback = true);
    // Turns every other toggle of the group off.
    void NotifyToggleOn(Toggle* t, bool sendCallback = true);
    void RegisterToggle(Toggle* t);
    void UnregisterToggle(Toggle* t);

    void Start() override;

private:
    std::vector<Ref<Toggle>> m_toggles;
};

}  // namespace engine
