#pragma once
// The older orientation source. Nothing runs its check, so it stays portrait.
#include "engine/core/Delegate.h"
#include "foundation/core/TMonoSingleton.h"

class OrientationMgr : public Tessel::TMonoSingleton<OrientationMgr> {
public:
    using OrientationChangedCallback = engine::Delegate<void(bool)>;

    OrientationChangedCallback onOrientationChanged;

    bool isPortrait() const { return m_isPortrait; }
    // Stores and announces the screen's orientation when it differs, or when forced.
    void CheckOrientation(bool forceUpdate);

private:
    bool m_isPortrait = true;
};
