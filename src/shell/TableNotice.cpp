/*
 * Moves a notice's panel between its shown place and a hidden one below it. SlideIn has to come
 * first, because it stores the two positions and SlideOut goes back to the stored start.
 */
#include "shell/TableNotice.h"

#include <cmath>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/storage/Utils.h"
#include "platform/PnJni.h"
#include "shell/HudBuilder.h"

float TableNotice::HiddenOffset(float panelHeight)
{
    const float banner = PnJni::IsIAPNoAD() ? 0 : PnJni::GetAdHeight();
    const float inset = Utils::GetCanvasSize().y - PnJni::GetSafetyArea(true).yMax();
    // The inset loses its fraction: a panel of 300, a banner of 100 and an inset of 44.7 give 444.
    return panelHeight + banner + std::trunc(inset);
}

void TableNotice::SlideIn()
{
    engine::RectTransform* rt = m_mainContainer.get();
    if (!rt) return;
    // Taken from where the panel stands now, so it must be at its shown place when this is called.
    m_endPosition = rt->anchoredPosition();
    m_startPosition = {m_endPosition.x, m_endPosition.y - HiddenOffset(rt->rect().height)};
    rt->set_anchoredPosition(m_startPosition);
    engine::Tweens::AnchorPosY(rt, m_endPosition.y, kInSeconds)->SetEase(engine::Ease::OutBack)->SetTarget(rt);
}

void TableNotice::SlideOut(std::function<void()> done)
{
    engine::RectTransform* rt = m_mainContainer.get();
    if (!rt) {
        // With no panel to move, the caller still gets its completion.
        if (done) done();
        return;
    }
    // Ends a slide-in that is still running, which would otherwise pull the same y the other way.
    engine::Tweens::KillTarget(rt);
    engine::Tweens::AnchorPosY(rt, m_startPosition.y, kOutSeconds)->SetTarget(rt)->OnComplete(std::move(done));
}

engine::GameObject* TableNotice::BuildPanel(const std::string& name, const std::string& message,
                                            engine::RectTransform** panel)
{
    auto* root = HudBuilder::Rect(nullptr, name, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})->gameObject();
    root->SetActive(false);
    engine::RectTransform* rt = HudBuilder::Rect(root, "MainContainer", {0, 0}, {1, 0}, {0.5f, 0}, {-40, 300}, {0, 180});
    auto* bg = rt->gameObject()->AddComponent<engine::Image>();
    bg->set_color({0.08f, 0.12f, 0.2f, 0.94f});
    HudBuilder::Label(rt->gameObject(), "Message", {0, 0.55f}, {1, 1}, 42)->set_text(message);
    *panel = rt;
    return root;
}
