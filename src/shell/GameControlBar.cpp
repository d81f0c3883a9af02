/*
 * Runs the row of buttons under the card table and the offers that follow from the round's state.
 * Build creates the pieces, with the optional ones hidden; Start subscribes to the table, the
 * message bus and the buttons, then sets the first state by calling the same handlers that later
 * events use. OnMoveCallback is the centre: from the round's status it decides on auto-complete,
 * the wand offer or the game-over notice, and whether the idle hint timers run. Callbacks that
 * outlive a call hold a checked reference, since a dialog or video may answer after the bar is
 * gone.
 */
#include "shell/GameControlBar.h"

#include <string>

#include "cardgame/spider/Round.h"
#include "cardgame/spider/SpiderTableCanvas.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "cardgame/Setting.h"
#include "foundation/adapt/FixBanner.h"
#include "foundation/core/DatasChangedMessage.h"
#include "foundation/core/EventSystem.h"
#include "foundation/core/GameMessage.h"
#include "foundation/core/Saturating.h"
#include "foundation/core/Timer.h"
#include "foundation/core/UICommonMessage.h"
#include "foundation/data/DataMgr.h"
#include "foundation/data/Player.h"
#include "foundation/data/Settings.h"
#include "foundation/services/HapticMgr.h"
#include "foundation/services/Loc.h"
#include "foundation/services/SFXMgr.h"
#include "shell/ButtonTheme.h"
#include "foundation/ui/ControlBlock.h"
#include "foundation/ui/UIMgr.h"
#include "platform/PnJni.h"
#include "platform/ad/ADMgr.h"
#include "platform/ad/AdConfig.h"
#include "platform/ad/AdInfo.h"
#include "platform/config/Q5Config.h"
#include "shell/AutoCompleteNotification.h"
#include "shell/GameMgr.h"
#include "shell/GameOverNotification.h"
#include "shell/HomeDialog.h"
#include "shell/HudBuilder.h"
#include "rewards/theme/ThemeColor.h"
#include "shell/MagicWandDialog.h"
#include "shell/SettingDialog.h"
#include "tasks/TaskDailyChallenge.h"

using CardGame::Spider::Round;
using CardGame::Spider::SpiderTableCanvas;
using CardGame::Spider::UserSolutionType;

namespace {

// Looked up afresh on each use instead of being stored, because the table may be replaced or gone;
// callers have to handle null.
SpiderTableCanvas* Table() {
    GameMgr* mgr = GameMgr::S();
    return mgr ? mgr->playingTableUI.get() : nullptr;
}

Round* PlayingRound() {
    GameMgr* mgr = GameMgr::S();
    return mgr ? mgr->playingRound() : nullptr;
}

bool HasWon() { return DataMgr::S().player().totalWinCount() > 0; }

void SetShown(const engine::Ref<engine::Button>& b, bool on) {
    if (engine::Button* button = b.get()) button->gameObject()->SetActive(on);
}

// The hint icon's two states: a pulse, and rest.
std::shared_ptr<engine::AnimatorController> HintIconController() {
    auto pulse = std::make_shared<engine::AnimationClip>("HintIcon");
    // The empty path animates the object that carries the animator, here the hint button itself.
    // The pulse ends at scale 1, so it joins the rest state without a jump.
    pulse->Curve("", engine::ClipProperty::ScaleX, {{0, 1}, {0.2f, 1.18f}, {0.4f, 0.94f}, {0.6f, 1}})
        .Curve("", engine::ClipProperty::ScaleY, {{0, 1}, {0.2f, 1.18f}, {0.4f, 0.94f}, {0.6f, 1}});
    auto rest = std::make_shared<engine::AnimationClip>("HintDefault");
    rest->Curve("", engine::ClipProperty::ScaleX, {{0, 1}}).Curve("", engine::ClipProperty::ScaleY, {{0, 1}});
    // A single key at time 0 spans no time, so the rest clip gets a small length of its own.
    rest->set_length(0.01f);
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState("HintDefault", rest);
    controller->AddState("HintIcon", pulse);
    // The button starts at rest; the pulse has to be asked for. The state names are the ones
    // ResetIconHint and CancelHint play.
    controller->defaultState = "HintDefault";
    return controller;
}

}  // namespace

// OnMoveCallback starts this method by name after a delay, so the string has to match the one it
// passes to Invoke.
GameControlBar::GameControlBar() {
    RegisterMethod("ShowMagicWandDialog", [this](const std::string&) { ShowMagicWandDialog(); });
}

GameControlBar* GameControlBar::Build(engine::GameObject* parent, float bottom) {
    engine::RectTransform* rt = HudBuilder::Rect(parent, "GameControlBar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 150}, {0, bottom});
    engine::RectTransform* container = HudBuilder::Rect(rt->gameObject(), "Container", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* bar = rt->gameObject()->AddComponent<GameControlBar>();
    bar->m_rtContainer = container;
    // The bar stands on the banner; its container slides, the bar itself only this lifts.
    rt->gameObject()->AddComponent<FixBanner>();
    engine::GameObject* c = container->gameObject();
    const engine::Vector2 size{196, 120};
    // The five places in the row are 216 apart and the buttons 196 wide, which leaves gaps of 20;
    // the outer two are centred at -432 and 432.
    bar->m_buttonPlay = HudBuilder::IconButton(c, "ButtonMenu", Loc::Get("Menu"), "icon_menu", size, {-432, 75});
    bar->m_buttonSetting = HudBuilder::IconButton(c, "ButtonSetting", Loc::Get("Settings"), "icon_settings", size, {-216, 75});
    // The settings badge: a small red dot at the button's corner.
    engine::RectTransform* tag = HudBuilder::Rect(bar->m_buttonSetting->gameObject(), "NewTag", {1, 1}, {1, 1}, {0.5f, 0.5f}, {34, 34}, {-14, -14});
    auto* tagImage = tag->gameObject()->AddComponent<engine::Image>();
    tagImage->set_color({0.90f, 0.20f, 0.18f, 1});
    // The badge overlaps the button's corner and must let taps through to it.
    tagImage->raycastTarget = false;
    bar->m_goNewTag = tag->gameObject();
    tag->gameObject()->SetActive(false);

    engine::RectTransform* magic = HudBuilder::Rect(c, "Magic", {0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, size, {0, 75});
    bar->m_goMagic = magic->gameObject();
    bar->m_buttonMagic = HudBuilder::IconButton(magic->gameObject(), "ButtonMagic", Loc::Get("Magic"), "icon_wand", size, {0, 60});
    // The button sits in a holder of its own, and it is the holder that is shown or hidden. It
    // stays out of sight until Start finds that the player has failed before, or the first wand
    // offer is answered.
    magic->gameObject()->SetActive(false);

    bar->m_buttonHint = HudBuilder::IconButton(c, "ButtonHint", Loc::Get("Hint"), "icon_hint", size, {216, 75});
    auto* animator = bar->m_buttonHint->gameObject()->AddComponent<engine::Animator>();
    animator->set_runtimeAnimatorController(HintIconController());
    bar->m_animatorHint = animator;

    bar->m_buttonUndo = HudBuilder::IconButton(c, "ButtonUndo", Loc::Get("Undo"), "icon_undo", size, {432, 75});
    // The video marker: undo costs a rewarded video.
    engine::RectTransform* ad = HudBuilder::Rect(bar->m_buttonUndo->gameObject(), "AD", {1, 1}, {1, 1}, {0.5f, 0.5f}, {70, 40}, {-30, -16});
    auto* adImage = ad->gameObject()->AddComponent<engine::Image>();
    adImage->set_color({0.95f, 0.62f, 0.10f, 1});
    // As with the settings badge, a tap on the marker has to reach the undo button.
    adImage->raycastTarget = false;
    HudBuilder::Label(ad->gameObject(), "Label", {0, 0}, {1, 1}, 26)->set_text("AD");
    bar->m_AD = ad->gameObject();
    ad->gameObject()->SetActive(false);

    // Above the row: the auto-complete button at the right, the hint steps in the middle, the deal label
    // and the developer pieces at the left.
    bar->m_buttonAutoWin = HudBuilder::LabelButton(c, "ButtonAutoWin", Loc::Get("Auto Complete"), {330, 110}, {340, 215});
    // The bar's own faces wear the chosen background's colours, each keeping its transparency.
    ThemeColor::Place(bar->m_buttonAutoWin->gameObject(), UITheme::ThemeType::PlayBtn);
    // Hidden at first; OnMoveCallback and RefreshAutoWinButton show it according to the round.
    bar->m_buttonAutoWin->gameObject()->SetActive(false);
    engine::RectTransform* step = HudBuilder::Rect(c, "HintStep", {0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {520, 80}, {0, 200});
    auto* stepImage = step->gameObject()->AddComponent<engine::Image>();
    stepImage->set_color({0, 0, 0, 0.45f});
    // The panel is for reading only and lets taps through to what lies under it.
    stepImage->raycastTarget = false;
    ThemeColor::Place(step->gameObject(), UITheme::ThemeType::Main);
    bar->m_textHint = HudBuilder::Label(step->gameObject(), "Text", {0, 0}, {1, 1}, 36);
    bar->m_goHintStep = step->gameObject();
    step->gameObject()->SetActive(false);
    engine::RectTransform* id = HudBuilder::Rect(c, "GameID", {0, 0}, {0, 0}, {0, 0.5f}, {300, 40}, {20, 160});
    bar->m_gameID = HudBuilder::Label(id->gameObject(), "Text", {0, 0}, {1, 1}, 24);
    bar->m_gameID->set_alignment(engine::TextAnchor::MiddleLeft);
    engine::RectTransform* ab = HudBuilder::Rect(c, "TestAB", {0, 0}, {0, 0}, {0, 0.5f}, {60, 40}, {20, 200});
    bar->m_testAB = HudBuilder::Label(ab->gameObject(), "Text", {0, 0}, {1, 1}, 28);
    bar->m_buttonTestWin = HudBuilder::LabelButton(c, "ButtonTestWin", "Win", {160, 90}, {-430, 230});
    // Start shows it again if its developer switch is on.
    bar->m_buttonTestWin->gameObject()->SetActive(false);
    // The theme entry above the row at the left: won theme items fly to it over the game page.
    if (ButtonTheme* theme = ButtonTheme::Build(c->transform(), {-432, 300}, BagDialog::eBagType::GAME))
        theme->transform()->set_localScale({0.62f, 0.62f, 1});
    return bar;
}

// Subscriptions come first and the initial state after them. The flags note which subscriptions
// were made, so that OnDestroy undoes just those.
void GameControlBar::Start() {
    if (SpiderTableCanvas* table = Table()) {
        table->moveCallback.Add(this, &GameControlBar::OnMoveCallback);
        table->hintStepCallback.Add(this, &GameControlBar::OnHintStepCallback);
        table->hintStopCallback.Add(this, &GameControlBar::OnHintStopCallback);
        table->invalidOperationCallback.Add(this, &GameControlBar::OnInvalidOperationCallback);
        m_tableSubscribed = true;
    }
    auto& bus = Tessel::EventSystem::S();
    bus.Register(DatasChangedMessage::RefreshSettings, this, &GameControlBar::OnRefreshSettings);
    bus.Register(UICommonMessage::GameToolBarShow, this, &GameControlBar::OnShow);
    bus.Register(UICommonMessage::GameToolBarHide, this, &GameControlBar::OnHide);
    bus.Register(GameMessage::StartNewGame, this, &GameControlBar::OnStartNewGame);
    m_subscribed = true;

    if (auto* b = m_buttonPlay.get()) b->onClick.Add(this, &GameControlBar::OnMenuClick);
    if (auto* b = m_buttonHint.get()) b->onClick.Add(this, &GameControlBar::OnHintClick);
    if (auto* b = m_buttonMagic.get()) b->onClick.Add(this, &GameControlBar::OnMagicClick);
    if (auto* b = m_buttonUndo.get()) b->onClick.Add(this, &GameControlBar::OnUndoClick);
    if (auto* b = m_buttonAutoWin.get()) b->onClick.Add(this, &GameControlBar::OnAutoWinClick);
    if (auto* b = m_buttonTestWin.get()) {
        b->onClick.Add(this, &GameControlBar::OnTestWinClick);
        b->gameObject()->SetActive(PnJni::IsTestOn("TestWin"));
    }
    if (auto* b = m_buttonSetting.get()) b->onClick.Add(this, &GameControlBar::OnSettingClick);

    // The bar may appear on a round already in progress, so the current state is processed as if a
    // move had just been reported. This also starts the hint timers when the round is being
    // played.
    OnMoveCallback();
    if (engine::Text* t = m_gameID.get())
        if (GameMgr* mgr = GameMgr::S()) t->set_text(mgr->GameID());
    if (engine::GameObject* go = m_goMagic.get()) go->SetActive(DataMgr::S().player().failedTimes());
    RefreshNewTag();
    // Puts the hint panel and the auto-complete button's scale into their resting state and lifts
    // the control block.
    OnHintStopCallback();
    if (engine::Text* t = m_testAB.get()) {
        if (PnJni::IsTestOn("testAB")) {
            t->set_text(DataMgr::S().q5Config().ABVersionIsOn() ? "B" : "A");
        } else {
            t->set_text("");
            t->gameObject()->SetActive(false);
        }
    }
    RefreshVideoGate();
}

// Takes back what Start and the timers set up, so that neither the table, the bus nor a timer
// calls into a destroyed bar.
void GameControlBar::OnDestroy() {
    CancelHint();
    CancelInvoke();
    // The table may go before the bar does; then there is nothing to unsubscribe from, and the
    // flag is reset all the same.
    if (m_tableSubscribed && GameMgr::S()) {
        if (SpiderTableCanvas* table = Table()) {
            table->moveCallback.Remove(this, &GameControlBar::OnMoveCallback);
            table->hintStepCallback.Remove(this, &GameControlBar::OnHintStepCallback);
            table->hintStopCallback.Remove(this, &GameControlBar::OnHintStopCallback);
            table->invalidOperationCallback.Remove(this, &GameControlBar::OnInvalidOperationCallback);
        }
    }
    m_tableSubscribed = false;
    if (m_subscribed) {
        auto& bus = Tessel::EventSystem::S();
        bus.UnRegister(DatasChangedMessage::RefreshSettings, this, &GameControlBar::OnRefreshSettings);
        bus.UnRegister(UICommonMessage::GameToolBarShow, this, &GameControlBar::OnShow);
        bus.UnRegister(UICommonMessage::GameToolBarHide, this, &GameControlBar::OnHide);
        bus.UnRegister(GameMessage::StartNewGame, this, &GameControlBar::OnStartNewGame);
        m_subscribed = false;
    }
    // A video still playing must not pay into a bar that is gone.
    ADMgr::S().RemoveRewardVideoListener(kUndoAdId);
}

void GameControlBar::RefreshVideoGate() {
    const int openLevel = ADMgr::S().adConfig().GetAdOpenLevelConfig(kUndoAdId);
    // Compares the number the next win would have with the configured level: for level 5 a player
    // with 3 wins still undoes without a video, one with 4 wins does not. The saturating add keeps
    // the largest count from wrapping round to a negative number.
    m_showAD = Tessel::SaturatingAdd(DataMgr::S().player().totalWinCount(), 1) >= openLevel;
    if (engine::GameObject* go = m_AD.get()) go->SetActive(m_showAD);
}

void GameControlBar::RefreshNewTag() {
    // The badge needs both the stored flag and at least one win, so a new player does not see it.
    if (engine::GameObject* go = m_goNewTag.get()) go->SetActive(DataMgr::S().settings().settingNewTag() && HasWon());
}

void GameControlBar::RefreshAutoWinButton() {
    Round* round = PlayingRound();
    // Does not look at m_autoWinStatus as OnMoveCallback does, because it is called once the offer
    // has been answered.
    SetShown(m_buttonAutoWin, round && round->status() == Round::Status::Autocompletable);
}

// ---- the round

void GameControlBar::OnMoveCallback() {
    using Status = Round::Status;
    Round* round = PlayingRound();
    // Without a round there is nothing to complete, so the button and the offer are both
    // withdrawn.
    if (!round) {
        SetShown(m_buttonAutoWin, false);
        AutoCompleteNotification::Hide(true);
        return;
    }
    const Status status = round->status();
    // m_autoWinStatus is 0 before the offer, 1 once it has been shown and 2 after the answer. The
    // button therefore appears only after the notification has been answered and does not compete
    // with it.
    SetShown(m_buttonAutoWin, status == Status::Autocompletable && m_autoWinStatus == 2);
    // A round that is no longer stuck, after an undo for example, takes its notice down. A stuck
    // one gets the notice if a wand has been offered before, and otherwise the first wand offer
    // after a short delay.
    if (status != Status::Failed) {
        GameOverNotification::Hide(true);
    } else if (DataMgr::S().adInfo().magicWandCount != 0) {
        ShowGameOverNotification();
    } else if (!m_magicOfferPending) {
        // One offer at a time: a later stuck report while it waits or is open adds none.
        m_magicOfferPending = true;
        Invoke("ShowMagicWandDialog", kFailedWandDelay);
    }
    // The table reports its own idle hint as a change too; that is no move of the player's and
    // must not push the hint timers back, or the 12 s rhythm would never come.
    if (!m_givingAutoHint) {
        // Each move restarts the idle time from zero. In any state other than Playing the timers
        // stop.
        if (status == Status::Playing) ResetIconHint();
        else CancelHint();
    }
    if (status == Status::Autocompletable) {
        if (m_autoWinStatus == 0) {
            m_autoWinStatus = 1;
            // The status is set to 1 before the notification opens, so further change reports
            // during the offer do not open a second one.
            AutoCompleteNotification::Show([ref = engine::Ref<GameControlBar>(this)](bool accepted) {
                if (GameControlBar* bar = ref.get()) bar->OnAutoCompleteAnswer(accepted);
            });
        }
    } else if (m_autoWinStatus == 1) {
        AutoCompleteNotification::Hide(true);
    }
}

void GameControlBar::OnAutoCompleteAnswer(bool accepted) {
    m_autoWinStatus = 2;
    Round* round = PlayingRound();
    // The round may have changed while the question was open, so its status is checked again
    // before the cards are moved.
    if (accepted && round && round->status() == Round::Status::Autocompletable) {
        HapticMgr::S().Active(false);
        if (SpiderTableCanvas* table = Table()) table->AutoComplete();
    }
    // Reads the status afresh: after a refusal the button takes the place of the offer, so the
    // player can still change their mind.
    RefreshAutoWinButton();
}

void GameControlBar::UseMagic() {
    SpiderTableCanvas* table = Table();
    // If there is no table or it refuses the wand, the player's useCoinMagic is set back to 0;
    // when the wand runs, it is left as it is.
    if (!table || !table->Magic()) DataMgr::S().player().useCoinMagic = 0;
}

void GameControlBar::ShowMagicWandDialog() {
    // Counted when offered, not when accepted. A refusal uses up the first offer too, and a later
    // failed round goes straight to the notice.
    DataMgr::S().adInfo().magicWandCount += 1;
    const engine::Ref<GameControlBar> self(this);
    MagicWandDialog::Show(
        true,
        [self](bool use) {
            // The mark is cleared on either answer.
            if (GameControlBar* bar = self.get()) bar->m_magicOfferPending = false;
            // Using the wand does not need the bar, so it goes ahead even if the bar is gone; a
            // refusal leads on to the game-over notice, which does.
            if (use) UseMagic();
            else if (GameControlBar* bar = self.get()) bar->ShowGameOverNotification();
            Player& player = DataMgr::S().player();
            // The first answer, whichever it is, unlocks the Magic button. The flag is kept with
            // the player, where Start reads it for the next bar.
            if (!player.failedTimes()) {
                if (GameControlBar* bar = self.get())
                    if (engine::GameObject* go = bar->m_goMagic.get()) go->SetActive(true);
                player.set_failedTimes(true);
            }
        },
        false);
}

void GameControlBar::ShowGameOverNotification() {
    const engine::Ref<GameControlBar> self(this);
    // The choices can lead round in a circle: picking the wand opens its dialog, and refusing
    // there brings this notice back until the player replays, uses a wand or closes it.
    GameOverNotification::Show([self](GameOverNotification::SpiderType type) {
        switch (type) {
            case GameOverNotification::SpiderType::Replay: RestartDeal(); break;
            case GameOverNotification::SpiderType::Magic:
                MagicWandDialog::Show(
                    false,
                    [self](bool use) {
                        if (use) UseMagic();
                        else if (GameControlBar* bar = self.get()) bar->ShowGameOverNotification();
                    },
                    true);
                break;
            case GameOverNotification::SpiderType::Close: break;
        }
    });
}

void GameControlBar::RestartDeal() {
    GameMgr* mgr = GameMgr::S();
    if (!mgr) return;
    TaskDailyChallenge* challenge = TaskDailyChallenge::S();
    // A daily challenge must restart as the same kind of game, so its task is asked first; without
    // that task the round counts as a random one.
    if (challenge && challenge->playingChallenge()) mgr->RestartChallengeGame();
    else mgr->RestartRandomGame();
    // The page is replaced after the restart, so the one that opens finds the restarted round.
    UIMgr::S().ReplaceUIPage(UIPageName::GamePage, true, nullptr);
}

// ---- hints

void GameControlBar::OnHintCallback(bool isAuto) {
    // The idle timers run on behind a dialog; the table under it is not the player's to be shown.
    if (isAuto && UIMgr::S().GetOpenedUIDialogCount() > 0) return;
    // The spy is told after the dialog check, so a hint held back by an open dialog is not
    // reported to it.
    if (s_hintSpyForTests) s_hintSpyForTests(isAuto);
    Round* round = PlayingRound();
    if (round && round->status() != Round::Status::Failed) {
        if (SpiderTableCanvas* table = Table()) {
            if (isAuto) {
                // The flag covers just this call: the table reports its change from inside
                // AutoHint, and OnMoveCallback then leaves the timers alone. A hint the player
                // asks for is not marked and may restart them.
                m_givingAutoHint = true;
                table->AutoHint();
                m_givingAutoHint = false;
            } else {
                table->Hint();
            }
        }
        return;
    }
    // With no round, or a stuck one, there is nothing to hint at, so the timers stop. Only a tap
    // brings up the notice; an idle timer must not open it unasked.
    CancelHint();
    if (!isAuto) ShowGameOverNotification();
}

void GameControlBar::ResetIconHint() {
    // Old timers go first, so this can be called at any time without doubling them. That includes
    // the case where the setting was just switched off: the method then returns with none running.
    CancelHint();
    if (!DataMgr::S().settings().autoHint()) return;
    Tessel::Timer* timer = Tessel::Timer::S();
    if (!timer) return;
    const engine::Ref<GameControlBar> self(this);
    // This timer only makes the icon pulse, over and over; the one below shows a hint on the
    // table. Both start from the same moment.
    if (m_timerId == -1)
        m_timerId = timer->Post2Scale(
            [self](int) {
                if (GameControlBar* bar = self.get())
                    if (engine::Animator* a = bar->m_animatorHint.get()) a->Play("HintIcon", -1, 0);
            },
            kIconHintSeconds, -1);
    if (m_timerId1 == -1) {
        // Idle hints use two timers: this one fires once after the first wait and then starts the
        // repeating one, which has its own interval.
        m_timerId1 = timer->Post2Scale(
            [self](int) {
                GameControlBar* bar = self.get();
                if (!bar) return;
                // The hint may cancel or restart the timers from inside this callback. If this
                // timer had id 7 and m_timerId1 is now 9 or -1, the chain belongs to someone else
                // or has ended, and no repeating timer may be added.
                const int fired = bar->m_timerId1;
                bar->OnHintCallback(true);
                // Timers restarted meanwhile (the round changed) have a first-hint timer of their own.
                if (bar->m_timerId1 != fired || bar->m_timerId2 != -1) return;
                // This timer has done its work, so its id is forgotten before the repeating timer
                // takes over; CancelHint must not cancel a finished one.
                bar->m_timerId1 = -1;
                if (Tessel::Timer* t = Tessel::Timer::S())
                    bar->m_timerId2 = t->Post2Scale(
                        [self](int) {
                            if (GameControlBar* b = self.get()) b->OnHintCallback(true);
                        },
                        kAutoHintSeconds, -1);
            },
            kFirstAutoHintSeconds, 1);
    }
}

void GameControlBar::CancelHint() {
    // The timer service is not asked for while the application quits, as it may already be gone.
    // The ids are reset below in either case.
    Tessel::Timer* timer = Tessel::MonoSingleton::isApplicationQuit() ? nullptr : Tessel::Timer::S();
    for (int* id : {&m_timerId, &m_timerId1, &m_timerId2}) {
        // An id of -1 means no timer, which makes a second call harmless.
        if (*id == -1) continue;
        if (timer) timer->Cancel(*id);
        *id = -1;
    }
    if (engine::Animator* a = m_animatorHint.get())
        if (a->isActiveAndEnabled()) a->Play("HintDefault", -1, 0);
}

void GameControlBar::OnInvalidOperationCallback() {
    Round* round = PlayingRound();
    // A rejected move still shows that the player is active, so it puts the idle hints off just as
    // a real move does.
    if (round && round->status() == Round::Status::Playing) ResetIconHint();
    else CancelHint();
}

void GameControlBar::OnHintStepCallback(int currentStep, int totalSteps, UserSolutionType type) {
    if (!PlayingRound()) return;
    ShowHintStepPanel(true);
    engine::Text* text = m_textHint.get();
    if (!text) return;
    switch (type) {
        case UserSolutionType::MoveCards:
            // Steps count from 0 in the table and from 1 on screen: step 0 of 3 reads "1/3".
            text->set_text(Loc::Get("Move") + " : " + std::to_string(currentStep + 1) + "/" + std::to_string(totalSteps));
            break;
        case UserSolutionType::Draw: text->set_text(Loc::Get("Draw")); break;
        case UserSolutionType::EmptyPile: text->set_text(Loc::Get("Move a card to an empty stack")); break;
        default: break;
    }
}

void GameControlBar::ShowHintStepPanel(bool show) {
    if (engine::GameObject* go = m_goHintStep.get()) go->SetActive(show);
    // The panel and the auto-complete button overlap, so one gives way to the other. The button is
    // scaled to 0 instead of being deactivated, because its active state belongs to
    // OnMoveCallback, which may change it while the panel is up.
    const float scale = show ? 0 : kAutoWinScale;
    if (engine::Button* b = m_buttonAutoWin.get()) b->transform()->set_localScale({scale, scale, 1});
}

void GameControlBar::OnHintStopCallback() {
    // Also called from Start, so it has to work when no hint was running.
    ShowHintStepPanel(false);
    ControlBlock::Hide();
}

// ---- buttons

void GameControlBar::OnMenuClick() {
    // Neither answer refers to the bar: a new game goes out as a message, which this bar also
    // hears and uses to renew the video gate, and a replay uses the static RestartDeal.
    HomeDialog::Show([] { Tessel::EventSystem::S().Send(GameMessage::StartNewGame, Tessel::Args{-1}); },
                     [] { RestartDeal(); });
}

void GameControlBar::OnHintClick() {
    SFXMgr::S().Game(GameSound::Hint);
    // Restarts the idle wait before the hint is given, so an automatic hint does not follow close
    // behind. If the round turns out to be stuck, OnHintCallback stops the timers again.
    ResetIconHint();
    OnHintCallback(false);
}

void GameControlBar::OnMagicClick() {
    SpiderTableCanvas* table = Table();
    // One wand at a time: the one in flight is the one paid for.
    if (table && table->isMagicRunning()) return;
    // Refusing here simply returns to the game, unlike in the offers after a failure, since the
    // player opened this dialog by choice.
    MagicWandDialog::Show(
        false,
        [](bool use) {
            if (use) UseMagic();
        },
        true);
}

// Undo is immediate while the gate is off. Otherwise it waits for a rewarded video and happens in
// the listener below.
void GameControlBar::OnUndoClick() {
    if (!m_showAD) {
        SFXMgr::S().Game(GameSound::Hint);
        if (SpiderTableCanvas* table = Table()) table->Undo();
        return;
    }
    SFXMgr::S().Basic(BasicSound::Tap);
    ADMgr& ads = ADMgr::S();
    // If no video can be shown, the tap ends here without an undo and the gate stays on.
    if (!ads.ShowVideoAD(kUndoAdId, true)) return;
    const engine::Ref<GameControlBar> self(this);
    ads.AddRewardVideoListener(kUndoAdId, this, [self](bool result, ADMgr::AdType) {
        GameControlBar* bar = self.get();
        // A video that brings no reward changes nothing, so the marker stays and the next tap asks
        // again.
        if (!bar || !result) return;
        // One watched video opens undo for the rest of the deal: the gate stays off until
        // RefreshVideoGate runs again at the next new game.
        bar->m_showAD = false;
        SFXMgr::S().Game(GameSound::Hint);
        if (SpiderTableCanvas* table = Table()) table->Undo();
        if (engine::GameObject* go = bar->m_AD.get()) go->SetActive(false);
    });
}

void GameControlBar::OnAutoWinClick() {
    HapticMgr::S().Active(false);
    if (SpiderTableCanvas* table = Table()) table->AutoComplete();
}

void GameControlBar::OnTestWinClick() {
    HapticMgr::S().Active(false);
    if (SpiderTableCanvas* table = Table()) table->TestWinDirectly();
}

void GameControlBar::OnSettingClick() {
    // The stored flag is cleared only after a first win. A player who opens the settings earlier
    // keeps it, and so still gets the badge once they have won.
    if (HasWon()) DataMgr::S().settings().set_settingNewTag(false);
    if (engine::GameObject* go = m_goNewTag.get()) go->SetActive(false);
    SettingDialog::Show(SettingDialog::SettingType::HOME);
}

// ---- messages

void GameControlBar::OnRefreshSettings(int, const Tessel::Args& param) {
    // The badge is refreshed for any settings message, even one without arguments; the hint timers
    // need to know which setting changed.
    RefreshNewTag();
    if (param.empty()) return;
    // The pointer form of any_cast gives null for an argument of another type instead of throwing,
    // so such a message is ignored.
    const int* type = std::any_cast<int>(&param[0]);
    // ResetIconHint reads the setting itself, so this one call serves both switching on and
    // switching off.
    if (type && *type == static_cast<int>(CardGame::Setting::Type::Hint)) ResetIconHint();
}

// The win count or the configured level may have changed since the last game, and a video watched
// in that game no longer counts.
void GameControlBar::OnStartNewGame(int, const Tessel::Args&) { RefreshVideoGate(); }

// The bar waits out of sight until the page brings it up (after the opening deal, or when the last
// dialog goes), and comes up from wherever it is: a bar already up never drops out to slide in again.
void GameControlBar::OnEnable() {
    if (engine::RectTransform* rt = m_rtContainer.get()) {
        // A slide still running would overwrite the position set next, so it is stopped first.
        engine::Tweens::KillTarget(rt);
        rt->set_anchoredPosition({0, kHiddenY});
    }
}
// Enabling the bar again does not restart the timers; the next move or a tap on Hint does.
void GameControlBar::OnDisable() { CancelHint(); }
void GameControlBar::OnShow(int, const Tessel::Args&) { ShowIn(); }

void GameControlBar::ShowIn() {
    engine::RectTransform* rt = m_rtContainer.get();
    if (!rt) return;
    // Stopped before the position check, because a hide that has just begun may still stand at 0;
    // returning without this would let the bar slide away.
    engine::Tweens::KillTarget(rt);
    if (rt->anchoredPosition().y == 0) return;
    engine::Tweens::AnchorPosY(rt, 0, kSlideSeconds)->SetTarget(rt);
}

void GameControlBar::OnHide(int, const Tessel::Args&) {
    engine::RectTransform* rt = m_rtContainer.get();
    if (!rt) return;
    // Stops a slide upward first, so that two tweens do not pull the container in opposite
    // directions; the new one starts from wherever it stands.
    engine::Tweens::KillTarget(rt);
    engine::Tweens::AnchorPosY(rt, kHiddenY, kSlideSeconds)->SetTarget(rt);
}
