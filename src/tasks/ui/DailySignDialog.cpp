/*
 * Shows the sign-in week, plays the collection of the current day and pays its coins. Show stores
 * the day and callback, and Start reads the day's claim state and chooses between the collection
 * animation and the buttons for a day already collected. The animation is a chain in which each
 * step starts the next: ShowCollection, FlipPage, OnCheckFull, OnIconArrived. A missing piece
 * skips its step, so the chain still reaches the buttons. Nothing is paid during it: a video only
 * marks its success, and OnDoneClick records the claim and adds the coins. Tweens are bound to the
 * dialog, and their callbacks hold a Ref that they test first.
 */
#include "tasks/ui/DailySignDialog.h"

#include <cstdio>

#include "engine/anim/Tweens.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/adapt/AdaptMgr.h"
#include "foundation/core/Format.h"
#include "foundation/core/Saturating.h"
#include "foundation/data/DataMgr.h"
#include "foundation/data/Player.h"
#include "foundation/services/Loc.h"
#include "foundation/services/SFXMgr.h"
#include "foundation/storage/DateTime.h"
#include "foundation/storage/Utils.h"
#include "foundation/ui/PopupTemplate.h"
#include "foundation/ui/UIMgr.h"
#include "platform/config/ZuAppConfig.h"
#include "tasks/TaskDailySign.h"
#include "tasks/TaskGuide.h"
#include "tasks/ui/DailySignCheckerCtrl.h"
#include "tasks/ui/DailySignPaperAnimation.h"
#include "tasks/ui/EntryButtonHooks.h"
#include "tasks/ui/GuideButton.h"

namespace {

constexpr float kAnimationDelay = 1;
constexpr float kFlipSeconds = 1;
// The reference height is ten world units of the layout's engine.
constexpr float kReferenceUnitsPerWorldUnit = 192;

engine::GameObject* GoOf(const engine::Ref<engine::Button>& b) { return b ? b->gameObject() : nullptr; }

void SetActive(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

void SetScale(engine::GameObject* go, float s) {
    if (go) go->transform()->set_localScale({s, s, 1});
}

bool IsActive(engine::GameObject* go) { return go && go->activeSelf(); }

// Walks by child position, not by name: first child, its third child, then that one's first child.
// Any missing level gives null, which the callers test. BuildDay has to keep this order.
engine::Text* RewardTextOf(engine::Transform* dayPanel) {
    engine::Transform* first = dayPanel->childCount() > 0 ? dayPanel->GetChild(0) : nullptr;
    engine::Transform* third = first && first->childCount() > 2 ? first->GetChild(2) : nullptr;
    engine::Transform* text = third && third->childCount() > 0 ? third->GetChild(0) : nullptr;
    return text ? text->gameObject()->GetComponent<engine::Text>() : nullptr;
}

std::string SpritePath(DailySignDialog::RewardType type) {
    switch (type) {
        case DailySignDialog::RewardType::SingleHint: return "art/ui/icon_hint.png";
        case DailySignDialog::RewardType::MarkAll: return "art/ui/icon_wand.png";
        case DailySignDialog::RewardType::Coin: break;
    }
    return "art/ui/icon_coin.png";
}

}  // namespace

void DailySignDialog::Show(int dayNO, CloseCallback callback) {
    SFXMgr::S().Basic(BasicSound::OpenDialog);
    engine::GameObject* go = UIMgr::S().OpenUIDialog(UIDialogName::DailySignDialog);
    DailySignDialog* dialog = go ? go->GetComponent<DailySignDialog>() : nullptr;
    if (!dialog) {
        // Nothing could open: the flow that waits on the dialog goes on.
        if (callback) callback();
        return;
    }
    // Start works from currentDay, so it has to be set before Start runs.
    dialog->currentDay = dayNO;
    dialog->m_currentDailySignName = UIDialogName::DailySignDialog;
    dialog->closeCallback = std::move(callback);
}

// Fills one entry per day, so day d is found at index d - 1 in all three tables. Start calls this
// first because SetUpDays already reads m_rewards.
void DailySignDialog::MakeRewardTable() {
    m_rewards.assign(kRewards.begin(), kRewards.end());
    m_videoMultiples.assign(kDays, kVideoMultiple);
    m_rewardTypes.assign(kDays, RewardType::Coin);
}

void DailySignDialog::Start() {
    MakeRewardTable();
    TaskDailySign* task = TaskDailySign::S();
    if (engine::Button* b = doneButton.get()) b->onClick.Add(this, &DailySignDialog::OnDoneClick);
    if (engine::Button* b = doneButtonNew.get()) b->onClick.Add(this, &DailySignDialog::OnDoneClick);
    if (engine::Button* b = videoButton.get()) b->onClick.Add(this, &DailySignDialog::OnVideoClick);
    if (engine::Button* b = videoButtonNew.get()) b->onClick.Add(this, &DailySignDialog::OnVideoClick);
    if (engine::Button* b = m_buttonClose.get()) b->onClick.Add(this, &DailySignDialog::onClickClose);
    if (engine::Button* b = m_buttonFinish.get()) b->onClick.Add(this, &DailySignDialog::onClickClose);

    // The claim state is 0 for not collected, 1 for collected without a video, and the video's
    // multiple after one. It is read once here, before SetUpDays uses it, and kept for the
    // dialog's life; a day outside 1 to kDays counts as 0.
    m_openedClaimState = (task && currentDay >= 1 && currentDay <= kDays) ? task->GetDailyAwardMultiple(currentDay) : 0;
    SetUpDays();

    for (engine::GameObject* go : {GoOf(doneButton), GoOf(videoButton), GoOf(doneButtonNew), GoOf(videoButtonNew)})
        SetActive(go, false);
    // The done buttons start at scale 0. OnIconArrived grows the new one, and the branch below
    // restores the earlier pair for a day already collected.
    for (engine::GameObject* go : {GoOf(doneButton), GoOf(videoButton), GoOf(doneButtonNew)}) SetScale(go, 0);
    SetActive(GoOf(m_buttonClose), task && task->GetTodayIsSigned());

    m_bHasVideo = task && task->HasVideoFunction();
    m_bAdGuide = task && task->firstVideo();
    // BuildDay adds one icon per day in day order, so index i is day i + 1 here as well. A type
    // without a sprite keeps the template's picture.
    for (size_t i = 0; i < m_imageRewardIcon.size() && i < m_rewardTypes.size(); ++i) {
        engine::Image* icon = m_imageRewardIcon[i].get();
        const size_t type = static_cast<size_t>(m_rewardTypes[i]);
        if (!icon || type >= m_spriteRewardIcons.size()) continue;
        icon->set_sprite(m_spriteRewardIcons[type]);
        icon->SetNativeSize();
    }

    const int c = m_openedClaimState;
    const int multiple = currentDay >= 1 && currentDay <= kDays ? m_videoMultiples[currentDay - 1] : kVideoMultiple;
    if (c == 1) {
        SetActive(GoOf(m_buttonClose), true);
        // Done is brought to full size while still hidden, so that it is ready when videoDismiss
        // activates it. Until a video succeeds there is nothing more to pay for this day.
        SetScale(GoOf(doneButton), 1);
        if (VideoOnOffer()) {
            SetActive(GoOf(videoButton), true);
            SetScale(GoOf(videoButton), 1);
            if (engine::Text* t = m_textVideoButton.get()) t->set_text("x" + std::to_string(multiple));
            SetActive(GoOf(m_buttonFinish), false);
        } else {
            SetActive(GoOf(m_buttonFinish), true);
        }
    } else if (c >= 2) {
        SetActive(GoOf(m_buttonClose), true);
        SetActive(GoOf(m_buttonFinish), true);
    }
    // While the first-video guide is due, OnVideoClick grants the multiple without an ad, so the
    // ad mark is hidden on both buttons.
    SetActive(m_goVideoIcon.get(), !m_bAdGuide);
    SetActive(m_goVideoIconNew.get(), !m_bAdGuide);

    engine::GameObject* cover = m_imageClaimMask ? m_imageClaimMask->gameObject() : nullptr;
    if (c != 0) {
        SetActive(cover, false);
    } else {
        // The cover is up from the start of a fresh collection, nearly transparent, and
        // OnCheckFull darkens it later. The calendar page is left readable for kAnimationDelay
        // before it starts to shake.
        SetActive(cover, true);
        engine::Ref<DailySignDialog> self(this);
        engine::Tweens::NewSequence()
            ->AppendInterval(kAnimationDelay)
            ->AppendCallback([self] {
                if (self) self->ShowCollection();
            })
            ->SetTarget(this);
        SFXMgr::S().Effect(EffectSound::ShowDailySigned);
    }
    if (m_textNextRefreshTime) m_textNextRefreshTime->gameObject()->SetActive(true);
    RefreshTime();
    if (engine::GameObject* pulse = m_goVideoPulseNew.get())
        if (auto* shine = pulse->GetComponent<engine::Image>())
            engine::Tweens::Fade(shine, 0, 0.6f)->SetLoops(-1, engine::LoopType::Yoyo)->SetTarget(this);
}

// Puts each day in its collected or waiting look and, for a current day still to be collected,
// remembers the parts the animation will move. Panels are found by the names BuildDay gave them,
// and a missing one is skipped.
void DailySignDialog::SetUpDays() {
    engine::Transform* days = transToolsImagePanel.get();
    TaskDailySign* task = TaskDailySign::S();
    if (!days) return;
    for (int i = 1; i <= kDays; ++i) {
        engine::Transform* panel = days->Find("ToolPanel" + std::to_string(i));
        if (!panel) continue;
        engine::Text* reward = RewardTextOf(panel);
        const int coins = m_rewards[i - 1];
        if (reward) reward->set_text(std::to_string(coins));
        engine::Transform* title = panel->Find("DayTitlePanel");
        engine::Transform* bottom = panel->Find("BottomPanel");
        engine::Transform* check = bottom ? bottom->Find("duiGou") : nullptr;
        // The current day uses the state read at opening, so it agrees with the branch Start
        // takes; the other days ask the task.
        const int state = i == currentDay ? m_openedClaimState : (task ? task->GetDailyAwardMultiple(i) : 0);
        const bool collected = i < currentDay || (i == currentDay && state != 0);
        if (collected) {
            if (title) title->gameObject()->SetActive(false);
            if (bottom) bottom->gameObject()->SetActive(true);
            if (check) {
                check->gameObject()->SetActive(true);
                // Full at once and without a finish call, since an already collected day plays no
                // animation.
                if (auto* ctrl = check->gameObject()->GetComponent<DailySignCheckerCtrl>()) ctrl->setVisble(false, 1, nullptr);
            }
            // A day worth 100 that was collected with a multiple of 5 shows 500.
            if (reward) reward->set_text(std::to_string(coins * state));
            // Each collected day overwrites this, so after the loop it holds the last one reached.
            // Later days leave it alone, which makes it the current day's text when that day
            // exists.
            m_textCurrentRewardCount = reward;
            continue;
        }
        if (title) title->gameObject()->SetActive(true);
        if (bottom) bottom->gameObject()->SetActive(false);
        if (i != currentDay) continue;
        currentDayTitlePanel = title ? title->gameObject() : nullptr;
        currentDayBottomPanel = bottom ? bottom->gameObject() : nullptr;
        currentDayduiGouObg = check ? check->gameObject() : nullptr;
        engine::Transform* icon = bottom ? bottom->Find("Image" + std::to_string(i)) : nullptr;
        currentDayToolIconObj = icon ? icon->gameObject() : nullptr;
        m_textCurrentRewardCount = reward;
        // Last among the days, so that its page is drawn over the neighbours as it flips and
        // falls.
        panel->SetAsLastSibling();
    }
}

void DailySignDialog::Update() { RefreshTime(); }

// Worked out anew on each call, so once midnight has passed it counts towards the following one. A
// negative difference is cut to 0.
int64_t DailySignDialog::SecondsToNextMidnight() {
    const double midnight = Utils::ConvertToUnixTimestamp(DateTime::Today().AddDays(1));
    const int64_t left = static_cast<int64_t>(midnight) - engine::Clock::NowSeconds();
    return left < 0 ? 0 : left;
}

// 3725 seconds become 01:02:05. Portrait puts the time right after the title; landscape gives it a
// line of its own in green through rich-text tags.
std::string DailySignDialog::RefreshText(const std::string& title, int64_t secondsLeft, bool portrait) {
    if (secondsLeft < 0) secondsLeft = 0;
    char time[32];
    std::snprintf(time, sizeof time, "%02d:%02d:%02d", static_cast<int>((secondsLeft / 3600) % 24),
                  static_cast<int>((secondsLeft / 60) % 60), static_cast<int>(secondsLeft % 60));
    if (portrait) return title + time;
    return title + "<color=#31B16C>\n" + time + "</color>";
}

// Called every frame from Update, though the text changes about once a second. The portrait and
// landscape forms differ, so a rotation also passes the comparison below and gets its own line
// spacing.
void DailySignDialog::RefreshTime() {
    engine::Text* text = m_textNextRefreshTime.get();
    if (!text) return;
    const bool portrait = AdaptMgr::S() ? AdaptMgr::S()->isPortrait() : true;
    std::string value = RefreshText(Loc::Get("NextRefreshDailyTime"), SecondsToNextMidnight(), portrait);
    // Set only on change: a new text lays itself out again.
    if (value == m_lastRefreshText) return;
    m_lastRefreshText = std::move(value);
    text->set_lineSpacing(portrait ? 1.2f : 1.5f);
    text->set_text(m_lastRefreshText);
}

// Turns a distance in world units of the layout into this screen's world distance. Subtracting the
// transformed origin removes the root's position and keeps its scale and rotation, so the result
// can be added to any world position.
engine::Vector3 DailySignDialog::WorldUnits(engine::Vector3 units) const {
    const engine::Transform* root = transform();
    const engine::Vector3 origin = root->TransformPoint(engine::Vector3::zero());
    return root->TransformPoint(units * kReferenceUnitsPerWorldUnit) - origin;
}

void DailySignDialog::ShowCollection() {
    // No title panel was remembered, for example because the day is outside 1 to kDays. There is
    // nothing to animate then, so the close button is shown to let the player out.
    if (!currentDayTitlePanel) {
        SetActive(GoOf(m_buttonClose), true);
        return;
    }
    SetActive(currentDayBottomPanel.get(), true);
    engine::Transform* page = currentDayTitlePanel->transform()->Find("DayImage" + std::to_string(currentDay));
    auto* shake = page ? page->gameObject()->GetComponent<DailySignPaperAnimation>() : nullptr;
    engine::Ref<DailySignDialog> self(this);
    // Without the shake component the page flips straight away.
    if (!shake) {
        FlipPage();
        return;
    }
    shake->StartShake([self] {
        if (self) self->FlipPage();
    });
}

// Starts three overlapping parts: the page flips for kFlipSeconds and falls from 0.1 seconds on,
// the reward icon swells between 0.3 and 0.9 seconds, and the check mark begins at 0.6 seconds.
// The check mark alone carries the chain on, so the icon may be missing.
void DailySignDialog::FlipPage() {
    engine::GameObject* page = currentDayTitlePanel.get();
    if (!page) return;
    engine::Ref<DailySignDialog> self(this);
    engine::Ref<engine::GameObject> pageRef(page);
    // Scaling y to -1 passes through 0, which makes the page look as if it turns over. It is
    // hidden at the end, because it would otherwise stay there upside down.
    engine::Tweens::Scale(page->transform(), engine::Vector3{1.2f, -1, 1}, kFlipSeconds)
        ->SetTarget(this)
        ->OnComplete([pageRef] {
            if (pageRef) pageRef->SetActive(false);
        });
    SFXMgr::S().Effect(EffectSound::FillRCB);
    // MoveY gets a world height, so the target is built from the dialog's own world position: 15
    // units, or 2880 layout units, is one and a half reference heights below it.
    const float fallTo = (transform()->TransformPoint(engine::Vector3::zero()) + WorldUnits({0, -15, 0})).y;
    engine::Tweens::MoveY(page->transform(), fallTo, kFlipSeconds)->SetDelay(0.1f)->SetTarget(this);

    engine::GameObject* icon = currentDayToolIconObj.get();
    if (icon) {
        engine::Ref<engine::GameObject> iconRef(icon);
        engine::Tweens::NewSequence()
            ->AppendInterval(0.3f)
            ->AppendCallback([self, iconRef] {
                if (!self || !iconRef) return;
                engine::Transform* t = iconRef->transform();
                engine::Vector3 s = t->localScale();
                s.x = self->toolOrgScale;
                t->set_localScale(s);
            })
            ->Append(engine::Tweens::Scale(icon->transform(), engine::Vector3{1.3f * toolOrgScale, 1.3f * toolOrgScale, 1}, 0.3f)
                         ->SetEase(engine::Ease::InBack))
            ->Append(engine::Tweens::Scale(icon->transform(), engine::Vector3{toolOrgScale, toolOrgScale, 1}, 0.3f)
                         ->SetEase(engine::Ease::OutElastic))
            ->SetTarget(this);
    }
    engine::Tweens::NewSequence()
        ->AppendInterval(0.6f)
        ->AppendCallback([self] {
            if (!self) return;
            engine::GameObject* check = self->currentDayduiGouObg.get();
            auto* ctrl = check ? check->GetComponent<DailySignCheckerCtrl>() : nullptr;
            // With no check mark to fill, the next step is called directly; otherwise the buttons
            // would never appear.
            if (!ctrl) {
                self->OnCheckFull();
                return;
            }
            check->SetActive(true);
            engine::Ref<DailySignDialog> again(self.get());
            // Filling starts from 0 and advances by frames, so the time until OnCheckFull depends
            // on the frame rate.
            ctrl->setVisble(true, 0, [again] {
                if (again) again->OnCheckFull();
            });
        })
        ->SetTarget(this);
}

// Darkens the days, brings up the light and flies the reward icon into it. The new button panel
// becomes active here, but its buttons stay hidden until OnIconArrived.
void DailySignDialog::OnCheckFull() {
    ADMgr::S().HideBbanner();
    SetActive(m_buttonPanel.get(), true);
    engine::Ref<DailySignDialog> self(this);
    engine::Image* cover = m_imageClaimMask.get();
    engine::Image* light = m_imageLight.get();
    if (cover) {
        cover->gameObject()->SetActive(true);
        engine::Ref<engine::Image> lightRef(light);
        // The light waits until the cover is dark. It is made transparent before it is activated,
        // so it does not flash at full strength, and then grows to 2.5 times its size while fading
        // in.
        engine::Tweens::Fade(cover, 0.75f, 0.3f)->SetTarget(this)->OnComplete([self, lightRef] {
            if (!self || !lightRef) return;
            engine::Image* l = lightRef.get();
            l->set_color({1, 1, 1, 0});
            l->gameObject()->SetActive(true);
            engine::Transform* t = l->transform();
            engine::Tweens::Scale(t, t->localScale() * 2.5f, 0.5f)->SetEase(engine::Ease::InSine)->SetTarget(self.get());
            engine::Tweens::Fade(l, 0.7f, 0.8f)->SetTarget(self.get());
        });
    }
    engine::GameObject* icon = currentDayToolIconObj.get();
    // No icon means no flight whose end could call the next step, so it is called here.
    if (!icon) {
        OnIconArrived();
        return;
    }
    // Under the cover's transform the icon is no longer drawn beneath it. Its position is read
    // after this change, so the path begins where the icon stands now.
    if (cover) icon->transform()->SetParent(cover->transform(), true);
    const engine::Vector3 p = icon->transform()->position();
    // Without a light the path ends where it began, and its completion still moves the chain on.
    const engine::Vector3 target = light ? light->transform()->position() : p;
    const engine::Vector3 c1 = p + WorldUnits({-0.5f, 0.5f, 0}), c2 = p + WorldUnits({-0.5f, -1, 0});
    const size_t n = m_pathPos.size();
    // With 10 points the parameter runs 0.1, 0.2 up to 1.0: the start is left out because the icon
    // is already there, and the last point is exactly the target.
    for (size_t i = 1; i <= n; ++i)
        m_pathPos[i - 1] = Utils::CalculateBezierPoint(static_cast<float>(i) / static_cast<float>(n), p, c1, c2, target);
    engine::Tweens::Scale(icon->transform(), 1.6f, 0.3f)->SetTarget(this);
    engine::Tweens::Path(icon->transform(), m_pathPos, 0.3f, engine::PathType::Linear, engine::PathMode::Full3D)
        ->SetTarget(this)
        ->OnComplete([self] {
            if (self) self->OnIconArrived();
        });
}

// Offers the buttons. Done waits for the configured delay in real time, while the video button, if
// there is one to offer, shows at once and so is seen first.
void DailySignDialog::OnIconArrived() {
    engine::Ref<DailySignDialog> self(this);
    const float delay = ZuAppConfig::GetGameFunctionSettingDelay("DelayShowBtn", 1);
    engine::Tweens::NewSequence()
        ->AppendInterval(delay)
        ->AppendCallback([self] {
            if (!self) return;
            engine::GameObject* done = GoOf(self->doneButtonNew);
            if (!done) return;
            done->SetActive(true);
            engine::Tweens::Scale(done->transform(), 1, 0.4f)
                ->SetDelay(0.12f)
                ->SetEase(engine::Ease::InOutSine)
                ->SetUpdate(true)
                ->SetTarget(self.get());
        })
        ->SetUpdate(true)
        ->SetTarget(this);
    // Adds the sign to what SetUpDays wrote, for example "100" to "+100". It has to run once per
    // collection, or the signs would pile up.
    if (engine::Text* text = m_textCurrentRewardCount.get()) text->set_text("+" + text->text());
    if (!VideoOnOffer()) return;
    engine::GameObject* video = GoOf(videoButtonNew);
    if (!video) return;
    video->SetActive(true);
    // The index needs no check here: the chain gets this far only for a day whose panel SetUpDays
    // found, which lies within 1 to kDays.
    if (engine::Text* t = m_textVideoButtonNew.get()) t->set_text("x" + std::to_string(m_videoMultiples[currentDay - 1]));
    if (!m_bAdGuide) return;
    // The guide points at the button itself, so the shine is switched off for it.
    SetActive(m_goVideoPulseNew.get(), false);
    // The guide comes up when this tween ends, with the button at its final size.
    engine::Tweens::Scale(video->transform(), 1, 0.4f)
        ->SetEase(engine::Ease::InOutSine)
        ->SetTarget(this)
        ->OnComplete([] {
            if (TaskGuide* guide = TaskGuide::S()) guide->CheckAndShowSingleTimeGuide("DailySign", 0, false);
        });
}

void DailySignDialog::OnVideoClick() {
    SFXMgr::S().Basic(BasicSound::Tap);
    // The guided first video counts as watched without showing an ad.
    if (m_bAdGuide) {
        videoDismiss(true, ADMgr::AdType::RewardedVideo);
        return;
    }
    // If no video can be shown, nothing changes and the button can be tapped again. The listener
    // is added only once a video has started, and OnDestroy removes it.
    if (!ADMgr::S().ShowVideoAD(kVideoAdId, true)) return;
    engine::Ref<DailySignDialog> self(this);
    ADMgr::S().AddRewardVideoListener(kVideoAdId, this, [self](bool result, ADMgr::AdType type) {
        if (self) self->videoDismiss(result, type);
    });
}

// Marks the multiple as won and swaps the video button for Done. A failed or cancelled video
// returns at once and leaves the offer standing.
void DailySignDialog::videoDismiss(bool result, ADMgr::AdType) {
    if (!result) return;
    m_bWatchVideoSuccess = true;
    // The coins are paid by Done, so the close button goes; leaving through it would lose the
    // multiple just won.
    SetActive(GoOf(m_buttonClose), false);
    const int day = currentDay >= 1 && currentDay <= kDays ? currentDay : 1;
    const int total = m_rewards[day - 1] * m_videoMultiples[day - 1];
    engine::Text* text = m_textCurrentRewardCount.get();
    // The new pair is in use after a collection in this dialog, the earlier pair for a day
    // collected before. Both show the full amount, the new pair with a plus sign: 100 with a
    // multiple of 5 gives "+500" or "500".
    if (IsActive(m_buttonPanel.get()) && IsActive(GoOf(videoButtonNew))) {
        SetActive(GoOf(doneButtonNew), true);
        SetActive(GoOf(videoButtonNew), false);
        if (text) text->set_text("+" + std::to_string(total));
    } else {
        SetActive(GoOf(doneButton), true);
        SetActive(GoOf(videoButton), false);
        if (doneButton)
            if (engine::Transform* blue = doneButton->transform()->Find("Blue")) blue->gameObject()->SetActive(false);
        if (text) text->set_text(std::to_string(total));
    }
    // Cleared here and in the task, so the free first video is given once.
    m_bAdGuide = false;
    if (TaskDailySign* task = TaskDailySign::S()) task->set_firstVideo(false);
}

// Records the claim, pays, tells the waiting flow and closes. m_bClosing is shared with
// onClickClose, so a second tap on either button does nothing. It is set after the checks, so a
// tap that fails them leaves the dialog usable.
void DailySignDialog::OnDoneClick() {
    if (m_bClosing) return;
    SFXMgr::S().Basic(BasicSound::Tap);
    TaskDailySign* task = TaskDailySign::S();
    if (!task || currentDay < 1 || currentDay > kDays) return;
    m_bClosing = true;
    // A day without a claim is first recorded as collected once; a watched video raises that to
    // its multiple below.
    if (task->GetDailyAwardMultiple(currentDay) <= 0) task->SetDailyAwardMultiple(1, currentDay);
    // Judged by the state at open: past midnight, "today" is another day than the one shown.
    const bool collectedBefore = m_openedClaimState != 0;
    int coins = m_rewards[currentDay - 1];
    if (m_bWatchVideoSuccess) {
        const int multiple = m_videoMultiples[currentDay - 1];
        task->SetDailyAwardMultiple(multiple, currentDay);
        // A day collected earlier has had its single reward, so only the rest is due. With 100 and
        // a multiple of 5, a fresh day pays 500 and an earlier one 100 x (5 - 1) = 400.
        coins *= collectedBefore ? multiple - 1 : multiple;
    }
    Player& player = DataMgr::S().player();
    player.AddCoins(coins);
    // Only a first collection signs the day; taking the video later for a collected day leaves the
    // sign-in as it was.
    if (!collectedBefore && !task->GetTodayIsSigned()) task->SetTodayIsSigned(currentDay);
    // Taken out and emptied before the call, so it cannot run twice. By now the claim and the
    // coins are recorded, and whatever the callback starts sees the new balance.
    CloseCallback callback = std::move(closeCallback);
    closeCallback = nullptr;
    if (callback) callback();
    UIMgr::S().CloseUIDialog(m_currentDailySignName);
    UIMgr::S().AddCoins(coins, engine::Vector3::zero(), nullptr, true);
    engine::Tweens::KillTarget(this);
}

void DailySignDialog::onClickClose() {
    if (m_bClosing) return;
    m_bClosing = true;
    SFXMgr::S().Basic(BasicSound::CloseDialog);
    UIMgr::S().CloseUIDialog(m_currentDailySignName);
}

// Also covers a dialog destroyed without a tap on its buttons: tweens and the video listener are
// dropped here. The entry icon is refreshed last, after any claim has been recorded.
void DailySignDialog::OnDestroy() {
    engine::Tweens::KillTarget(this);
    if (engine::Button* b = doneButton.get()) b->onClick.Clear();
    if (engine::Button* b = videoButton.get()) b->onClick.Clear();
    ADMgr::S().RemoveRewardVideoListener(kVideoAdId);
    EntryButtonHooks::RefreshDailySignIcon();
}

// ---- template

namespace {

using namespace PopupColors;

engine::Image* TemplateImage(engine::RectTransform* rt, const std::string& sprite, engine::Color color = engine::Color::white()) {
    // Switches raycastTarget off, so a picture laid over a button does not take its taps.
    auto* image = rt->gameObject()->AddComponent<engine::Image>();
    if (!sprite.empty()) image->set_sprite(engine::Sprite::Load(sprite));
    image->set_color(color);
    image->raycastTarget = false;
    return image;
}

// One day: [0] the frame (background, day label, reward group holding the reward text first),
// "DayTitlePanel" (the calendar page "DayImage" + day, which shakes and flips away) and
// "BottomPanel" (the reward icon "Image" + day and the check mark "duiGou").
engine::RectTransform* BuildDay(DailySignDialog* dialog, engine::Transform* parent, int day, engine::Vector2 size,
                                engine::Vector2 pos) {
    const std::string n = std::to_string(day);
    engine::RectTransform* panel = TemplateRect("ToolPanel" + n, parent, size, pos);
    // Frame has to stay the panel's first child, and Background, DayLabel and Reward its children
    // in this order, with Count first in Reward; RewardTextOf finds the text by these positions.
    engine::RectTransform* frame = TemplateFill("Frame", panel);
    TemplateImage(TemplateFill("Background", frame), "", kTab);
    TemplateLabel(TemplateRect("DayLabel", frame, {size.x, 56}, {0, size.y / 2 - 36}), Tessel::Format(Loc::Get("DayNumber"), day), 36, kInk, true);
    engine::RectTransform* reward = TemplateRect("Reward", frame, {size.x, 60}, {0, -size.y / 2 + 40});
    TemplateLabel(TemplateRect("Count", reward, {size.x - 60, 60}, {-14, 0}), std::to_string(DailySignDialog::kRewards[day - 1]),
                  40, kInk, true);
    TemplateImage(TemplateRect("CoinSmall", reward, {44, 44}, {size.x / 2 - 40, 0}), "art/ui/icon_coin_small.png");

    engine::RectTransform* title = TemplateRect("DayTitlePanel", panel, {size.x - 20, size.y - 130}, {0, 0});
    // The day number is part of the name because ShowCollection looks the page up by it. The shake
    // component added below belongs on this same object.
    engine::RectTransform* page = TemplateFill("DayImage" + n, title);
    TemplateImage(page, "art/dailysign/page.png");
    TemplateImage(TemplateRect("PageCoin", page, {110, 110}, {0, -12}), "art/ui/icon_coin.png");
    page->gameObject()->AddComponent<DailySignPaperAnimation>();

    engine::RectTransform* bottom = TemplateRect("BottomPanel", panel, {size.x - 20, size.y - 130}, {0, 0});
    engine::Image* icon = TemplateImage(TemplateRect("Image" + n, bottom, {128, 128}, {0, 0}), "art/ui/icon_coin.png");
    dialog->m_imageRewardIcon.emplace_back(icon);
    engine::RectTransform* check = TemplateRect("duiGou", bottom, {96, 96}, {size.x / 2 - 58, -(size.y - 130) / 2 + 48});
    engine::Image* checkImage = TemplateImage(check, "art/ui/daily_check.png");
    // The fill amount shows only on an image of the Filled type. It begins at 0 and is driven by
    // DailySignCheckerCtrl.
    checkImage->set_type(engine::Image::Type::Filled);
    checkImage->set_fillMethod(engine::Image::FillMethod::Radial360);
    checkImage->set_fillOrigin(2);
    checkImage->set_fillAmount(0);
    check->gameObject()->AddComponent<DailySignCheckerCtrl>()->progressImage = checkImage;
    bottom->gameObject()->SetActive(false);
    return panel;
}

// A video button: its multiple label and the ad mark beside it.
engine::Button* BuildVideoButton(const std::string& name, engine::Transform* parent, engine::Vector2 pos,
                                 engine::Ref<engine::Text>& label, engine::Ref<engine::GameObject>& adMark) {
    // Filled by the call below and used right after it without a test, so the helper has to set
    // it.
    engine::Text* caption = nullptr;
    engine::Button* button = TemplateCaptionButton(name, parent, {400, 140}, pos, {0.18f, 0.50f, 0.85f, 1}, "x5", 56, &caption);
    // Moved right to make room for the ad mark on the left.
    caption->rectTransform()->set_anchoredPosition({30, 0});
    label = caption;
    engine::RectTransform* mark = TemplateRect("VideoIcon", button->transform(), {72, 72}, {-130, 0});
    TemplateImage(mark, "art/dailysign/video.png");
    adMark = mark->gameObject();
    return button;
}

// A pair of buttons side by side; when one is hidden the other stands in the middle.
void CentreWhatShows(engine::RectTransform* pair) {
    auto* row = pair->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = 40;
    row->childAlignment = engine::TextAnchor::MiddleCenter;
    // Forced expansion would spread the buttons over the pair's whole width instead of keeping
    // them together in the middle.
    row->childForceExpandWidth = false;
    row->childForceExpandHeight = false;
}

}  // namespace

engine::GameObject* DailySignDialog::BuildTemplate() {
    engine::RectTransform* root = PopupTemplateRoot("DailySignDialog");
    engine::GameObject* go = root->gameObject();
    engine::RectTransform* panel = TemplatePanel(root, {1000, 1500});
    auto* dialog = go->AddComponent<DailySignDialog>();
    // Start indexes this list with the numeric value of RewardType, so the sprites have to stand
    // in the enum's order.
    dialog->m_spriteRewardIcons = {engine::Sprite::Load(SpritePath(RewardType::Coin)),
                                   engine::Sprite::Load(SpritePath(RewardType::SingleHint)),
                                   engine::Sprite::Load(SpritePath(RewardType::MarkAll))};
    TemplateLabel(TemplateRect("Title", panel, {800, 110}, {0, 650}), Loc::Get("Daily Bonus"), 64, kInk, true);

    engine::RectTransform* days = TemplateRect("ToolsImagePanel", panel, {940, 900}, {0, 110});
    dialog->transToolsImagePanel = days;
    const engine::Vector2 small{215, 420};
    // The centres are 235 apart for panels 215 wide, which leaves gaps of 20: the row stands at
    // -352.5, -117.5, 117.5 and 352.5.
    for (int i = 0; i < 4; ++i) BuildDay(dialog, days, i + 1, small, {-352.5f + i * 235, 230});
    for (int i = 0; i < 2; ++i) BuildDay(dialog, days, i + 5, small, {-352.5f + i * 235, -220});
    // Day 7 takes the last two places of the second row: 2 x 215 + 20 = 450 wide, centred at 235,
    // halfway between 117.5 and 352.5.
    BuildDay(dialog, days, 7, {450, 420}, {235, -220});

    engine::RectTransform* refresh = TemplateRect("NextRefreshTime", panel, {900, 120}, {0, -430});
    dialog->m_textNextRefreshTime = TemplateLabel(refresh, "", 38, kInk, false);

    // The earlier pair, for a day collected before this dialog opened.
    engine::RectTransform* earlier = TemplateRect("EarlierButtons", panel, {900, 160}, {0, -600});
    engine::Button* done = TemplateCaptionButton("ButtonDone", earlier, {400, 140}, {-220, 0}, kGreen, Loc::Get("Done"), 52);
    // A blue face with its own label covers the green button; videoDismiss hides it once the
    // multiple is won, and the green one shows.
    engine::RectTransform* blue = TemplateFill("Blue", done->transform());
    TemplateImage(blue, "", {0.18f, 0.50f, 0.85f, 1});
    TemplateLabel(TemplateFill("BlueTitle", blue), Loc::Get("Done"), 52, engine::Color::white(), true);
    dialog->doneButton = done;
    dialog->videoButton = BuildVideoButton("ButtonVideo", earlier, {220, 0}, dialog->m_textVideoButton, dialog->m_goVideoIcon);
    CentreWhatShows(earlier);
    dialog->m_buttonFinish =
        TemplateCaptionButton("ButtonFinish", panel, {420, 140}, {0, -600}, kGrey, Loc::Get("Close"), 52);
    dialog->m_buttonFinish->gameObject()->SetActive(false);  // the flows expect it hidden until collected
    dialog->m_buttonClose = TemplateCloseButton(panel, {440, 690});

    // The cover over the days while today's reward flies into the light.
    engine::RectTransform* cover = TemplateFill("ClaimMask", panel);
    cover->set_sizeDelta({4000, 4000});  // past the screen's edges in either orientation
    // Built without TemplateImage, which would turn raycastTarget off. The colour starts almost
    // transparent, and OnCheckFull fades it to 0.75.
    auto* coverImage = cover->gameObject()->AddComponent<engine::Image>();
    coverImage->set_color({0, 0, 0, 0.01f});
    dialog->m_imageClaimMask = coverImage;
    engine::RectTransform* light = TemplateRect("Light", cover, {360, 360}, {0, 150});
    dialog->m_imageLight = TemplateImage(light, "art/dailysign/light.png");
    light->gameObject()->SetActive(false);
    cover->gameObject()->SetActive(false);

    // The pair shown right after the collection, above the cover.
    engine::RectTransform* buttons = TemplateRect("ButtonPanel", panel, {900, 160}, {0, -600});
    dialog->m_buttonPanel = buttons->gameObject();
    dialog->doneButtonNew =
        TemplateCaptionButton("ButtonDoneNew", buttons, {400, 140}, {-220, 0}, kGreen, Loc::Get("Done"), 52);
    engine::Button* video =
        BuildVideoButton("ButtonVideoNew", buttons, {220, 0}, dialog->m_textVideoButtonNew, dialog->m_goVideoIconNew);
    engine::RectTransform* pulse = TemplateFill("Shine", video->transform());
    // First among the button's children, so the shine pulses behind the caption and the ad mark.
    pulse->SetAsFirstSibling();
    TemplateImage(pulse, "", {1, 1, 1, 0.35f});
    dialog->m_goVideoPulseNew = pulse->gameObject();
    auto* guide = video->gameObject()->AddComponent<GuideButton>();
    // Has to match the tag OnIconArrived passes to CheckAndShowSingleTimeGuide.
    guide->guideTag = "DailySign";
    guide->maskColor = GuideButton::kSeeThroughMask;
    // The finger and its ring to the right of the multiple, so "x5" stays readable.
    guide->fingerOffset = {150, -10};
    dialog->videoButtonNew = video;
    CentreWhatShows(buttons);
    buttons->gameObject()->SetActive(false);
    return go;
}
