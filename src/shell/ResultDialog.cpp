/*
 * Shows the result of a won round and leads the player out of it. Start fills in the figures,
 * settles which parts are visible and plays the appear animation, after which SetButtonsReady
 * enables the buttons. The video offer is kept in m_videoButtonType and pays out through
 * OnMultipleReward. Done and Home are the two exits: they share m_leaving, may pass through the
 * reward chest, reset the undisplayed coins and give the caller true or false. Tweens and delays
 * are targeted at the dialog, so OnDestroy can stop them together.
 */
#include "shell/ResultDialog.h"

#include <cmath>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Sequence.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/adapt/AdaptMgr.h"
#include "foundation/core/Format.h"
#include "foundation/core/Saturating.h"
#include "foundation/core/UIPageMessage.h"
#include "foundation/data/DataMgr.h"
#include "foundation/data/Player.h"
#include "foundation/data/Record.h"
#include "foundation/services/GameDefines.h"
#include "foundation/services/Loc.h"
#include "foundation/services/SFXMgr.h"
#include "foundation/ui/PopupTemplate.h"
#include "foundation/ui/ScaleAction.h"
#include "foundation/ui/UIMgr.h"
#include "platform/PnJni.h"
#include "platform/ad/ADMgr.h"
#include "platform/ad/AdInfo.h"
#include "platform/config/Q5Config.h"
#include "platform/crosspromotion/KrCB.h"
#include "platform/crosspromotion/MoreGameCell.h"
#include "platform/facebook/UIFBMessengerInviteDialog.h"
#include "rewards/iap/IAPMgr.h"
#include "shell/BrainProgress.h"
#include "shell/ButtonRemoveAds.h"
#include "shell/ResultRewardDialog.h"
#include "shell/ResultWin2Adapt.h"
#include "shell/StatisticsDialog.h"
#include "tasks/TaskGuide.h"

namespace {

// Falls back to 0 when there is no GameDefines object; the reward line then reads +0.
int WinCoins() {
    const GameDefines* d = GameDefines::S();
    return d ? d->kWinCoins : 0;
}

void SetActive(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

// Finds the pulse on the button's first child, where BuildTemplate puts it. Gives null if the
// button, the child or the component is missing.
ScaleAction* Pulse(engine::Button* free) {
    if (!free || free->transform()->childCount() == 0) return nullptr;
    return free->transform()->GetChild(0)->gameObject()->GetComponent<ScaleAction>();
}

}  // namespace

ResultDialog::ResultDialog() = default;

void ResultDialog::Show(std::function<void(bool)> closeCallback) {
    SFXMgr::S().Basic(BasicSound::OpenDialog);
    engine::GameObject* go = UIMgr::S().OpenUIDialog(UIDialogName::ResultDialog);
    ResultDialog* dialog = go ? go->GetComponent<ResultDialog>() : nullptr;
    if (!dialog) {
        // With no dialog there is nothing to present the coins, so they are settled at once and
        // the caller still gets its answer.
        DataMgr::S().player().set_undisplayedCoins(0);
        if (closeCallback) closeCallback(false);
        return;
    }
    dialog->m_closeCallback = std::move(closeCallback);
}

// Runs the action after a pause, but only if the dialog still exists. Because of that test, and
// because the sequence is targeted at the dialog and killed in OnDestroy, actions may capture a
// plain this.
void ResultDialog::Delay(float seconds, std::function<void()> action, bool realTime) {
    const engine::Ref<ResultDialog> self(this);
    engine::SequencePtr seq = engine::Tweens::NewSequence();
    seq->AppendInterval(seconds)->AppendCallback([self, action = std::move(action)] {
        if (self.get()) action();
    });
    seq->SetTarget(this)->SetUpdate(realTime);
}

void ResultDialog::Start() {
    auto& bus = Tessel::EventSystem::S();
    bus.Register(UIPageMessage::UIDialogDidShow, this, &ResultDialog::OnDialogDidShow);
    bus.Register(UIPageMessage::UIDialogDidHide, this, &ResultDialog::OnDialogDidHide);
    // Tells OnDestroy that there is something to unregister, as a dialog destroyed before Start
    // has registered nothing.
    m_registered = true;
    if (AdaptMgr* adapt = AdaptMgr::S())
        m_orientationListening = adapt->onOrientationChanged.Add(this, &ResultDialog::OnOrientationChanged);

    AdInfo& adInfo = DataMgr::S().adInfo();
    // RewardChestIsDue compares this count with the configured interval. Saturating keeps it at
    // its maximum where a plain addition would overflow.
    adInfo.set_countTimesOfResultBox(Tessel::SaturatingAdd(adInfo.countTimesOfResultBox(), 1));
    ADMgr::S().ShowInterstitialAD(kInterstitialId, 0.3f, false);

    ShowRecord();

    Player& player = DataMgr::S().player();
    bool brainShown = false;
    // The brain group stays hidden at the very first win. Later, Prepare may switch its own object
    // off, so activeSelf is read after it and the surrounding group follows that answer.
    if (player.totalWinCount() == 1) {
        SetActive(m_goBrainGroup.get(), false);
    } else if (BrainProgress* brain = m_brainProgress.get()) {
        brain->Prepare();
        brainShown = brain->gameObject()->activeSelf();
        SetActive(m_goBrainGroup.get(), brainShown);
    } else {
        SetActive(m_goBrainGroup.get(), false);
    }
    SetActive(m_goDefeatGroup.get(), false);

    ShowMoreGames();

    if (engine::Text* done = m_textDone.get()) done->set_text(Loc::Get("Done"));
    if (engine::Button* b = m_buttonDone.get()) b->onClick.Add(this, &ResultDialog::OnClickDone);
    if (engine::Button* b = m_buttonFree.get()) b->onClick.Add(this, &ResultDialog::OnClickFree);
    if (engine::Button* b = m_shareButton.get()) b->onClick.Add(this, &ResultDialog::OnClickShare);
    if (engine::Button* b = m_homeButton.get()) b->onClick.Add(this, &ResultDialog::OnClickHome);
    if (engine::Button* b = m_recordButton.get()) b->onClick.Add(this, &ResultDialog::OnClickRecord);
    Q5Config& config = DataMgr::S().q5Config();
    if (ButtonRemoveAds* removeAds = m_buttonRemoveAds.get())
        removeAds->gameObject()->SetActive(IAPMgr::S().isIapSupported() && !PnJni::IsIAPNoAD() &&
                                           player.totalWinCount() > 2 && config.GetRemoveAdsButtonIsActive());
    const GameDefines* defines = GameDefines::S();
    const int shareLevel = defines ? defines->kShareLevelInResult : 0;
    // Share gives way to the brain progress: when that is shown, the button is hidden even if the
    // settings and the win count allow it.
    if (engine::Button* share = m_shareButton.get())
        share->gameObject()->SetActive(config.GetShareIsOpen() && player.totalWinCount() >= shareLevel && !brainShown);

    // Must come before PlayAppear, as must the other visibility choices above: PlayAppear animates
    // and counts only the parts that are active when it runs.
    ChooseVideoButton();
    PlayAppear();
    Delay(0.5f, [] { SFXMgr::S().Effect(EffectSound::GameResult); });
    const engine::Ref<engine::HorizontalLayoutGroup> layout = m_layoutScore;
    // The template keeps the score row's layout switched off. It is enabled a moment after the
    // start, through a Ref of its own, with the realTime flag set.
    Delay(0.01f, [layout] {
        if (engine::HorizontalLayoutGroup* l = layout.get()) l->set_enabled(true);
    }, true);
}

void ResultDialog::ShowRecord() {
    Record& record = DataMgr::S().record();
    const Record::RoundRecord& round = record.GetRoundRecord(record.lastRound());
    if (engine::Text* t = m_textScore.get()) t->set_text(std::to_string(round.score));
    if (engine::Text* t = m_textMoves.get()) t->set_text(std::to_string(round.moves));
    // The time is split into minutes and seconds, each padded to two digits: 125 gives "02:05".
    // There is no hour part, so 3725 gives "62:05".
    if (engine::Text* t = m_textTime.get())
        t->set_text(Tessel::Format("{0:D2}", round.time / 60) + ":" + Tessel::Format("{0:D2}", round.time % 60));
    SetActive(m_goScoreNew.get(), round.scoreNew);
    SetActive(m_goMovesNew.get(), round.movesNew);
    SetActive(m_goTimeNew.get(), round.timeNew);
    if (engine::Text* t = m_textReward.get()) t->set_text("+" + std::to_string(WinCoins()));
}

void ResultDialog::ShowMoreGames() {
    Q5Config& config = DataMgr::S().q5Config();
    const int limit = config.GetMoreGameEntranceLevelLimit();
    // A negative limit turns the entrance off. Otherwise the day's wins must exceed the limit: 0
    // asks for one win, 2 asks for three. HasMoreGames is called only when both earlier tests
    // pass.
    const bool allowed = limit >= 0 && DataMgr::S().player().dailyWinCount() >= limit + 1 && KrCB::HasMoreGames(true);
    const std::vector<KrCBItemMoreGame> games = allowed ? KrCB::GetMoreGames() : std::vector<KrCBItemMoreGame>{};
    UITemplate cellTemplate = games.empty() ? UITemplate{} : UIMgr::S().GetUIComponentPrefab(UIComponentName::MoreGameCell);
    // An empty list also ends here, since no template is fetched for it. Both strips are hidden,
    // so neither stands empty.
    if (!cellTemplate) {
        SetActive(m_goMoreGameGroup.get(), false);
        SetActive(m_goMoreGameGroupL.get(), false);
        return;
    }
    for (const KrCBItemMoreGame& game : games) {
        engine::GameObject* cell = cellTemplate();
        // A cell that can't be made is left out, so PlaceCells counts the stored cells and not the
        // games.
        if (!cell) continue;
        cell->transform()->set_localScale({kCellScale, kCellScale, 1});
        if (MoreGameCell* c = cell->GetComponent<MoreGameCell>()) c->InitData(game, false);
        m_moreGameCells.emplace_back(cell);
    }
    AdaptMgr* adapt = AdaptMgr::S();
    // Portrait is assumed when there is no AdaptMgr. The cells are switched on only after they
    // have been placed.
    PlaceCells(!adapt || adapt->isPortrait());
    for (auto& ref : m_moreGameCells)
        if (engine::GameObject* cell = ref.get()) cell->SetActive(true);
}

// Moves the one set of cells into the strip for the given orientation and hides the other strip.
// It serves both the first placement and later turns of the screen, so it must stay repeatable.
void ResultDialog::PlaceCells(bool isPortrait) {
    if (m_moreGameCells.empty()) return;
    SetActive(m_goMoreGameGroup.get(), isPortrait);
    SetActive(m_goMoreGameGroupL.get(), !isPortrait);
    engine::ScrollRect* scroll = (isPortrait ? m_scrollMoreGames : m_scrollMoreGamesL).get();
    engine::RectTransform* content = scroll ? scroll->content.get() : nullptr;
    // Cells without a strip to go to keep the parent they have; OnDestroy takes care of those with
    // none.
    if (!content) return;
    for (auto& ref : m_moreGameCells)
        if (engine::GameObject* cell = ref.get()) cell->transform()->SetParent(content, false);
    const int n = static_cast<int>(m_moreGameCells.size());
    // Up to four cells keep the content at the size it has from the template; more make it grow
    // along the scrolling axis. Taking a cell width of 200, a scale of 0.9 and the strip's spacing
    // of 24, five cells need 5 * 200 * 0.9 + 24 * 4 = 996 units.
    if (n <= 4) return;
    // The cell's own size: a strip's layout resizes the cells it holds to the room they show in.
    const engine::Vector2 cellSize{MoreGameCell::kWidth, MoreGameCell::kHeight};
    engine::Vector2 size = content->sizeDelta();
    if (isPortrait) {
        if (auto* group = content->gameObject()->GetComponent<engine::HorizontalLayoutGroup>())
            size.x = cellSize.x * n * kCellScale + group->spacing * (n - 1);
    } else if (auto* group = content->gameObject()->GetComponent<engine::VerticalLayoutGroup>()) {
        size.y = cellSize.y * n * kCellScale + group->spacing * (n - 1);
    }
    content->set_sizeDelta(size);
}

void ResultDialog::OnOrientationChanged(bool isPortrait) { PlaceCells(isPortrait); }

// Picks one offer in a fixed order: the guide, which needs no video, then the high video, then the
// normal one. The multiple is the total the player ends up with, so OnMultipleReward adds one
// share less than it.
void ResultDialog::ChooseVideoButton() {
    ADMgr& ads = ADMgr::S();
    int multiple = 0;
    TaskGuide* guide = TaskGuide::S();
    if (guide && guide->IsSingleTimeGuideWorking("x5Video", 3)) {
        m_videoButtonType = VideoButtonType::GuideVideo;
        multiple = 5;
    } else if (ads.AskForAVideo(kHighVideoId, false)) {
        m_videoButtonType = VideoButtonType::High;
        multiple = 7;
    } else if (ads.AskForAVideo(kNormalVideoId, false)) {
        m_videoButtonType = VideoButtonType::Normal;
        multiple = 5;
    } else {
        m_videoButtonType = VideoButtonType::None;
    }
    const bool offer = m_videoButtonType != VideoButtonType::None;
    if (engine::Button* free = m_buttonFree.get()) free->gameObject()->SetActive(offer);
    // This is the plate on which Done sits when it is the only button in the row.
    SetActive(m_goSingleDoneMask.get(), !offer);
    if (!offer) return;
    if (engine::Text* t = m_textFreeMultiple.get()) t->set_text("x" + std::to_string(multiple));
    // The guide's offer plays no video, so both icons go and the caption, which the template had
    // moved aside for them, returns to the centre.
    if (m_videoButtonType == VideoButtonType::GuideVideo) {
        SetActive(m_goFreeIcon.get(), false);
        SetActive(m_goADIcon.get(), false);
        if (engine::Text* t = m_textFreeMultiple.get()) t->rectTransform()->set_anchoredPosition({0, 0});
    }
}

// Lets the active parts grow in one after the other, in the order of m_animatedSubUI, and then
// makes the buttons usable.
void ResultDialog::PlayAppear() {
    int k = 0;
    for (auto& ref : m_animatedSubUI) {
        engine::GameObject* go = ref.get();
        if (!go || !go->activeSelf()) continue;
        engine::Transform* t = go->transform();
        // The part's own scale is remembered before it is set to zero, so a part that isn't at
        // scale 1 grows back to its proper size.
        const engine::Vector3 own = t->localScale();
        t->set_localScale({0, 0, 1});
        engine::Tweens::Scale(t, own, 0.3f)->SetEase(engine::Ease::OutQuad)->SetDelay(1.2f + 0.05f * k)->SetTarget(this);
        // Only parts that are shown advance the count, so hidden ones leave no gap in the
        // sequence.
        ++k;
    }
    // The last part starts at 1.2 + 0.05 * (k - 1) and takes 0.3 seconds. With eight parts it ends
    // at 1.85 and the buttons wake at 1.91, so the 0.06 seconds between are there for any k from 1
    // up.
    Delay(1.51f + 0.05f * k, [this] { SetButtonsReady(); });
}

void ResultDialog::SetButtonsReady() {
    // Home is not held back by the animation, so the player may already be leaving when the delay
    // ends; the buttons then stay as they are.
    if (m_leaving) return;
    if (engine::Button* done = m_buttonDone.get()) done->set_interactable(true);
    if (engine::Button* free = m_buttonFree.get()) {
        free->set_interactable(true);
        // Of the three kinds of offer, only the high one pulses.
        if (m_videoButtonType == VideoButtonType::High)
            if (ScaleAction* pulse = Pulse(free)) pulse->set_enabled(true);
    }
    if (BrainProgress* brain = m_brainProgress.get()) brain->Show(0.01f);
}

void ResultDialog::OnClickFree() {
    SFXMgr::S().Basic(BasicSound::Tap);
    // The offer pays once, and not after an exit has been chosen. The tap sound comes earlier and
    // is heard even so.
    if (m_multipleVideoIsWatched || m_leaving) return;
    int id = 0;
    switch (m_videoButtonType) {
        case VideoButtonType::High: id = kHighVideoId; break;
        case VideoButtonType::Normal: id = kNormalVideoId; break;
        // The guide's reward is given straight away, with no video and no listener.
        case VideoButtonType::GuideVideo: OnMultipleReward(); return;
        case VideoButtonType::None: return;
    }
    // If the video can't be shown nothing has changed, so the player can tap again. The listener
    // is added only for a video that was accepted, and it pays only on a result of true.
    if (!ADMgr::S().ShowVideoAD(id, true)) return;
    const engine::Ref<ResultDialog> self(this);
    ADMgr::S().AddRewardVideoListener(id, this, [self](bool result, ADMgr::AdType) {
        if (ResultDialog* d = self.get(); d && result) d->OnMultipleReward();
    });
}

void ResultDialog::OnMultipleReward() {
    if (m_multipleVideoIsWatched) return;
    // Set before anything is paid, so a second call adds nothing. It also makes RewardChestIsDue
    // answer false.
    m_multipleVideoIsWatched = true;
    const bool high = m_videoButtonType == VideoButtonType::High;
    const int win = WinCoins();
    // The part beyond the plain win coins, which are not added here. For a win of 10, a high video
    // adds 60 and the text counts from 10 to 70; the other offers add 40 and the text ends at 50.
    const int extra = win * (high ? 6 : 4);
    Player& player = DataMgr::S().player();
    player.AddCoins(extra);
    // OnClickDone later passes this running amount to the coin display, so the extra coins have to
    // be part of it.
    player.set_undisplayedCoins(Tessel::SaturatingAdd(player.undisplayedCoins(), extra));
    if (engine::Button* free = m_buttonFree.get()) {
        free->set_interactable(false);
        if (ScaleAction* pulse = Pulse(free)) pulse->set_enabled(false);
        // The guide's button shrinks away and is switched off when the tween ends; after a video
        // it disappears at once. The Ref covers the case that the button is gone by then.
        if (m_videoButtonType == VideoButtonType::GuideVideo) {
            const engine::Ref<engine::Button> ref(free);
            engine::Tweens::Scale(free->transform(), 0, 0.3f)->SetEase(engine::Ease::OutBack)->SetTarget(this)->OnComplete([ref] {
                if (engine::Button* b = ref.get()) b->gameObject()->SetActive(false);
            });
        } else {
            free->gameObject()->SetActive(false);
        }
    }
    const engine::Ref<engine::Text> reward = m_textReward;
    // The text is updated through a Ref, and the fraction is cut off so that it shows whole coins
    // while it counts.
    engine::Tweens::Float(static_cast<float>(win), static_cast<float>(win * (high ? 7 : 5)), 0.5f,
                          [reward](float v) {
                              if (engine::Text* t = reward.get())
                                  t->set_text("+" + std::to_string(static_cast<int>(std::trunc(v))));
                          })
        ->SetDelay(0.2f)
        ->SetTarget(this);
}

// Decides whether the chest comes next: the multiplied reward must be untaken, a high video ready,
// the count of result screens at or above the interval and IsIAPNoAD false. This also rewrites
// m_videoButtonType, so it belongs on the way out only, where the button's offer no longer
// matters.
bool ResultDialog::RewardChestIsDue() {
    if (m_multipleVideoIsWatched) return false;
    m_videoButtonType = ADMgr::S().AskForAVideo(kHighVideoId, false) ? VideoButtonType::High : VideoButtonType::None;
    return m_videoButtonType == VideoButtonType::High &&
           DataMgr::S().adInfo().countTimesOfResultBox() >= DataMgr::S().q5Config().GetResultBoxAppearInterval() &&
           !PnJni::IsIAPNoAD();
}

void ResultDialog::OnClickDone() {
    if (m_leaving) return;
    // Taken by whichever of Done and Home comes first; the other one then returns at its first
    // line.
    m_leaving = true;
    if (engine::Button* done = m_buttonDone.get()) done->set_interactable(false);
    const bool chest = RewardChestIsDue();
    SFXMgr::S().Basic(BasicSound::Tap);
    // What follows may outlive this dialog: it holds the caller's callback itself.
    std::function<void(bool)> callback = std::move(m_closeCallback);
    // Left empty on purpose, since the local copy is now the only one and the callback can't be
    // run from here again.
    m_closeCallback = nullptr;
    if (chest) {
        UIMgr::S().CloseUIDialog(UIDialogName::ResultDialog);
        // The chest's callback captures the caller's function by value, because this dialog has
        // already been closed. Here the caller is told before the undisplayed coins are cleared;
        // on the path without a chest they are cleared first.
        ResultRewardDialog::Show([callback] {
            if (callback) callback(true);
            DataMgr::S().player().set_undisplayedCoins(0);
        });
        return;
    }
    SetActive(m_goEffect.get(), false);
    if (engine::Button* done = m_buttonDone.get()) engine::Tweens::Scale(done->transform(), 0, 0.3f)->SetTarget(this);
    if (engine::Button* free = m_buttonFree.get()) engine::Tweens::Scale(free->transform(), 0, 0.3f)->SetTarget(this);
    // Input stays blocked while the coins fly and the panel shrinks; finish lifts the block.
    UIMgr::S().BlockControl(true);
    engine::Vector3 from = engine::Vector3::zero();
    // Child 0 of the reward text is the coin picture, which is where the flight starts. If it is
    // missing, the flight starts from the zero position.
    if (engine::Text* reward = m_textReward.get(); reward && reward->transform()->childCount() > 0)
        from = reward->transform()->GetChild(0)->position();
    const engine::Ref<ResultDialog> self(this);
    // Captures only the callback and not the dialog, so it can also run when the dialog no longer
    // exists.
    auto finish = [callback] {
        UIMgr::S().BlockControl(false);
        UIMgr::S().CloseUIDialog(UIDialogName::ResultDialog);
        DataMgr::S().player().set_undisplayedCoins(0);
        if (callback) callback(true);
    };
    // The steps are chained: the coins are shown first, then the panel shrinks, then finish closes
    // the dialog and tells the caller.
    UIMgr::S().AddCoins(DataMgr::S().player().undisplayedCoins(), from, [self, finish] {
        ResultDialog* d = self.get();
        // With the dialog gone there is nothing to shrink, but the block on input must still be
        // lifted and the caller informed.
        if (!d) return finish();
        // The panel shrinks; the dim over the whole screen fades rather than shrinking with it.
        engine::RectTransform* content = d->m_rtContent.get();
        if (engine::Image* dim = d->m_imageDim.get()) engine::Tweens::Fade(dim, 0, 0.3f)->SetTarget(d);
        // Falls back to the dialog's own transform when there is no content part, so that finish
        // still has a tween to follow.
        engine::Tweens::Scale(content ? static_cast<engine::Transform*>(content) : d->transform(), 0, 0.3f)
            ->SetTarget(d)
            ->OnComplete(finish);
    }, false);
}

// Leaves at once, without the flying coins, and answers the caller with false where Done answers
// true. The chest may still come in between, and the caller then hears only after it.
void ResultDialog::OnClickHome() {
    if (m_leaving) return;
    m_leaving = true;
    // Asked before the close, while the dialog's state is still there to be read and written.
    const bool chest = RewardChestIsDue();
    SFXMgr::S().Basic(BasicSound::CloseDialog);
    // The callback is moved out after this call, which relies on the dialog object still being
    // there when CloseUIDialog returns.
    UIMgr::S().CloseUIDialog(UIDialogName::ResultDialog);
    std::function<void(bool)> callback = std::move(m_closeCallback);
    m_closeCallback = nullptr;
    if (chest) {
        ResultRewardDialog::Show([callback] {
            DataMgr::S().player().set_undisplayedCoins(0);
            if (callback) callback(false);
        });
        return;
    }
    DataMgr::S().player().set_undisplayedCoins(0);
    if (callback) callback(false);
}

void ResultDialog::OnClickShare() {
    engine::Button* share = m_shareButton.get();
    UIFBMessengerInviteDialog::Show(share ? share->gameObject()->GetComponent<engine::RectTransform>() : nullptr, true);
}

void ResultDialog::OnClickRecord() { StatisticsDialog::Show(); }

void ResultDialog::OnDialogDidShow(int, const Tessel::Args&) { SetActive(m_goEffect.get(), false); }

void ResultDialog::OnDialogDidHide(int, const Tessel::Args&) {
    // The rays come back only when a single dialog is left; with another one still on top they
    // stay hidden.
    if (UIMgr::S().GetOpenedUIDialogCount() == 1) SetActive(m_goEffect.get(), true);
}

void ResultDialog::OnDestroy() {
    // Comes first, so that no delayed action or tween of this dialog runs into the clean-up below.
    engine::Tweens::KillTarget(this);
    // Both ids are removed, whichever video was used, since the type may have been changed by
    // RewardChestIsDue.
    ADMgr::S().RemoveRewardVideoListener(kNormalVideoId);
    ADMgr::S().RemoveRewardVideoListener(kHighVideoId);
    if (m_registered) {
        auto& bus = Tessel::EventSystem::S();
        bus.UnRegister(UIPageMessage::UIDialogDidShow, this, &ResultDialog::OnDialogDidShow);
        bus.UnRegister(UIPageMessage::UIDialogDidHide, this, &ResultDialog::OnDialogDidHide);
        m_registered = false;
    }
    if (m_orientationListening)
        if (AdaptMgr* adapt = AdaptMgr::S()) adapt->onOrientationChanged.Remove(this, &ResultDialog::OnOrientationChanged);
    m_orientationListening = false;
    // Cells inside a strip are part of the dialog's tree. A cell that never got a parent is
    // outside it and has to be destroyed here.
    for (auto& ref : m_moreGameCells)
        if (engine::GameObject* cell = ref.get(); cell && !cell->transform()->parent()) engine::Destroy(cell);
}

// ---- template (reference units)

namespace {

// The win banner's four states: it pops in (portrait) or unrolls (landscape) and calls
// OnAppearOver, then breathes.
std::shared_ptr<engine::AnimatorController> BannerController() {
    using engine::ClipProperty;
    // Grows from nothing past its full size, to 1.15 at 0.3 seconds, and settles at 1. The event
    // sits at the clip's very end, when the banner has come to rest.
    auto popIn = std::make_shared<engine::AnimationClip>("WinAppearPortrait");
    popIn->Curve("", ClipProperty::ScaleX, {{0, 0}, {0.3f, 1.15f}, {0.45f, 1}});
    popIn->Curve("", ClipProperty::ScaleY, {{0, 0}, {0.3f, 1.15f}, {0.45f, 1}});
    popIn->Event(0.45f, "OnAppearOver");
    popIn->set_length(0.45f);
    // Opens sideways: the width starts at 0 but the height at 0.6, so it looks unrolled and not
    // blown up.
    auto unroll = std::make_shared<engine::AnimationClip>("WinAppearLandscape");
    unroll->Curve("", ClipProperty::ScaleX, {{0, 0}, {0.35f, 1.08f}, {0.5f, 1}});
    unroll->Curve("", ClipProperty::ScaleY, {{0, 0.6f}, {0.35f, 1}, {0.5f, 1}});
    unroll->Event(0.5f, "OnAppearOver");
    unroll->set_length(0.5f);
    // A loop of two seconds that starts and ends at scale 1, so it repeats without a jump. An
    // amount of 0.04 swells to 1.04 at the one-second mark.
    auto breathe = [](const char* name, float amount) {
        auto clip = std::make_shared<engine::AnimationClip>(name);
        clip->loop = true;
        clip->Curve("", ClipProperty::ScaleX, {{0, 1}, {1, 1 + amount}, {2, 1}});
        clip->Curve("", ClipProperty::ScaleY, {{0, 1}, {1, 1 + amount}, {2, 1}});
        clip->set_length(2);
        return clip;
    };
    auto controller = std::make_shared<engine::AnimatorController>();
    // These four state names are the ones BuildTemplate hands to ResultWin2Adapt, so both places
    // have to change together.
    controller->AddState("WinAppearPortrait", popIn);
    controller->AddState("WinAppearLandscape", unroll);
    controller->AddState("WinWaitingPortrait", breathe("WinWaitingPortrait", 0.04f));
    controller->AddState("WinWaitingLandscape", breathe("WinWaitingLandscape", 0.03f));
    return controller;
}

// Adds a purely decorative image, which lets taps through. The result is returned so that callers
// can tint it.
engine::Image* Picture(engine::RectTransform* rt, const std::string& sprite, bool sliced = false) {
    auto* image = rt->gameObject()->AddComponent<engine::Image>();
    image->set_sprite(engine::Sprite::Load(sprite));
    if (sliced) image->set_type(engine::Image::Type::Sliced);
    image->raycastTarget = false;
    return image;
}

// A caption button with a picture as its face: the white base colour leaves the sprite's own
// colours unchanged. The sprite is given as a bare name, to which the folder and the extension are
// added here.
engine::Button* SpriteButton(const std::string& name, engine::Transform* parent, engine::Vector2 size, engine::Vector2 pos,
                             const char* sprite, const std::string& caption, int fontSize, engine::Text** text = nullptr) {
    engine::Button* b = TemplateCaptionButton(name, parent, size, pos, engine::Color::white(), caption, fontSize, text);
    auto* image = b->gameObject()->GetComponent<engine::Image>();
    image->set_sprite(engine::Sprite::Load(std::string("art/ui/") + sprite + ".png"));
    image->set_type(engine::Image::Type::Sliced);
    return b;
}

// A masked strip whose content lines up the cross-promotion cells along one axis.
engine::ScrollRect* Strip(engine::RectTransform* group, engine::Vector2 size, bool horizontal) {
    engine::RectTransform* view = TemplateRect("Scroll", group, size, {0, 0});
    // The mask takes its area from this image, which is fully transparent and isn't drawn as a
    // graphic either.
    view->gameObject()->AddComponent<engine::Image>()->set_color({1, 1, 1, 0});
    view->gameObject()->AddComponent<engine::Mask>()->showMaskGraphic = false;
    engine::RectTransform* content = TemplateRect("Content", view, size, {0, 0});
    engine::HorizontalOrVerticalLayoutGroup* layout = nullptr;
    if (horizontal) {
        // Pinned to the left edge and stretched over the view's height, with the pivot on the
        // left: a wider content therefore grows to the right. The other branch does the same from
        // the top edge downwards. PlaceCells counts on this when it sets just one side of the
        // size.
        content->SetAnchors({0, 0}, {0, 1});
        content->set_pivot({0, 0.5f});
        content->set_sizeDelta({size.x, 0});
        content->set_anchoredPosition({0, 0});
        layout = content->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    } else {
        content->SetAnchors({0, 1}, {1, 1});
        content->set_pivot({0.5f, 1});
        content->set_sizeDelta({0, size.y});
        content->set_anchoredPosition({0, 0});
        layout = content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    }
    layout->spacing = 24;
    layout->childAlignment = engine::TextAnchor::MiddleCenter;
    // The layout sets the size of the cells itself but doesn't stretch them to fill spare room.
    layout->childControlWidth = layout->childControlHeight = true;
    layout->childForceExpandWidth = layout->childForceExpandHeight = false;
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->content = content;
    scroll->horizontal = horizontal;
    scroll->vertical = !horizontal;
    return scroll;
}

}  // namespace

// Builds the dialog's tree and fills the references that the other methods use. The order in which
// parts join m_animatedSubUI is the order in which they appear: three score columns, reward, brain
// group, Done, the video button and the bottom row, eight in all.
engine::GameObject* ResultDialog::BuildTemplate() {
    using namespace PopupColors;
    engine::RectTransform* root = PopupTemplateRoot("ResultDialog");
    engine::GameObject* go = root->gameObject();
    auto* dialog = go->AddComponent<ResultDialog>();
    auto* dim = TemplateFill("Mask", root)->gameObject()->AddComponent<engine::Image>();
    dim->set_color(kDim);
    dialog->m_imageDim = dim;
    // Everything but the dim: the part that shrinks away when the coins have landed.
    engine::RectTransform* content = TemplateFill("Content", root);
    dialog->m_rtContent = content;

    // Light rays behind the banner.
    engine::RectTransform* effect = TemplateRect("Effect", content, {900, 900}, {0, 380});
    Picture(effect, "art/ui/result_chest_glow.png")->set_color({1, 1, 1, 0.55f});
    dialog->m_goEffect = effect->gameObject();

    engine::RectTransform* panel = TemplateRect("Panel", content, {900, 780}, {0, -40});
    Picture(panel, "art/ui/panel.png", true);

    engine::RectTransform* banner = TemplateRect("WinBanner", content, {820, 220}, {0, 400});
    Picture(banner, "art/ui/win_banner.png");
    TemplateLabel(TemplateRect("Title", banner, {600, 110}, {0, 16}), Loc::Get("You Win!"), 70, engine::Color::white(), true);
    auto* bannerAnimator = banner->gameObject()->AddComponent<engine::Animator>();
    bannerAnimator->set_runtimeAnimatorController(BannerController());
    auto* adapt = banner->gameObject()->AddComponent<ResultWin2Adapt>();
    adapt->m_Animator = bannerAnimator;
    adapt->m_portraitApearAnimName = "WinAppearPortrait";
    adapt->m_lanscapeApearAnimName = "WinAppearLandscape";
    adapt->m_portraiWaittingAnimName = "WinWaitingPortrait";
    adapt->m_lanscapeWaittingAnimName = "WinWaitingLandscape";

    // Score, time and moves; the row's layout spaces them once the dialog has started.
    engine::RectTransform* scoreRow = TemplateRect("ScoreRow", panel, {780, 170}, {0, 230});
    auto* layout = scoreRow->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    layout->childAlignment = engine::TextAnchor::MiddleCenter;
    layout->spacing = 30;
    layout->childForceExpandWidth = false;
    layout->set_enabled(false);
    dialog->m_layoutScore = layout;
    // Describes a column by its caption and by pointers to the two members it fills, so one loop
    // can build all three.
    struct Column {
        const char* name;
        const char* label;
        engine::Ref<engine::Text> ResultDialog::*text;
        engine::Ref<engine::GameObject> ResultDialog::*mark;
    };
    for (const Column c : {Column{"Score", "Score", &ResultDialog::m_textScore, &ResultDialog::m_goScoreNew},
                           Column{"Time", "Time", &ResultDialog::m_textTime, &ResultDialog::m_goTimeNew},
                           Column{"Moves", "Moves", &ResultDialog::m_textMoves, &ResultDialog::m_goMovesNew}}) {
        engine::RectTransform* col = TemplateRect(c.name, scoreRow, {240, 170}, {0, 0});
        Picture(col, "art/ui/panel_dark.png", true)->set_color({1, 1, 1, 0.18f});
        TemplateLabel(TemplateRect("Label", col, {230, 60}, {0, 40}), Loc::Get(c.label), 36, kGrey, false);
        // The member access c.text binds before the ->* operator, so this assigns to the member
        // that the column points to.
        dialog->*c.text = TemplateLabel(TemplateRect("Value", col, {230, 80}, {0, -25}), "0", 54, kInk, true);
        engine::RectTransform* mark = TemplateRect("New", col, {110, 46}, {80, 82});
        Picture(mark, "art/ui/button_red.png", true);
        TemplateLabel(TemplateFill("Text", mark), Loc::Get("NEW"), 26, engine::Color::white(), true);
        // Hidden until ShowRecord finds that the round set a new record for this figure.
        mark->gameObject()->SetActive(false);
        dialog->*c.mark = mark->gameObject();
        dialog->m_animatedSubUI.emplace_back(col->gameObject());
    }

    // The win coins; the coin is where they fly from.
    engine::RectTransform* rewardRow = TemplateRect("RewardRow", panel, {420, 110}, {0, 85});
    engine::RectTransform* reward = TemplateRect("TextReward", rewardRow, {260, 100}, {50, 0});
    dialog->m_textReward = TemplateLabel(reward, "+0", 66, {0.85f, 0.55f, 0.05f, 1}, true);
    // OnClickDone reads the position of the text's child 0, so the coin has to remain the first
    // child.
    engine::RectTransform* coin = TemplateRect("Coin", reward, {90, 90}, {-180, 0});
    Picture(coin, "art/ui/icon_coin.png");
    dialog->m_animatedSubUI.emplace_back(rewardRow->gameObject());

    engine::RectTransform* defeat = TemplateRect("DefeatGroup", panel, {760, 100}, {0, -40});
    dialog->m_textDefeat = TemplateLabel(defeat, "", 40, kInk, false);
    dialog->m_goDefeatGroup = defeat->gameObject();

    engine::RectTransform* brainGroup = TemplateRect("BrainGroup", panel, {780, 130}, {0, -40});
    dialog->m_brainProgress = BrainProgress::Build(brainGroup, 760);
    dialog->m_goBrainGroup = brainGroup->gameObject();
    dialog->m_animatedSubUI.emplace_back(brainGroup->gameObject());

    // Done and the multiplier side by side; Done alone sits on its plate.
    engine::RectTransform* single = TemplateRect("SingleDoneMask", panel, {480, 160}, {0, -205});
    Picture(single, "art/ui/panel_dark.png", true)->set_color({1, 1, 1, 0.12f});
    dialog->m_goSingleDoneMask = single->gameObject();
    // Has the same centre as the plate above, so a lone Done button, centred by the layout, lands
    // on it.
    engine::RectTransform* row = TemplateRect("ButtonRow", panel, {800, 150}, {0, -205});
    auto* rowLayout = row->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    rowLayout->childAlignment = engine::TextAnchor::MiddleCenter;
    rowLayout->spacing = 40;
    rowLayout->childForceExpandWidth = false;
    engine::Text* doneText = nullptr;
    engine::Button* done = SpriteButton("ButtonDone", row, {340, 130}, {0, 0}, "button_green", Loc::Get("Done"), 50, &doneText);
    // Both buttons start disabled and stay so until SetButtonsReady runs after the appear
    // animation.
    done->set_interactable(false);
    dialog->m_buttonDone = done;
    dialog->m_textDone = doneText;
    dialog->m_animatedSubUI.emplace_back(done->gameObject());
    engine::Button* free = SpriteButton("ButtonFree", row, {340, 130}, {0, 0}, "button_orange", "", 50);
    free->set_interactable(false);
    // The pulse sits on the button's first child so that the button's own appear scale stays its own.
    engine::Transform* freeTitle = free->transform()->Find("ButtonTitle");
    // Pulse looks only at the first child, so the caption must be moved to the front.
    freeTitle->SetSiblingIndex(0);
    auto* pulse = freeTitle->gameObject()->AddComponent<ScaleAction>();
    pulse->SetScaleInfo(0.5f, 1.08f, -1, true, true, true);
    pulse->set_enabled(false);
    engine::Text* multiple = freeTitle->gameObject()->GetComponent<engine::Text>();
    // Shifts the caption to make room for the icons, which are its children and so move and pulse
    // with it. Seen from the button's centre, the video icon lies at 60 - 165 = -105 and the coin
    // at 60 - 100 = -40.
    multiple->rectTransform()->set_anchoredPosition({60, 0});
    dialog->m_textFreeMultiple = multiple;
    engine::RectTransform* adIcon = TemplateRect("ADIcon", freeTitle, {64, 64}, {-165, 0});  // the caption sits 60 right of centre
    Picture(adIcon, "art/ui/icon_video.png");
    dialog->m_goADIcon = adIcon->gameObject();
    engine::RectTransform* freeIcon = TemplateRect("FreeIcon", freeTitle, {56, 56}, {-100, 0});
    Picture(freeIcon, "art/ui/icon_coin_small.png");
    dialog->m_goFreeIcon = freeIcon->gameObject();
    dialog->m_buttonFree = free;
    dialog->m_animatedSubUI.emplace_back(free->gameObject());

    // The four buttons are placed by hand and not by a layout, so one that Start hides leaves its
    // place empty and the others don't move.
    engine::RectTransform* bottom = TemplateRect("BottomRow", panel, {820, 110}, {0, -325});
    dialog->m_homeButton = SpriteButton("ButtonHome", bottom, {190, 90}, {-310, 0}, "button_blue", Loc::Get("Home"), 34);
    dialog->m_recordButton = SpriteButton("ButtonRecord", bottom, {190, 90}, {-105, 0}, "button_blue", Loc::Get("Statistics"), 30);
    dialog->m_shareButton = SpriteButton("ButtonShare", bottom, {190, 90}, {105, 0}, "button_blue", Loc::Get("Share"), 34);
    engine::Button* removeAds = SpriteButton("ButtonRemoveAds", bottom, {190, 90}, {310, 0}, "button_gray", Loc::Get("Remove Ads"), 28);
    dialog->m_buttonRemoveAds = removeAds->gameObject()->AddComponent<ButtonRemoveAds>();
    dialog->m_animatedSubUI.emplace_back(bottom->gameObject());

    // The cross-promoted games: under the panel in portrait, beside it in landscape.
    engine::RectTransform* strip = TemplateRect("MoreGameGroup", content, {900, 230}, {0, -560});
    Picture(strip, "art/ui/panel_dark.png", true)->set_color({1, 1, 1, 0.5f});
    dialog->m_scrollMoreGames = Strip(strip, {880, 220}, true);
    dialog->m_goMoreGameGroup = strip->gameObject();
    engine::RectTransform* stripL = TemplateRect("MoreGameGroupL", content, {230, 900}, {700, -40});
    Picture(stripL, "art/ui/panel_dark.png", true)->set_color({1, 1, 1, 0.5f});
    dialog->m_scrollMoreGamesL = Strip(stripL, {220, 880}, false);
    dialog->m_goMoreGameGroupL = stripL->gameObject();
    // Only one strip may be seen at a time; ShowMoreGames hides both or lets PlaceCells choose.
    stripL->gameObject()->SetActive(false);
    return go;
}
