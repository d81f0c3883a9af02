/*
 * Drives the page around the Spider table: it builds the bars and corner buttons, puts the round
 * on screen and answers what the table reports. Start hooks the page to the table and the event
 * bus, fills a queue of pop-ups and then shows the round. From there control comes back through
 * callbacks: moves, animation tags, dialog messages and queue messages. Open dialogs pause the
 * round and hide the bars, and the last one to close undoes both. A win is booked first and then
 * runs through a chain of dialogs that ends by asking for a new game. OnDestroy takes the hooks
 * off again.
 */
#include "shell/GamePage.h"

#include <algorithm>
#include <filesystem>

#include "cardgame/DataMgr.h"
#include "cardgame/spider/Round.h"
#include "cardgame/spider/SpiderTableCanvas.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "rewards/adbuttons/ButtonFlipCard.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "foundation/adapt/AdaptMgr.h"
#include "foundation/core/DatasChangedMessage.h"
#include "foundation/core/EventSystem.h"
#include "foundation/core/Format.h"
#include "foundation/services/Loc.h"
#include "foundation/core/GameMessage.h"
#include "foundation/core/UICommonMessage.h"
#include "foundation/core/UIPageMessage.h"
#include "foundation/data/DataMgr.h"
#include "foundation/data/GameInfo.h"
#include "foundation/data/Player.h"
#include "foundation/services/GameDefines.h"
#include "foundation/services/HapticMgr.h"
#include "foundation/ui/ControlBlock.h"
#include "foundation/ui/NotificationMgr.h"
#include "foundation/ui/PQueue.h"
#include "foundation/ui/UIMgr.h"
#include "platform/PnJni.h"
#include "platform/ad/ADMgr.h"
#include "rewards/theme/Theme.h"
#include "rewards/theme/ThemeItem.h"
#include "shell/AutoCompleteNotification.h"
#include "shell/BestScoreDialog.h"
#include "shell/ButtonDaily.h"
#include "shell/ButtonMode.h"
#include "shell/GameControlBar.h"
#include "shell/GameMgr.h"
#include "shell/GameOverNotification.h"
#include "shell/GameStatusBar.h"
#include "shell/HudBuilder.h"
#include "shell/LevelUpDialog.h"
#include "shell/ResultDialog.h"
#include "tasks/TaskDailyChallenge.h"
#include "tasks/TaskDailyGoals.h"
#include "tasks/framework/TasksMgr.h"

using CardGame::Spider::Round;
using CardGame::Spider::SpiderTableCanvas;

namespace {

SpiderTableCanvas* Table()
{
    // The manager can already be gone when the page is torn down, so callers must expect null here
    // as well as from an unset table.
    GameMgr* mgr = GameMgr::S();
    return mgr ? mgr->playingTableUI.get() : nullptr;
}

Round* PlayingRound()
{
    GameMgr* mgr = GameMgr::S();
    return mgr ? mgr->playingRound() : nullptr;
}

}  // namespace

GamePage::GamePage() = default;
GamePage::~GamePage() = default;

engine::GameObject* GamePage::BuildTemplate()
{
    auto* root = HudBuilder::Rect(nullptr, "GamePage", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})->gameObject();
    // The template is returned inactive; nothing in this method switches it on again.
    root->SetActive(false);
    auto* page = root->AddComponent<GamePage>();
    // The progress and daily-goals buttons sit in the top band's corners, under the top bar when it
    // slides in.
    auto* modeSlot = HudBuilder::Rect(root, "ModeSlot", {0, 1}, {0, 1}, {0, 1}, {kCornerButtonSize, kCornerButtonSize}, {kCornerButtonMargin, -kCornerButtonMargin});
    page->m_buttonMode = ButtonMode::Build(modeSlot, {0, 0});
    auto* dailySlot = HudBuilder::Rect(root, "DailySlot", {1, 1}, {1, 1}, {1, 1}, {kCornerButtonSize, kCornerButtonSize}, {-kCornerButtonMargin, -kCornerButtonMargin});
    page->m_buttonDaily = ButtonDaily::Build(dailySlot, {0, 0});
    for (engine::Component* button : {static_cast<engine::Component*>(page->m_buttonMode.get()), static_cast<engine::Component*>(page->m_buttonDaily.get())})
        button->transform()->set_localScale({kCornerButtonScale, kCornerButtonScale, 1});
    // The slot stretches over the full width and stays empty when no top bar template is
    // registered, so the rest of the layout does not depend on the bar.
    page->m_topBarSlot = HudBuilder::Rect(root, kTopBarSlotName, {0, 1}, {1, 1}, {0.5f, 1}, {0, kTopBarHeight}, {0, 0})->gameObject();
    page->m_gameStatusBar = GameStatusBar::Build(root, kTopBarHeight);
    page->m_gameControlBar = GameControlBar::Build(root, 0);
    // The floating flip-card button, in a group of its own in the free part of the table's top band
    // between the collected runs and the stock.
    auto* floatingSlot = HudBuilder::Rect(root, "FloatingAdButtons", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, ButtonFlipCard::kGameSize,
                                          {-200, -(kTopBarHeight + 10)});
    auto* floatingColumn = floatingSlot->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    floatingColumn->childAlignment = engine::TextAnchor::UpperCenter;
    // Without this the layout group would share out the slot's spare height among its children
    // instead of keeping them at the top.
    floatingColumn->childForceExpandHeight = false;
    engine::GameObject* flipCard = ButtonFlipCard::BuildTemplate(ButtonFlipCard::Position::Game);
    flipCard->transform()->SetParent(floatingSlot, false);
    flipCard->SetActive(true);
    // The top bar comes with its own work; when its template is registered it goes into the slot.
    if (GameDefines* defines = GameDefines::S())
        if (const UIComponentNameGroup* topBar = defines->GetUIComponent(UIComponentName::TopBar); topBar && topBar->prefab)
            if (engine::GameObject* bar = topBar->prefab()) {
                bar->transform()->SetParent(page->m_topBarSlot->transform(), false);
                bar->SetActive(true);
            }
    return root;
}

void GamePage::PageWillAppearAnimated(std::function<void()> finishedCallback)
{
    // There is no entry animation, so completion is reported at once; the caller may be waiting
    // for it.
    if (finishedCallback) finishedCallback();
}

void GamePage::PageWillDisappearAnimated(std::function<void()> finishedCallback)
{
    // The queue goes before completion is reported, so no pop-up still waiting in it can open over
    // the page that follows.
    DropQueue();
    if (finishedCallback) finishedCallback();
}

void GamePage::DropQueue()
{
    // Both the disappearing page and OnDestroy come through here; the second call finds no queue
    // and does nothing.
    if (!m_homeQueue) return;
    // The listener comes off before the queue is cleared, so clearing cannot call back into a page
    // that is leaving.
    m_homeQueue->eventMessage.Remove(this, &GamePage::OnPQMessage);
    m_homeQueue->Clear();
    m_homeQueue.reset();
}

void GamePage::Start()
{
    // The level at the start of the page is kept to be compared after a win, which decides whether
    // the level-up dialog opens.
    m_gameStartedLevel = DataMgr::S().player().level();
    HapticMgr::S().Active(true);

    if (SpiderTableCanvas* table = Table()) {
        table->moveCallback.Add(this, &GamePage::OnMoveCallback);
        // Unlike moveCallback, which keeps a list of listeners, the two animation callbacks are
        // single slots: assigning them replaces those of an earlier page. s_animationCallbackOwner
        // records whose are in place.
        table->animationStartCallback = [this](std::string tag) { AnimationStartCallback(std::move(tag)); };
        table->animationFinishedCallback = [this](std::string tag) { AnimationFinishedCallback(std::move(tag)); };
        s_animationCallbackOwner = this;
        m_tableSubscribed = true;
    }
    auto& bus = Tessel::EventSystem::S();
    bus.Register(UIPageMessage::UIDialogDidShow, this, &GamePage::OnDialogDidShow);
    bus.Register(UIPageMessage::UIDialogDidHide, this, &GamePage::OnDialogDidHide);
    bus.Register(UICommonMessage::FlyThemeItem, this, &GamePage::OnFlyThemeItem);
    m_subscribed = true;

    CacheAndShowAD();

    m_homeQueue = std::make_unique<Kr::PQueue>();
    GameInfo& info = DataMgr::S().gameInfo();
    if (info.firstAppLaunch) {
        // Cleared at once, so the next page started in this process takes the other branch and
        // queues the back-to-home and remaining launch pop-ups.
        info.firstAppLaunch = false;
        m_homeQueue->Clear();
        m_homeQueue->EnQueue({kAppLaunch, kAppLaunchPriority, "", false});
        m_homeQueue->EnQueue({kNothing, kNothingPriority, "", false});
    } else {
        m_homeQueue->EnQueue({kBackToHome, kBackToHomePriority, "", false});
        m_homeQueue->EnQueue({kRemainingAppLaunch, kRemainingAppLaunchPriority, "", false});
        m_homeQueue->EnQueue({kNothing, kNothingPriority, "", false});
    }
    // The listener must be in place before StartGame, because the end of the deal animation takes
    // the first message from the queue.
    m_homeQueue->eventMessage.Add(this, &GamePage::OnPQMessage);

    StartGame();
    // Read after StartGame and kept so that OnDestroy can tell whether the manager still plays the
    // same round.
    m_round = PlayingRound();
    // A dialog that outlived the last page (opened from the menu as the deal changed) holds this round too.
    if (m_round && UIMgr::S().GetOpenedUIDialogCount() > 0) m_round->Pause();
    TellOfSetAsideStore();
}

void GamePage::OnDestroy()
{
    // The round's clock runs between moves; a page going (a language change, a reload) keeps its time.
    if (GameMgr* mgr = GameMgr::S(); mgr && m_round && mgr->playingRound() == m_round) mgr->SaveClock();
    // Cleared only after the clock was saved above, since that check compares it with the
    // manager's round. If the manager has moved on to another round, nothing is saved here.
    m_round = nullptr;
    if (m_tableSubscribed && GameMgr::S()) {
        if (SpiderTableCanvas* table = Table()) {
            table->moveCallback.Remove(this, &GamePage::OnMoveCallback);
            // If a newer page has already put its own callbacks into the slots, they must stay;
            // clearing them would leave that page without the end of its deal, and so without
            // bars.
            if (s_animationCallbackOwner == this) {
                table->animationStartCallback = nullptr;
                table->animationFinishedCallback = nullptr;
            }
        }
    }
    if (s_animationCallbackOwner == this) s_animationCallbackOwner = nullptr;
    m_tableSubscribed = false;
    if (m_subscribed) {
        auto& bus = Tessel::EventSystem::S();
        bus.UnRegister(UIPageMessage::UIDialogDidShow, this, &GamePage::OnDialogDidShow);
        bus.UnRegister(UIPageMessage::UIDialogDidHide, this, &GamePage::OnDialogDidHide);
        bus.UnRegister(UICommonMessage::FlyThemeItem, this, &GamePage::OnFlyThemeItem);
        m_subscribed = false;
    }
    // Closed without animation and so without an answer, as the callback's target may be going
    // away with the page.
    GameOverNotification::Hide(false);
    AutoCompleteNotification::Hide(false);
    // ShowGameToolBar switches this on; the next page does so again once its own bars are due.
    NotificationMgr::S().set_isRunning(false);
    DropQueue();
}

// A store file that could not be read was moved aside and the game started afresh, or the data folder
// cannot be written and the game plays on without saving; the player hears of each once, with the name
// the old file was kept under (the log has the full path) or the folder that refuses writes.
void GamePage::TellOfSetAsideStore()
{
    std::string text;
    const std::string aside = engine::PlayerPrefs::TakeSetAsideFile();
    if (!aside.empty())
        text = Tessel::Format(Loc::Get("SavedDataUnreadable"), std::filesystem::path(aside).filename().string());
    const std::string folder = engine::PlayerPrefs::TakeUnwritableFolder();
    // Both problems can turn up in the same start; the second text then goes on a new line of the
    // same alert.
    if (!folder.empty())
        text += (text.empty() ? "" : "\n") + Tessel::Format(Loc::Get("SavedDataUnwritable"), folder);
    if (text.empty()) return;
    UIMgr::S().ShowAlert("Warning", text, "", nullptr, false);
}

void GamePage::CacheAndShowAD()
{
    // Before the first win no banner is asked for, and a banner state set elsewhere is left as it
    // is.
    if (DataMgr::S().player().totalWinCount() == 0) return;
    ADMgr& ads = ADMgr::S();
    if (ads.AskForABanner(1, false)) ads.ShowBanner(1);
    else ads.HideBanner();
}

void GamePage::StartGame()
{
    GameMgr* mgr = GameMgr::S();
    // The theme and settings are sent out before the table shows the game, so the cards appear in
    // the right look. The flag starts as true in the manager, so the first page does this and
    // later ones skip it until it is set again.
    if (mgr->needReloadTheme) {
        DataMgr::S().theme().SyncAllData();
        Tessel::EventSystem::S().Send(DatasChangedMessage::RefreshTheme,
                                      Tessel::Args{static_cast<int>(ThemeItem::ItemType::AllThemes)});
        Tessel::EventSystem::S().Send(DatasChangedMessage::RefreshSettings, Tessel::Args{});
        mgr->needReloadTheme = false;
    }
    if (TaskDailyChallenge* challenge = TaskDailyChallenge::S()) challenge->ShowNotification();
    // True makes the table show a new deal, false a resumed round. A new deal gets its bars when
    // the "DealCards" animation ends; a resumed round has its bars started by the next line.
    if (SpiderTableCanvas* table = Table()) table->ShowGame(!mgr->isResumedRound());
    if (mgr->isResumedRound()) StartCoroutine(ShowGameToolBar());
}

engine::Routine GamePage::ShowGameToolBar()
{
    co_await engine::WaitForSeconds{kBarsDelay};
    // Under an open dialog the bars stay out; the last dialog to close brings them up.
    if (UIMgr::S().GetOpenedUIDialogCount() == 0) ShowAndHideGameToolBar(true);
    // The ring and the notifications are brought up to date even when a dialog keeps the bars
    // hidden.
    UpdateModeProgress();
    NotificationMgr::S().set_isRunning(true);
}

void GamePage::UpdateModeProgress()
{
    ButtonMode* mode = ButtonMode::S();
    SpiderTableCanvas* table = Table();
    // Both can be missing, for instance while the page is torn down; the ring then keeps its last
    // value.
    if (mode && table) mode->UpdateProgress(table->collectionPlan());
}

void GamePage::ShowAndHideGameToolBar(bool show)
{
    Tessel::EventSystem::S().Send(show ? UICommonMessage::GameToolBarShow : UICommonMessage::GameToolBarHide,
                                  Tessel::Args{});
}

void GamePage::DeQueue()
{
    // The queue may have been dropped while a pop-up was open, and that pop-up's closing callback
    // still ends up here.
    if (m_homeQueue) m_homeQueue->DeQueue();
}

void GamePage::OnPQMessage(Kr::PQueue&, Kr::PQMessage& message)
{
    // Each known message is marked handled and leads to the next DeQueue, which keeps the queue
    // moving. App launch and kNothing move on immediately; the other two wait until their
    // notification reports back.
    switch (message.id) {
        case kAppLaunch:
            message.handled = true;
            TasksMgr::S().ShowAppLaunchNotification();
            DeQueue();
            break;
        case kNothing:
            message.handled = true;
            DeQueue();
            break;
        case kBackToHome:
            message.handled = true;
            // The callback holds a reference instead of a bare pointer, so a pop-up that closes
            // after the page is gone does nothing.
            TasksMgr::S().ShowBackToHomeNotification([page = engine::Ref<GamePage>(this)] {
                if (GamePage* p = page.get()) p->DeQueue();
            });
            break;
        case kRemainingAppLaunch:
            message.handled = true;
            TasksMgr::S().ShowRemainingAppLaunchNotifications([page = engine::Ref<GamePage>(this)] {
                if (GamePage* p = page.get()) p->DeQueue();
            });
            break;
        default: break;
    }
}

// Runs after the table reports a move, undo included. The ring is only lowered here: with 3 on the
// ring and a plan of 2 after an undo, it drops to 2 at once, while a plan of 4 waits for the
// "Collection" animation to finish.
void GamePage::OnMoveCallback()
{
    Round* round = PlayingRound();
    if (!round) return;
    // A collection counts on the ring when its animation ends; an undo takes it back at once.
    if (ButtonMode* mode = ButtonMode::S(); mode && Table() && Table()->collectionPlan() < mode->progress())
        mode->UpdateProgress(Table()->collectionPlan());
    // Once the cards play themselves out, the two corner buttons are disabled and the bars go
    // away. The win itself arrives with a later call, when the status has become Win.
    if (round->status() == Round::Status::Autocompleting) {
        if (ButtonMode* mode = ButtonMode::S()) mode->bDisable = true;
        if (ButtonDaily* daily = ButtonDaily::S()) daily->bDisable = true;
        ShowAndHideGameToolBar(false);
    } else if (round->status() == Round::Status::Win) {
        OnWin();
    }
}

void GamePage::AnimationStartCallback(std::string tag)
{
    if (tag == "DealCards" || tag == "Hand" || tag == "Collection") {
        // Input is blocked with no handler, so these animations cannot be cut short by a tap;
        // AnimationFinishedCallback lifts the block.
        ControlBlock::Show(nullptr);
    } else if (tag == "Win") {
        // Only a player whose win count is above zero at this moment gets the block with a handler
        // that cuts the win animation short. The block is lifted there only if the table did
        // cancel something.
        if (DataMgr::S().player().totalWinCount() > 0) {
            ControlBlock::Show([] {
                if (SpiderTableCanvas* table = Table(); table && table->CancelSpecifiedAnimation("Win")) ControlBlock::Hide();
            });
        }
        if (AdaptMgr* adapt = AdaptMgr::S(); adapt && adapt->isPortrait())
            Tessel::EventSystem::S().Send(UICommonMessage::TopBarShow, Tessel::Args{});
    }
}

void GamePage::AnimationFinishedCallback(std::string tag)
{
    if (tag == "DealCards") {
        // The end of the deal starts the pop-up queue; from then on each handled message calls for
        // the next one.
        DeQueue();
        StartCoroutine(ShowGameToolBar());
    } else if (tag == "Magic") {
        // The coins the wand dialog reserved; never more than the balance holds.
        Player& player = DataMgr::S().player();
        const int cost = std::min(player.useCoinMagic, player.coins());
        // The reservation is cleared before the coins are taken, so a second "Magic" end without a
        // new reservation costs nothing. With 100 reserved and 60 in the balance, 60 are taken and
        // the balance ends at 0.
        player.useCoinMagic = 0;
        if (cost > 0) {
            player.set_coins(player.coins() - cost);
            UIMgr::S().AddCoins(-cost, {0, 0, 0}, nullptr, true);
        }
    } else if (tag == "Collection") {
        UpdateModeProgress();
    } else if (tag == "Win") {
        Tessel::EventSystem::S().Send(UICommonMessage::TopBarHide, Tessel::Args{});
    } else if (tag == "EndWin") {
        // Two different DataMgr classes are involved: the card game's own and the global one. Both
        // drop the animation chosen for this win, so the choice does not carry over to the next.
        CardGame::DataMgr::S().SetSpecifiedAnimationIndex(-1);
        DataMgr::S().theme().ClearSpecifiedWinAnimation();
    }
    // Runs for every tag, also for those that put up no block, such as "Magic".
    ControlBlock::Hide();
}

void GamePage::Update()
{
    // While the game's time is stopped, neither the developer key nor a press on the table is
    // looked at.
    if (engine::Time::timeScale() == 0) return;
    // The developer win on a key, under the same switch as the tool bar's developer button.
    if (engine::Input::GetKeyDown(engine::KeyCode::W) && PnJni::IsTestOn("TestWin") &&
        UIMgr::S().GetOpenedUIDialogCount() == 0)
        if (SpiderTableCanvas* table = Table()) {
            HapticMgr::S().Active(false);
            table->TestWinDirectly();
        }
    // A press anywhere ends a running hint, whether or not it hits a card.
    if (engine::Input::GetMouseButtonDown(0))
        if (SpiderTableCanvas* table = Table()) table->CancelSpecifiedAnimation("Hint");
}

void GamePage::OnDialogDidShow(int, const Tessel::Args&)
{
    Round* round = PlayingRound();
    // The count is checked again because the message may arrive after the dialog has already
    // closed; pausing then would leave the round stopped with no closing dialog to resume it.
    if (UIMgr::S().GetOpenedUIDialogCount() <= 0 || !round) return;
    round->Pause();
    ShowAndHideGameToolBar(false);
    if (SpiderTableCanvas* table = Table()) {
        // Both the hint on show and the automatic one go, so neither plays on beneath the dialog.
        table->CancelSpecifiedAnimation("Hint");
        table->HideAutoHint();
    }
}

void GamePage::OnDialogDidHide(int, const Tessel::Args&)
{
    Round* round = PlayingRound();
    // With two dialogs open, closing one leaves a count of 1 and the round stays paused; closing
    // the second brings it to 0 and the clock runs again.
    if (UIMgr::S().GetOpenedUIDialogCount() > 0 || !round) return;
    round->Resume();
    ShowAndHideGameToolBar(true);
}

void GamePage::OnFlyThemeItem(int, const Tessel::Args&) { ShowAndHideGameToolBar(true); }

void GamePage::OnWin()
{
    // The win is booked before any dialog opens, because the chain below reads the player's level
    // afterwards and compares it with the one at the start.
    GameMgr::S()->Win();
    HapticMgr::S().Active(false);
    ShowAndHideGameToolBar(false);
    ShowAddExpAndLevelUpUI();
}

// Each dialog of the chain opens when the one before it closes; a page replaced meanwhile stops it.
void GamePage::ShowAddExpAndLevelUpUI()
{
    // The callbacks share this reference and check it at each step, as the player can leave the
    // page while a dialog is open.
    const engine::Ref<GamePage> page(this);
    BestScoreDialog::Show([page] {
        GamePage* p = page.get();
        if (!p) return;
        auto afterLevel = [page] {
            if (!page.get()) return;
            TasksMgr::S().ShowGameWinNotification([page] {
                if (GamePage* q = page.get()) q->ShowResult();
            });
        };
        // Read only when the best-score dialog has closed. Starting at level 4 and now at 5, the
        // level-up dialog gets 4 and 5 and continues with afterLevel; with equal levels the chain
        // goes straight on.
        const int level = DataMgr::S().player().level();
        if (level != p->m_gameStartedLevel) LevelUpDialog::Show(p->m_gameStartedLevel, level, afterLevel);
        else afterLevel();
    });
}

void GamePage::ShowResult()
{
    // The dialogs before this one may have brought the bars back as they closed, through
    // OnDialogDidHide, so they are hidden once more.
    ShowAndHideGameToolBar(false);
    const engine::Ref<GamePage> page(this);
    auto showResult = [page] {
        ResultDialog::Show([page](bool) {
            if (GamePage* p = page.get()) p->BackToHome(false);
        });
    };
    // With the daily goals present, the result dialog is handed over as their continuation;
    // without them it opens at once.
    if (TaskDailyGoals* goals = TaskDailyGoals::S()) goals->ProcessDailyGoals(kDailyGoalsDelay, showResult);
    else showResult();
}

void GamePage::BackToHome(bool)
{
    // Nothing is dealt here: the page only sends the request, and the deal is left to the
    // message's receiver.
    Tessel::EventSystem::S().Send(GameMessage::StartNewGame, Tessel::Args{-1});
}
