#include "shell/GameControlBar.h"

#include "cardgame/spider/Round.h"
#include "cardgame/spider/SpiderTableCanvas.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "foundation/core/EventSystem.h"
#include "foundation/core/GameMessage.h"
#include "foundation/core/UICommonMessage.h"
#include "foundation/services/Loc.h"
#include "foundation/services/SFXMgr.h"
#include "foundation/ui/UIMgr.h"
#include "shell/AutoCompleteNotification.h"
#include "shell/GameMgr.h"
#include "shell/GameOverNotification.h"
#include "tasks/TaskDailyChallenge.h"
#include "shell/HudBuilder.h"

GameControlBar* GameControlBar::Build(engine::GameObject* parent, float bottom)
{
    engine::RectTransform* rt = HudBuilder::Rect(parent, "GameControlBar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 150}, {0, bottom});
    engine::RectTransform* container = HudBuilder::Rect(rt->gameObject(), "Container", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* bar = rt->gameObject()->AddComponent<GameControlBar>();
    bar->m_rtContainer = container;
    bar->m_buttonNewGame = HudBuilder::LabelButton(container->gameObject(), "ButtonNewGame", Loc::Get("New Game"), {300, 110}, {-340, 75});
    bar->m_buttonHint = HudBuilder::LabelButton(container->gameObject(), "ButtonHint", Loc::Get("Hint"), {300, 110}, {0, 75});
    bar->m_buttonUndo = HudBuilder::LabelButton(container->gameObject(), "ButtonUndo", Loc::Get("Undo"), {300, 110}, {340, 75});
    return bar;
}

void GameControlBar::Start()
{
    if (auto* b = m_buttonHint.get()) b->onClick.Add(this, &GameControlBar::OnHintClick);
    if (auto* b = m_buttonUndo.get()) b->onClick.Add(this, &GameControlBar::OnUndoClick);
    if (auto* b = m_buttonNewGame.get()) b->onClick.Add(this, &GameControlBar::OnNewGameClick);
    if (GameMgr* mgr = GameMgr::S())
        if (auto* table = mgr->playingTableUI.get()) table->moveCallback.Add(this, &GameControlBar::OnMoveCallback);
    auto& bus = Tessel::EventSystem::S();
    bus.Register(UICommonMessage::GameToolBarShow, this, &GameControlBar::OnShow);
    bus.Register(UICommonMessage::GameToolBarHide, this, &GameControlBar::OnHide);
    m_subscribed = true;
}

void GameControlBar::OnMoveCallback()
{
    using Status = CardGame::Spider::Round::Status;
    GameMgr* mgr = GameMgr::S();
    CardGame::Spider::Round* round = mgr ? mgr->playingRound() : nullptr;
    if (!round) {
        AutoCompleteNotification::Hide(true);
        return;
    }
    const Status status = round->status();
    if (status != Status::Failed) GameOverNotification::Hide(true);
    else ShowGameOverNotification();
    if (status == Status::Autocompletable) {
        if (m_autoWinStatus == 0) {
            m_autoWinStatus = 1;
            AutoCompleteNotification::Show([ref = engine::Ref<GameControlBar>(this)](bool accepted) {
                if (GameControlBar* bar = ref.get()) bar->OnAutoCompleteAnswer(accepted);
            });
        }
    } else if (m_autoWinStatus == 1) {
        AutoCompleteNotification::Hide(true);
    }
}

void GameControlBar::OnAutoCompleteAnswer(bool accepted)
{
    m_autoWinStatus = 2;
    GameMgr* mgr = GameMgr::S();
    CardGame::Spider::Round* round = mgr ? mgr->playingRound() : nullptr;
    if (accepted && round && round->status() == CardGame::Spider::Round::Status::Autocompletable)
        if (auto* table = mgr->playingTableUI.get()) table->AutoComplete();
}

// Replay deals the same game again on a fresh page; a round with moves counts as a loss.
void GameControlBar::ShowGameOverNotification()
{
    GameOverNotification::Show([](GameOverNotification::SpiderType type) {
        if (type != GameOverNotification::SpiderType::Replay) return;
        GameMgr* mgr = GameMgr::S();
        if (!mgr) return;
        TaskDailyChallenge* challenge = TaskDailyChallenge::S();
        if (challenge && challenge->playingChallenge()) mgr->RestartChallengeGame();
        else mgr->RestartRandomGame();
        UIMgr::S().ReplaceUIPage(UIPageName::GamePage, true, nullptr);
    });
}

void GameControlBar::OnDestroy()
{
    if (!m_subscribed) return;
    if (GameMgr* mgr = GameMgr::S())
        if (auto* table = mgr->playingTableUI.get()) table->moveCallback.Remove(this, &GameControlBar::OnMoveCallback);
    auto& bus = Tessel::EventSystem::S();
    bus.UnRegister(UICommonMessage::GameToolBarShow, this, &GameControlBar::OnShow);
    bus.UnRegister(UICommonMessage::GameToolBarHide, this, &GameControlBar::OnHide);
    m_subscribed = false;
}

void GameControlBar::OnHintClick()
{
    GameMgr* mgr = GameMgr::S();
    if (!mgr || !mgr->playingRound()) return;
    if (auto* table = mgr->playingTableUI.get()) table->Hint();
}

void GameControlBar::OnUndoClick()
{
    GameMgr* mgr = GameMgr::S();
    if (!mgr || !mgr->playingRound()) return;
    SFXMgr::S().Game(GameSound::Hint);
    if (auto* table = mgr->playingTableUI.get()) table->Undo();
}

void GameControlBar::OnNewGameClick()
{
    if (GameMgr* mgr = GameMgr::S()) mgr->m_isNewGameOrRestart = true;
    Tessel::EventSystem::S().Send(GameMessage::StartNewGame, Tessel::Args{-1});
}

void GameControlBar::OnEnable() { ShowIn(); }
void GameControlBar::OnShow(int, const Tessel::Args&) { ShowIn(); }

void GameControlBar::ShowIn()
{
    engine::RectTransform* rt = m_rtContainer.get();
    if (!rt) return;
    engine::Tweens::KillTarget(rt);
    rt->set_anchoredPosition({0, kHiddenY});
    engine::Tweens::AnchorPosY(rt, 0, kSlideSeconds)->SetTarget(rt);
}

void GameControlBar::OnHide(int, const Tessel::Args&)
{
    engine::RectTransform* rt = m_rtContainer.get();
    if (!rt) return;
    engine::Tweens::KillTarget(rt);
    engine::Tweens::AnchorPosY(rt, kHiddenY, kSlideSeconds)->SetTarget(rt);
}
