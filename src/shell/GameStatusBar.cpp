/*
 * Shows the round's numbers by two routes: score and moves are rewritten when the table reports a
 * move, while the clock is polled about once a second in Update. Both ask GameMgr for the playing
 * round each time instead of keeping a pointer, so a change of round needs no rewiring. Sliding
 * moves only the inner container, driven by the tool bar's show and hide messages; the outer rect
 * keeps its place under the page's top edge.
 */
#include "shell/GameStatusBar.h"

#include "cardgame/spider/Round.h"
#include "cardgame/spider/SpiderTableCanvas.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/core/EventSystem.h"
#include "foundation/core/Format.h"
#include "foundation/core/UICommonMessage.h"
#include "foundation/services/Loc.h"
#include "shell/GameMgr.h"
#include "shell/HudBuilder.h"

GameStatusBar* GameStatusBar::Build(engine::GameObject* parent, float top)
{
    // The anchors stretch the bar across the parent's top edge and y grows upwards, hence the
    // minus: a top of 150 puts the bar's upper edge 150 units below the parent's.
    engine::RectTransform* rt = HudBuilder::Rect(parent, "GameStatusBar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 72}, {0, -top});
    engine::RectTransform* container = HudBuilder::Rect(rt->gameObject(), "Container", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* bar = rt->gameObject()->AddComponent<GameStatusBar>();
    bar->m_rtContainer = container;
    // Each read-out with its caption before it: "Score 120".
    const char* captions[] = {"Score", "Moves", "Time"};
    engine::Ref<engine::Text>* fields[] = {&bar->m_textScore, &bar->m_textMoves, &bar->m_textTime};
    for (int i = 0; i < 3; ++i) {
        // Each read-out gets a third of the width, split between caption and value. For i = 1 that
        // is 1/3 to 2/3 with mid at 0.5: the caption ends at 0.5 and the value starts at 0.512,
        // which leaves a small gap.
        const float x0 = i / 3.0f, x1 = (i + 1) / 3.0f, mid = (x0 + x1) / 2;
        engine::Text* caption = HudBuilder::Label(container->gameObject(), captions[i], {x0, 0}, {mid, 1}, 34);
        caption->set_text(Loc::Get(captions[i]));
        caption->set_alignment(engine::TextAnchor::MiddleRight);
        engine::Text* value = HudBuilder::Label(container->gameObject(), std::string(captions[i]) + "Value", {mid + 0.012f, 0}, {x1, 1}, 40);
        value->set_alignment(engine::TextAnchor::MiddleLeft);
        value->set_text(i == 2 ? "00:00" : "0");
        *fields[i] = value;
    }
    auto* test = HudBuilder::Rect(container->gameObject(), "TestInfo", {0, 0}, {1, 0}, {0.5f, 1}, {0, 40}, {0, 0});
    bar->m_textTestInfo = HudBuilder::Label(test->gameObject(), "Text", {0, 0}, {1, 1}, 28);
    return bar;
}

std::string GameStatusBar::ClockText(int seconds)
{
    // 3725 seconds gives 62 and 5, shown as "62:05".
    return Tessel::Format("{0:D2}:{1:D2}", seconds / 60, seconds % 60);
}

void GameStatusBar::Start()
{
    auto& bus = Tessel::EventSystem::S();
    bus.Register(UICommonMessage::GameToolBarShow, this, &GameStatusBar::OnShow);
    bus.Register(UICommonMessage::GameToolBarHide, this, &GameStatusBar::OnHide);
    if (GameMgr* mgr = GameMgr::S())
        if (auto* table = mgr->playingTableUI.get()) table->moveCallback.Add(this, &GameStatusBar::OnMoveCallback);
    m_subscribed = true;
    // Fills in the numbers at once; a resumed round would otherwise show zeros until its next
    // move.
    OnMoveCallback();
    if (engine::Text* test = m_textTestInfo.get()) test->transform()->parent()->gameObject()->SetActive(false);
}

void GameStatusBar::OnDestroy()
{
    if (!m_subscribed) return;
    auto& bus = Tessel::EventSystem::S();
    bus.UnRegister(UICommonMessage::GameToolBarShow, this, &GameStatusBar::OnShow);
    bus.UnRegister(UICommonMessage::GameToolBarHide, this, &GameStatusBar::OnHide);
    if (GameMgr* mgr = GameMgr::S())
        if (auto* table = mgr->playingTableUI.get()) table->moveCallback.Remove(this, &GameStatusBar::OnMoveCallback);
    m_subscribed = false;
}

void GameStatusBar::OnMoveCallback()
{
    GameMgr* mgr = GameMgr::S();
    CardGame::Spider::Round* round = mgr ? mgr->playingRound() : nullptr;
    if (!round) return;
    if (auto* t = m_textMoves.get()) t->set_text(std::to_string(round->moves()));
    if (auto* t = m_textScore.get()) t->set_text(std::to_string(round->score()));
}

void GameStatusBar::Update()
{
    GameMgr* mgr = GameMgr::S();
    CardGame::Spider::Round* round = mgr ? mgr->playingRound() : nullptr;
    if (!round) return;
    // m_timer starts at 1, so the first update with a round writes the clock immediately.
    // Resetting to 0 drops the fraction left over, which only shifts the moment of refresh: the
    // time shown comes from the round and not from this counter.
    m_timer += engine::Time::deltaTime();
    if (m_timer < 1) return;
    m_timer = 0;
    if (auto* t = m_textTime.get()) t->set_text(ClockText(round->timePassed()));
}

// Out of sight until the page brings the bars up; up from wherever it is, never dropped to slide again.
void GameStatusBar::OnEnable()
{
    if (engine::RectTransform* rt = m_rtContainer.get()) {
        engine::Tweens::KillTarget(rt);
        rt->set_anchoredPosition({0, m_offestY});
    }
}
void GameStatusBar::OnShow(int, const Tessel::Args&) { ShowIn(); }

void GameStatusBar::ShowIn()
{
    engine::RectTransform* rt = m_rtContainer.get();
    if (!rt) return;
    // The running slide is stopped before the position is tested. A bar already at 0 then needs no
    // new tween, and one caught halfway continues from where it stands.
    engine::Tweens::KillTarget(rt);
    if (rt->anchoredPosition().y == 0) return;
    engine::Tweens::AnchorPosY(rt, 0, kSlideSeconds)->SetTarget(rt);
}

void GameStatusBar::OnHide(int, const Tessel::Args&)
{
    engine::RectTransform* rt = m_rtContainer.get();
    if (!rt) return;
    engine::Tweens::KillTarget(rt);
    engine::Tweens::AnchorPosY(rt, m_offestY, kSlideSeconds)->SetTarget(rt);
}
