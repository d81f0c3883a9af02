#pragma once
// The table's background area: shows the background of the table theme in use for the current
// orientation, rebuilt on every orientation change and background theme change, scaled to cover.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/core/Args.h"

class AdaptMgr;

class AdaptBg : public engine::Component {
public:
    void OnOrientationChanged(bool isPortrait);
    void OnRefreshTheme(int key, const Tessel::Args& param);
    // Replaces the first child by a new background; when the new one cannot be made the old one stays.
    void ResetBg();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<AdaptMgr> m_adaptMgr;
};
