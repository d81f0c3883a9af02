#pragma once
// An orientation adapter: a configuration per orientation (TConfig, a plain record) applied to the
// engine component it drives (TComponent) whenever the orientation changes, and once when it starts.
// Adapters override ApplyConfig and CopyProperty; an unset configuration is null.
#include <map>
#include <memory>
#include <typeindex>

#include "engine/core/Object.h"
#include "foundation/adapt/AdaptBehaviour.h"
#include "foundation/adapt/AdaptMgr.h"

namespace ScreenAdapt {

template <class TConfig, class TComponent>
class AdaptBase : public AdaptBehaviour {
public:
    std::shared_ptr<TConfig> PortraitConfig;
    std::shared_ptr<TConfig> LandscapeConfig;

    std::shared_ptr<TConfig> CurrentConfig() const { return IsLandscape() ? LandscapeConfig : PortraitConfig; }
    // The manager's state, not an event's argument.
    bool IsLandscape() const {
        AdaptMgr* mgr = AdaptMgr::S();
        return mgr && !mgr->isPortrait();
    }

    // Looked up once per type and kept, even when the object has none.
    template <class T>
    T* GetBehaviour() {
        const std::type_index key(typeid(T));
        auto it = ComponentDict.find(key);
        if (it == ComponentDict.end()) it = ComponentDict.emplace(key, engine::Ref<engine::Component>(GetComponent<T>())).first;
        return dynamic_cast<T*>(it->second.get());
    }

    TComponent* mComponent() {
        if (!_mComponent) _mComponent = GetBehaviour<TComponent>();
        return _mComponent.get();
    }

    virtual void OnOrientationChanged(bool isPortrait) { ApplyConfig(CurrentConfig()); }

    void ApplyLandscapeConfig() override {
        if (LandscapeConfig) ApplyConfig(LandscapeConfig);
    }
    void ApplyPortraitConfig() override {
        if (PortraitConfig) ApplyConfig(PortraitConfig);
    }
    // Authoring aids: fill a missing configuration from the component's present state.
    void Copy2LandscapeConfig() {
        if (!LandscapeConfig) LandscapeConfig = std::make_shared<TConfig>();
        CopyProperty(LandscapeConfig);
    }
    void Copy2PortraitConfig() {
        if (!PortraitConfig) PortraitConfig = std::make_shared<TConfig>();
        CopyProperty(PortraitConfig);
    }
    // The editor's reset of the component.
    virtual void Reset() {
        Copy2LandscapeConfig();
        Copy2PortraitConfig();
    }

    virtual void ApplyConfig(std::shared_ptr<TConfig> config) {}
    virtual void CopyProperty(std::shared_ptr<TConfig> config) {}

    void Start() override {
        AdaptMgr* mgr = AdaptMgr::S();
        if (!mgr) return;
        m_listening = mgr;
        mgr->onOrientationChanged.Add(this, &AdaptBase::OnOrientationChanged);
        OnOrientationChanged(mgr->isPortrait());
    }
    void OnDestroy() override {
        if (AdaptMgr* mgr = m_listening.get()) mgr->onOrientationChanged.Remove(this, &AdaptBase::OnOrientationChanged);
    }

protected:
    engine::Ref<TComponent> _mComponent;
    std::map<std::type_index, engine::Ref<engine::Component>> ComponentDict;

private:
    engine::Ref<AdaptMgr> m_listening;
};

}  // namespace ScreenAdapt
