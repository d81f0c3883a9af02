/*
 * Fills its own rectangle with a background made from the current template and builds it anew when
 * the orientation or the theme changes. Awake subscribes to both events, Start makes the first
 * background, and OnDestroy removes the subscriptions. All paths meet in ResetBg, which swaps the
 * object only once a new one exists.
 */
#include "foundation/adapt/AdaptBg.h"

#include <algorithm>
#include <any>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "foundation/adapt/AdaptMgr.h"
#include "foundation/core/DatasChangedMessage.h"
#include "foundation/core/EventSystem.h"

namespace {
constexpr int kThemeBackground = 0;
constexpr int kThemeAll = 2147483647;
}  // namespace

void AdaptBg::Awake()
{
    // The manager is kept so that OnDestroy unsubscribes from the same one.
    m_adaptMgr = AdaptMgr::S();
    if (AdaptMgr* adapt = m_adaptMgr.get()) adapt->onOrientationChanged.Add(this, &AdaptBg::OnOrientationChanged);
    Tessel::EventSystem::S().Register(DatasChangedMessage::RefreshTheme, this, &AdaptBg::OnRefreshTheme);
}

void AdaptBg::Start() { ResetBg(); }

void AdaptBg::OnDestroy()
{
    if (AdaptMgr* adapt = m_adaptMgr.get()) adapt->onOrientationChanged.Remove(this, &AdaptBg::OnOrientationChanged);
    Tessel::EventSystem::S().UnRegister(DatasChangedMessage::RefreshTheme, this, &AdaptBg::OnRefreshTheme);
}

void AdaptBg::OnOrientationChanged(bool) { ResetBg(); }

void AdaptBg::OnRefreshTheme(int, const Tessel::Args& param)
{
    if (param.empty()) return;
    // The pointer form of any_cast gives null for an argument of another type instead of throwing,
    // and such an event is ignored.
    const int* kind = std::any_cast<int>(&param[0]);
    if (kind && (*kind == kThemeBackground || *kind == kThemeAll)) ResetBg();
}

void AdaptBg::ResetBg()
{
    auto* area = dynamic_cast<engine::RectTransform*>(transform());
    if (!area) return;
    UITemplate bgTemplate = s_backgroundProvider ? s_backgroundProvider() : UITemplate();
    engine::GameObject* bg = bgTemplate ? bgTemplate() : nullptr;
    if (!bg) return;  // the old background stays rather than leaving the table bare

    if (area->childCount() > 0) {
        engine::GameObject* old = area->GetChild(0)->gameObject();
        // Detached first, so the old background is no longer a child whenever Destroy takes
        // effect.
        old->transform()->SetParent(nullptr, false);
        engine::Destroy(old);
    }
    engine::Transform* t = bg->transform();
    t->SetParent(area, false);
    t->set_localPosition({0, 0, 0});
    t->set_localRotation(engine::Quaternion::identity());
    auto* rt = dynamic_cast<engine::RectTransform*>(t);
    if (rt) {
        rt->set_anchoredPosition({0, 0});
        // First among the siblings, it is drawn behind the others.
        rt->SetAsFirstSibling();
    }
    bg->SetActive(true);

    // Measured after SetParent, because a rectangle with stretched anchors takes its size from its
    // parent.
    const engine::Rect a = area->rect();
    const engine::Rect b = rt ? rt->rect() : engine::Rect{};
    // A template without size cannot be measured; it is shown unscaled.
    float s = 1;
    // The larger ratio covers the whole area and lets the other side overhang. An area of 1080 by
    // 1920 and a template of 1000 by 2000 give 1.08 and 0.96, so the scale is 1.08 and the picture
    // 1080 by 2160.
    if (b.width > 0 && b.height > 0) s = std::max(a.width / b.width, a.height / b.height);
    // z stays 1: a zero depth scale would make the background's matrix singular.
    t->set_localScale({s, s, 1});
}
