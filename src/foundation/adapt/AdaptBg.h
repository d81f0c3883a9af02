#pragma once
// The table's background area: shows the background of the table theme in use for the current
// orientation, rebuilt on every orientation change and background theme change, scaled to cover.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/core/Args.h"
#include "foundation/ui/UITemplate.h"

class AdaptMgr;

class AdaptBg : public engine::Component {
public:
    // The background template of the table theme in use; the card table's store sets it when it
    // starts. Without one, ResetBg keeps what the area shows.
    using BackgroundProvider = std::function<UITemplate()>;
    static void set_backgroundProvider(BackgroundProvider provider) { s_backgroundProvider = std::move(provider); }
    static const BackgroundProvider& backgroundProvider() { return s_backgroundProvider; }

    void OnOrientationChanged(bool isPortrait);
    void OnRefreshTheme(int key, const Tessel::Args& param);
    // Replaces the first child by a new background; when the new one cannot be made the old one stays.
    void ResetBg();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static inline BackgroundProvider s_backgroundProvider;
    engine::Ref<AdaptMgr> m_adaptMgr;
};
