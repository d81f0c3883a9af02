/*
 * Runs a prize wheel in three variants: one opened from the menu, one inside a game and one that
 * pays a held reward. Awake takes the prizes and weights for the variant, Start prepares the
 * buttons, and from then on m_wheelStatus decides what a tap and each Update do: Prepare, SpeedUp,
 * LoopRoating, SpeedDown, Stop. The prize is drawn before the wheel slows, and the slow-down is
 * then aimed at that slot. Claim pays once and closes. The in-game wheel starts by itself, and a
 * video either stops it or, on the first spin of the day, doubles the prize.
 */
#include "rewards/luckyspin/LuckySpinDialog.h"

#include <atomic>
#include <cmath>

#include "engine/anim/Tweens.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/core/Format.h"
#include "foundation/core/Saturating.h"
#include "foundation/core/UnsetHook.h"
#include "foundation/data/DataMgr.h"
#include "foundation/data/Player.h"
#include "foundation/services/Loc.h"
#include "foundation/services/SFXMgr.h"
#include "foundation/storage/PlayerPrefsMgr.h"
#include "foundation/ui/ControlBlock.h"
#include "foundation/ui/PopupPanelFit.h"
#include "foundation/ui/PopupTemplate.h"
#include "foundation/ui/UIMgr.h"
#include "platform/PnJni.h"
#include "platform/ad/AdInfo.h"
#include "platform/config/Q5Config.h"
#include "platform/server/ZuRewardMgr.h"
#include "rewards/luckyspin/LuckySpinWheel.h"

namespace {
constexpr const char* kClaimCountKey = "VideoLuckySpinClaimCount";
// The id belongs to the idle blink alone, so killing it leaves the other tweens of the dialog
// running.
constexpr const char* kLampTween = "lampAnimation";

}  // namespace

// Offered while today's count is below the daily cap: with a cap of 3 the third claimed spin
// closes it. Without the no-ads purchase the answer for the menu interstitial decides as well, the
// same ad id that OnStop shows.
bool LuckySpinDialog::IsLuckySpinOn() {
    const int today = DataMgr::S().adInfo().todayLuckySpinCount();
    if (today >= DataMgr::S().q5Config().GetOneDayMaxLuckySpinCount()) return false;
    return PnJni::IsIAPNoAD() || ADMgr::S().AskForAnInterstitial(kMenuInterstitialId, false);
}

// Counts the videos finished at the in-game wheel. It is kept across runs because TakeTable
// chooses the weight set by it the next time the wheel opens.
int LuckySpinDialog::claimCount() { return PlayerPrefsMgr::GetInt(kClaimCountKey, 0); }
void LuckySpinDialog::set_claimCount(int count) { PlayerPrefsMgr::SetInt(kClaimCountKey, count, true); }

LuckySpinDialog::LuckySpinDialog() {
    // Invoke and InvokeRepeating find these by their text, so the names must match the strings
    // used in SpeedUp, OnMainButtonClicked and Claim.
    RegisterMethod("SpinLoop", [](const std::string&) { SFXMgr::S().Effect(EffectSound::SpinLoop); });
    RegisterMethod("CloseSelf", [this](const std::string&) { CloseSelf(); });
}

// CloseNow closes the dialog by this name, so luckySpinType must not change while the dialog is
// open.
UIDialogName LuckySpinDialog::dialogName() const {
    switch (luckySpinType) {
        case LuckySpinType::InGameToGetCoins: return UIDialogName::InGameSpinDialog;
        case LuckySpinType::RetainBonus: return UIDialogName::RetainLuckySpinDialog;
        default: return UIDialogName::FullScreenLuckySpinDialog;
    }
}

// ---- creation

void LuckySpinDialog::Awake() {
    // Needs luckySpinType to be set already. Start and the later steps read the table taken here,
    // and it is not taken again.
    TakeTable();
    if (engine::Image* mask = m_imageClaimMask.get()) mask->gameObject()->SetActive(false);
    if (engine::RectTransform* box = m_imageBonusContainer.get()) box->gameObject()->SetActive(false);
}

void LuckySpinDialog::TakeTable() {
    LuckySpinWheel::Table table;
    switch (luckySpinType) {
        case LuckySpinType::InMenuToGetCoins: table = LuckySpinWheel::MenuTable(); break;
        case LuckySpinType::InGameToGetCoins: {
            // A restored count outside the table's sets reads as the first set and is stored so.
            const int stored = claimCount();
            if (!LuckySpinWheel::IsStoredClaimCountInRange(stored)) set_claimCount(0);
            table = LuckySpinWheel::InGameTable(LuckySpinWheel::WeightSetOf(stored));
            // The in-game wheel has its own speed and a short run-up. Both the run-up and the
            // slow-down use wheelMaxSpeed, so it must be settled before the wheel starts.
            wheelMaxSpeed = 400;
            speedUpDuration = 0.2f;
            // Copied once for the life of the dialog. Pay clears the stored flag, but the steps
            // around it still have to treat this spin as the first of the day.
            m_bDailyFirst = DataMgr::S().adInfo().todayFirstInGameSpin();
            break;
        }
        case LuckySpinType::RetainBonus: {
            // There may be no held reward to build a table from; m_noTable then makes the main
            // button ignore taps, so the wheel is not started.
            const auto held = LuckySpinWheel::RetainTable(ZuRewardMgr::S().reward());
            if (held) table = *held;
            else m_noTable = true;
            break;
        }
    }
    m_bonusNum = table.bonusNum;
    m_weights = table.weights;
}

// ---- first frame

void LuckySpinDialog::Start() {
    const bool inGame = luckySpinType == LuckySpinType::InGameToGetCoins;
    if (inGame) {
        static std::atomic_flag told;
        // The hook is asked once, here. While the guide runs, AskVideo counts the video as watched
        // without showing an ad.
        if (isGuideWorking) m_bAdGuide = isGuideWorking();
        else Tessel::LogUnsetHookOnce(told, "LuckySpinDialog: isGuideWorking is not installed");
        if (m_bAdGuide && m_bDailyFirst)
            if (engine::GameObject* icon = m_goVideoIcon.get()) icon->SetActive(false);
    }
    if (engine::Button* b = m_mainButton.get()) b->onClick.Add(this, &LuckySpinDialog::OnMainButtonClicked);
    if (engine::Button* b = m_videoButton.get()) b->onClick.Add(this, &LuckySpinDialog::OnVideoButtonClicked);
    if (engine::Button* b = m_closeButton.get()) b->onClick.Add(this, &LuckySpinDialog::OnCloseButtonClicked);
    WriteSlotLabels();
    if (engine::Text* t = m_buttonText.get()) t->set_text(Loc::Get("Spin Now!"));

    if (inGame) {
        // On the first spin of the day the close button starts at zero size and OnStop grows it
        // in, so there is nothing to tap before there is a prize.
        if (engine::Button* close = m_closeButton.get()) close->transform()->set_localScale(m_bDailyFirst ? engine::Vector3{0, 0, 1} : engine::Vector3::one());
        for (engine::Button* b : {m_mainButton.get(), m_videoButton.get()})
            if (b) b->gameObject()->SetActive(false);
        // No tap starts this wheel. It leaves Prepare at once, and the main button comes back only
        // when there is something to tap.
        SpeedUp();
        return;
    }
    if (luckySpinType == LuckySpinType::InMenuToGetCoins) {
        if (engine::Text* t = m_remainTimesText.get()) {
            const int max = DataMgr::S().q5Config().GetOneDayMaxLuckySpinCount();
            // Shows spins left over the cap: a cap of 5 with 2 already claimed reads "(3/5)".
            const int left = max - DataMgr::S().adInfo().todayLuckySpinCount();
            t->set_text("(" + std::to_string(left) + "/" + std::to_string(max) + ")");
        }
    }
    StartIdleBlink();
}

void LuckySpinDialog::WriteSlotLabels() {
    // Labels beyond the end of the table are blanked, so a short table does not leave old numbers
    // on the wheel.
    for (size_t i = 0; i < m_allBonusTexts.size(); ++i)
        if (engine::Text* t = m_allBonusTexts[i].get()) t->set_text(i < m_bonusNum.size() ? std::to_string(m_bonusNum[i]) : "");
}

// ---- lamps

void LuckySpinDialog::LightLamps(int phase, bool all) {
    for (size_t i = 0; i < m_allLampImages.size(); ++i) {
        engine::Image* lamp = m_allLampImages[i].get();
        if (!lamp) continue;
        const bool lit = all || static_cast<int>(i % 2) == phase;
        // The sprite index is made of two bits: 1 for a lamp that is not every third one, 2 for a
        // lit lamp. With phase 0, lamp 4 gives 1 + 2 = 3 and lamp 3 gives 0. BuildWheel loads the
        // four sprites in this order.
        const size_t bits = (i % 3 != 0 ? 1u : 0u) | (lit ? 2u : 0u);
        if (bits < m_allLampSprites.size()) lamp->set_sprite(m_allLampSprites[bits]);
    }
}

void LuckySpinDialog::StartIdleBlink() {
    // Remembers the phase last painted, so sprites are set only when it changes. It is shared
    // because the callback outlives this method, and -1 makes the first call paint.
    auto phase = std::make_shared<int>(-1);
    LightLamps(0, false);
    engine::Tweens::Float(0, 2, 1, [this, phase](float v) {
        // The value runs from 0 to 2 in a second, so each phase lasts half a second; the remainder
        // turns the end value 2 back into phase 0.
        const int p = static_cast<int>(v) % 2;
        if (p == *phase) return;
        *phase = p;
        LightLamps(p, false);
    })->SetEase(engine::Ease::Linear)->SetLoops(-1)->SetId(kLampTween)->SetTarget(gameObject());
}

// ---- turning

void LuckySpinDialog::OnMainButtonClicked() {
    SFXMgr::S().Basic(BasicSound::Tap);
    if (m_noTable) return;
    engine::Button* main = m_mainButton.get();
    const bool inGame = luckySpinType == LuckySpinType::InGameToGetCoins;
    switch (m_wheelStatus) {
        case WheelStatus::Prepare:
            if (inGame) return;
            if (engine::Text* t = m_remainTimesText.get()) t->gameObject()->SetActive(false);
            HideButton(main, 0.25f);
            // The blink has to end before all lamps are lit, or its next phase change would put
            // half of them out again.
            engine::Tweens::Kill(kLampTween);
            LightLamps(0, true);
            // An empty tween used as a half-second wait; its target ties it to the dialog's
            // object.
            engine::Tweens::Float(0, 1, 0.5f, [](float) {})->SetTarget(gameObject())->OnComplete([this] { SpeedUp(); });
            m_wheelStatus = WheelStatus::SpeedUp;  // taps while it waits do nothing
            return;
        case WheelStatus::LoopRoating:
            if (inGame) {
                if (m_bDailyFirst) return;
                // The tap only asks for the video. The wheel keeps turning until videoDismiss
                // reports success, and a failed video leaves the button usable for another try.
                AskVideo();
                return;
            }
            HideButton(main, 0.25f);
            // The slot is drawn first because BeginSlowDown computes the stopping angle from it.
            m_bonusIndex = GetBonusIndex();
            BeginSlowDown();
            CancelInvoke("SpinLoop");
            SFXMgr::S().Effect(EffectSound::SpinStop);
            return;
        case WheelStatus::Stop:
            Claim();
            return;
        default: return;
    }
}

void LuckySpinDialog::SpeedUp() {
    // The ticking belongs to the wheels that a tap stops; that tap cancels it, and OnDestroy
    // cancels whatever is still scheduled.
    if (luckySpinType != LuckySpinType::InGameToGetCoins) InvokeRepeating("SpinLoop", 0.8f, 0.3f);
    m_wheelCurrentSpeed = 0;
    m_wheelStatus = WheelStatus::SpeedUp;
    engine::Tweens::Float(0, wheelMaxSpeed, speedUpDuration, [this](float v) { m_wheelCurrentSpeed = v; })
        ->SetEase(engine::Ease::InCirc)
        ->SetTarget(gameObject())
        ->OnComplete([this] { OnSpeedUpEnd(); });
}

void LuckySpinDialog::OnSpeedUpEnd() {
    m_wheelStatus = WheelStatus::LoopRoating;
    // Set exactly, since Update hands wheelMaxSpeed, not the current speed, to the slow-down
    // formulas.
    m_wheelCurrentSpeed = wheelMaxSpeed;
    if (luckySpinType == LuckySpinType::InGameToGetCoins) {
        // The first spin of the day needs neither tap nor video: the slot is drawn and the wheel
        // slows as soon as it reaches full speed.
        if (m_bDailyFirst) {
            m_bonusIndex = GetBonusIndex();
            BeginSlowDown();
            return;
        }
        if (engine::Text* t = m_buttonText.get()) {
            t->set_text(Loc::Get("Tap to Stop"));
            if (!m_bAdGuide) {
                if (engine::GameObject* icon = m_goVideoIcon.get()) icon->SetActive(true);
                // Moves the caption to the right to make room for the video icon. OnStop hides the
                // icon and puts the caption back to 0.
                if (auto* rt = t->GetComponent<engine::RectTransform>()) rt->set_anchoredPosition({60, rt->anchoredPosition().y});
            }
        }
        ShowButton(m_mainButton.get(), 0, true);
        return;
    }
    if (engine::Text* t = m_buttonText.get()) t->set_text(Loc::Get("Stop"));
    ShowButton(m_mainButton.get(), 0, true);
}

void LuckySpinDialog::Update() {
    const float dt = engine::Time::deltaTime();
    if (m_wheelStatus == WheelStatus::SpeedUp || m_wheelStatus == WheelStatus::LoopRoating) {
        // The angle falls, so the wheel turns clockwise, and the remainder keeps it within one
        // turn. At speed 400 and a frame of 0.05 s, -350 becomes -370 and is stored as -10.
        m_wheelRotation = std::fmod(m_wheelRotation - m_wheelCurrentSpeed * dt, 360.0f);
    } else if (m_wheelStatus == WheelStatus::SpeedDown) {
        m_wheelStopPassedTime += dt;
        const float T = LuckySpinWheel::StopTime(m_wheelStopNeededRotationAngle, wheelMaxSpeed);
        // Computed from the starting angle and the total time passed instead of being added up per
        // frame, so the frame rate does not shift the slot it ends on.
        m_wheelRotation = m_wheelStopBeganRotation +
                          LuckySpinWheel::SlowDownTurn(m_wheelStopPassedTime, m_wheelStopNeededRotationAngle, wheelMaxSpeed);
        // OnStop changes the status, so this is the last frame that moves the wheel; the final
        // angle is still written below.
        if (m_wheelStopPassedTime >= T) OnStop();
    } else {
        return;
    }
    if (engine::RectTransform* wheel = m_wheelObject.get()) wheel->set_localEulerAngles({0, 0, m_wheelRotation});
}

// Returns -1 for weights that cannot be used. BeginSlowDown, SlotCoins and the label code each
// check for that value before using the index.
int LuckySpinDialog::GetBonusIndex() {
    if (!LuckySpinWheel::IsUsable(m_weights)) return -1;
    return LuckySpinWheel::PickIndex(m_weights, engine::Random::Range(0, LuckySpinWheel::WeightSum(m_weights)));
}

void LuckySpinDialog::BeginSlowDown() {
    if (m_bonusIndex < 0) return;
    // Slot k sits k x 72 degrees clockwise from the top, so turning the wheel by the same angle
    // the other way brings it under the pointer. Slot 2 therefore asks for a rotation of 144.
    const float target = m_bonusIndex * 360.0f / LuckySpinWheel::kSlotCount;
    m_wheelStopNeededRotationAngle =
        LuckySpinWheel::NeededAngle(LuckySpinWheel::UpAngle(m_wheelRotation), LuckySpinWheel::UpAngle(target));
    m_wheelStopBeganRotation = m_wheelRotation;
    m_wheelStopPassedTime = 0;
    // Update reads the needed angle, the starting angle and the time as soon as the status is
    // SpeedDown, so they are all set before it.
    m_wheelStatus = WheelStatus::SpeedDown;
}

// ---- the stop and the prize

void LuckySpinDialog::OnStop() {
    m_wheelStatus = WheelStatus::Stop;
    if (engine::Text* t = m_buttonText.get()) t->set_text(Loc::Get("Claim"));
    // Blocks the button under its new "Claim" caption until ShowButton has finished bringing it
    // in.
    if (engine::Button* main = m_mainButton.get()) main->set_interactable(false);
    if (luckySpinType == LuckySpinType::InGameToGetCoins) {
        static std::atomic_flag told;
        if (finishGuide) finishGuide();
        else Tessel::LogUnsetHookOnce(told, "LuckySpinDialog: finishGuide is not installed");
        // After the first spin of the day the player chooses: the video button doubles the prize,
        // the close button claims it as it is. The main button stays hidden until the video was
        // watched.
        if (m_bDailyFirst) {
            ShowButton(m_closeButton.get(), 1.25f, true);
            ShowButton(m_videoButton.get(), 1.15f, true);
        } else {
            if (engine::GameObject* icon = m_goVideoIcon.get()) icon->SetActive(false);
            if (engine::Text* t = m_buttonText.get())
                if (auto* rt = t->GetComponent<engine::RectTransform>()) rt->set_anchoredPosition({0, rt->anchoredPosition().y});
            ShowButton(m_mainButton.get(), 0, true);
        }
    } else {
        ShowButton(m_mainButton.get(), 0, true);
        if (luckySpinType == LuckySpinType::InMenuToGetCoins) ADMgr::S().ShowInterstitialAD(kMenuInterstitialId, 0.3f, false);
    }
    // Three blinks of all lamps together.
    engine::Tweens::Kill(kLampTween);
    // The value passes through six steps of a third of a second. Steps 1, 3 and 5 light every
    // lamp, and the end value 6 leaves them all dark.
    engine::Tweens::Float(0, 6, 2, [this](float v) { LightLamps(-1, static_cast<int>(v) % 2 == 1); })
        ->SetEase(engine::Ease::Linear)
        ->SetTarget(gameObject());
    RevealPrize();
}

// Runs as a chain: the mask darkens for 0.3 s, then the light grows, then the label of the drawn
// slot flies to it. Without a mask nothing is revealed, but the prize can still be claimed.
void LuckySpinDialog::RevealPrize() {
    engine::Image* mask = m_imageClaimMask.get();
    if (!mask) return;
    mask->gameObject()->SetActive(true);
    mask->set_color({0, 0, 0, 0});
    engine::Tweens::ColorTo(mask, {0, 0, 0, 0.75f}, 0.3f)->OnComplete([this] {
        engine::Image* light = m_imageLight.get();
        if (engine::RectTransform* box = m_imageBonusContainer.get()) box->gameObject()->SetActive(true);
        if (!light) return;
        light->gameObject()->SetActive(true);
        light->set_color({1, 1, 1, 0});
        light->transform()->set_localScale(engine::Vector3::one());
        engine::Tweens::Scale(light->transform(), 2.5f, 0.5f)->SetEase(engine::Ease::InSine);
        engine::Tweens::ColorTo(light, {1, 1, 1, 0.7f}, 0.8f);
        // The picked slot's label group flies onto the light.
        if (m_bonusIndex < 0 || m_bonusIndex >= static_cast<int>(m_allBonusTexts.size())) return;
        engine::Text* label = m_allBonusTexts[m_bonusIndex].get();
        engine::Transform* group = label ? label->transform()->parent() : nullptr;
        if (!group) return;
        // Takes the label out of the turned wheel while keeping its place on the screen. Claim and
        // Pay later use m_bonusContainer to shrink it and to start the coins from it.
        group->SetParent(light->transform()->parent(), true);
        m_bonusContainer = group->GetComponent<engine::RectTransform>();
        const engine::Vector3 p0 = group->position();
        const engine::Vector3 p3 = light->transform()->position();
        // Control points of a cubic Bezier curve. The two middle ones lie to the left of the
        // start, one above and one below, so the label swings out before it heads for the light.
        m_bonusAppearBezierControl[0] = p0;
        m_bonusAppearBezierControl[1] = p0 + engine::Vector3{-0.5f, 0.5f, 0};
        m_bonusAppearBezierControl[2] = p0 + engine::Vector3{-0.5f, -1, 0};
        m_bonusAppearBezierControl[3] = p3;
        group->set_localEulerAngles({0, 0, 0});
        engine::Tweens::Float(0, 1, 0.6f, [this, group](float t) {
            const engine::Vector3* c = m_bonusAppearBezierControl;
            const float u = 1 - t;
            // The four weights always sum to 1; halfway, at t = 0.5, they are 1/8, 3/8, 3/8 and
            // 1/8. The label meanwhile grows to one and a half times its size.
            group->set_position(c[0] * (u * u * u) + c[1] * (3 * u * u * t) + c[2] * (3 * u * t * t) + c[3] * (t * t * t));
            group->set_localScale(engine::Vector3::one() * (1 + 0.5f * t));
        })->SetEase(engine::Ease::InQuad)->SetTarget(group->gameObject());
    });
}

void LuckySpinDialog::ShowMultipleIcon() {
    StartCoroutine([](LuckySpinDialog* self) -> engine::Routine {
        co_await engine::NextFrame{};
        if (self->m_bonusIndex >= 0 && self->m_bonusIndex < static_cast<int>(self->m_allBonusIcon.size()))
            if (engine::Image* icon = self->m_allBonusIcon[self->m_bonusIndex].get()) {
                icon->set_sprite(self->m_sprShuzi2);
                icon->SetNativeSize();
            }
    }(this));
}

// Changes the display only; Pay does the doubling. Both use the same saturating sum, so the text
// agrees with the payout: 50 reads "50 x2 = 100".
void LuckySpinDialog::ShowDoubled() {
    if (m_bonusIndex < 0 || m_bonusIndex >= static_cast<int>(m_allBonusTexts.size())) return;
    const int coins = SlotCoins();
    if (engine::Text* t = m_allBonusTexts[m_bonusIndex].get())
        t->set_text(std::to_string(coins) + " x2 = " + std::to_string(Tessel::SaturatingAdd(coins, coins)));
    if (m_bonusIndex < static_cast<int>(m_allBonusIcon.size()))
        if (engine::Image* icon = m_allBonusIcon[m_bonusIndex].get()) icon->set_sprite(m_sprShuzi2);
}

// An index outside the table is worth 0 coins, which covers the -1 of a spin without usable
// weights.
int LuckySpinDialog::SlotCoins() const {
    if (m_bonusIndex < 0 || m_bonusIndex >= static_cast<int>(m_bonusNum.size())) return 0;
    return m_bonusNum[m_bonusIndex];
}

// ---- videos

void LuckySpinDialog::OnVideoButtonClicked() {
    // The doubling video is taken only between the stop and the claim, and only once.
    if (m_claimed || m_wheelStatus != WheelStatus::Stop || isWatchedVideo) return;
    AskVideo();
}

void LuckySpinDialog::AskVideo() {
    if (m_bAdGuide) {
        videoDismiss(true, ADMgr::AdType::RewardedVideo);
        return;
    }
    // The listener is added only when the ad was accepted. It captures this, which is why
    // OnDestroy removes it again.
    if (ADMgr::S().ShowVideoAD(videoADID, true))
        ADMgr::S().AddRewardVideoListener(videoADID, gameObject(),
                                          [this](bool result, ADMgr::AdType type) { videoDismiss(result, type); });
}

void LuckySpinDialog::videoDismiss(bool result, ADMgr::AdType) {
    // Only the first successful video before the claim counts. Later or repeated results change
    // neither the prize nor the stored count.
    if (!result || luckySpinType != LuckySpinType::InGameToGetCoins || m_claimed || isWatchedVideo) return;
    isWatchedVideo = true;
    // Affects the next opening of the wheel; the weights of this spin were taken in Awake.
    set_claimCount(Tessel::SaturatingAdd(claimCount(), 1));
    m_bAdGuide = false;
    // On later spins the video pays for the stop, not for a double prize. The close button goes
    // too, so the player cannot leave while the wheel runs down to the prize.
    if (!m_bDailyFirst) {
        HideButton(m_mainButton.get(), 0.25f);
        if (m_wheelStatus == WheelStatus::LoopRoating) {
            m_bonusIndex = GetBonusIndex();
            BeginSlowDown();
        }
        HideButton(m_closeButton.get(), 0.3f);
        return;
    }
    if (m_wheelStatus != WheelStatus::Stop) return;
    HideButton(m_videoButton.get(), 0.25f);
    // Takes the place of the video button, which sits at the same spot, once that one has shrunk.
    // By now its caption is "Claim".
    ShowButton(m_mainButton.get(), 0.3f, true);
    ShowDoubled();
}

// ---- claim and close

void LuckySpinDialog::Claim() {
    // Both the main and the close button can lead here, so the flag is set before anything is
    // paid.
    if (m_claimed) return;
    m_claimed = true;
    if (engine::Image* light = m_imageLight.get()) engine::Tweens::ColorTo(light, {1, 1, 1, 0}, 0.2f);
    if (engine::RectTransform* group = m_bonusContainer.get()) {
        // Ends the flight first, because its callback sets the scale on every step and would work
        // against the shrinking.
        engine::Tweens::KillTarget(group->gameObject());
        engine::Tweens::Scale(group, 0.0f, 0.2f)->OnComplete([group] { group->gameObject()->SetActive(false); });
    }
    HideButton(m_mainButton.get(), 0.25f);
    HideButton(m_closeButton.get(), 0.25f);
    // Paid at once and not at the close, so nothing that happens during the closing delay can lose
    // the coins.
    Pay();
    ControlBlock::Show(nullptr);
    // Remembers that this dialog raised the block, so that CloseNow or OnDestroy lowers it exactly
    // once.
    m_isTriggerBlock = true;
    Invoke("CloseSelf", 0.4f);
}

void LuckySpinDialog::Pay() {
    int coins = SlotCoins();
    AdInfo& info = DataMgr::S().adInfo();
    switch (luckySpinType) {
        case LuckySpinType::InMenuToGetCoins:
            // Counted at the claim, not at the start of the spin; IsLuckySpinOn compares this
            // number with the daily cap.
            info.set_todayLuckySpinCount(Tessel::SaturatingAdd(info.todayLuckySpinCount(), 1));
            break;
        case LuckySpinType::InGameToGetCoins:
            if (m_bDailyFirst) {
                // Only the first spin of the day is doubled by a video: 50 coins become 100. On
                // later spins the video was already spent on stopping the wheel.
                if (isWatchedVideo) coins = Tessel::SaturatingAdd(coins, coins);
                info.set_todayFirstInGameSpin(false);
            }
            break;
        case LuckySpinType::RetainBonus:
            ZuRewardMgr::S().GetReward(ZuRewardMgr::S().reward().rewardId);
            break;
    }
    Player& player = DataMgr::S().player();
    player.AddCoins(coins);
    // The coins start from the flown label, or from the origin when no label was taken out.
    const engine::Vector3 from = m_bonusContainer ? m_bonusContainer->position() : engine::Vector3{0, 0, 0};
    UIMgr::S().AddCoins(coins, from, nullptr, true);
}

void LuckySpinDialog::CloseSelf() {
    if (luckySpinType == LuckySpinType::InGameToGetCoins) CloseAnimation();
    else CloseNow();
}

void LuckySpinDialog::OnCloseButtonClicked() {
    if (m_closing) return;
    // The menu wheel closes in any state, without paying and without counting a spin.
    if (luckySpinType == LuckySpinType::InMenuToGetCoins) {
        CloseNow();
        return;
    }
    if (luckySpinType == LuckySpinType::InGameToGetCoins && m_bDailyFirst) {
        // The first in-game spin cannot be dismissed: before the stop the tap does nothing, after
        // it the tap claims the prize.
        if (m_wheelStatus == WheelStatus::Stop) Claim();
        return;
    }
    if (m_claimed) return;
    SFXMgr::S().Basic(BasicSound::Tap);
    if (engine::Button* close = m_closeButton.get()) close->set_interactable(false);
    CloseAnimation();
}

void LuckySpinDialog::CloseAnimation() {
    if (m_closing) return;
    // Set before the first tween so that a second request during the 0.3 s of fading and shrinking
    // does not start another close.
    m_closing = true;
    auto shrink = [this] {
        engine::RectTransform* box = m_rtWheelContainer.get();
        if (!box) {
            CloseNow();
            return;
        }
        engine::Tweens::Scale(box, engine::Vector3{0, 0, 1}, 0.15f)->OnComplete([this] { CloseNow(); });
    };
    // The dim fades first and the wheel shrinks after it. A missing part is skipped, so CloseNow
    // is reached either way.
    if (engine::Image* self = m_imageSelf.get()) engine::Tweens::ColorTo(self, {0, 0, 0, 0}, 0.15f)->OnComplete(shrink);
    else shrink();
}

void LuckySpinDialog::CloseNow() {
    m_closing = true;
    // Everything needed after the close is moved into locals, since closing may destroy this
    // object. From CloseUIDialog on, no member is touched.
    CloseCallback callback = std::move(closeCallback);
    closeCallback = nullptr;
    const bool raised = m_isTriggerBlock;
    // Cleared before closing so that OnDestroy does not lower the same block a second time.
    m_isTriggerBlock = false;
    UIMgr::S().CloseUIDialog(dialogName());
    // Runs after the dialog was closed but before the block is lowered, so input stays blocked
    // while the callback works.
    if (callback) callback();
    if (raised) ControlBlock::Hide();
}

void LuckySpinDialog::OnDestroy() {
    CancelInvoke();
    SFXMgr::S().Stop();
    // Covers a dialog destroyed without CloseNow, for instance within the delay after Claim; the
    // block would otherwise stay up.
    if (m_isTriggerBlock) {
        m_isTriggerBlock = false;
        ControlBlock::Hide();
    }
    if (luckySpinType == LuckySpinType::InGameToGetCoins) {
        ADMgr::S().RemoveRewardVideoListener(videoADID);
        SFXMgr::S().Basic(BasicSound::CloseDialog);
    }
    if (engine::Button* b = m_mainButton.get()) b->onClick.Remove(this, &LuckySpinDialog::OnMainButtonClicked);
    if (engine::Button* b = m_videoButton.get()) b->onClick.Remove(this, &LuckySpinDialog::OnVideoButtonClicked);
    if (engine::Button* b = m_closeButton.get()) b->onClick.Remove(this, &LuckySpinDialog::OnCloseButtonClicked);
}

// ---- buttons appearing and going

void LuckySpinDialog::ShowButton(engine::Button* button, float delay, bool tappableAtEnd) {
    // Starts at zero size, so the button stays unseen during the delay, and accepts taps only once
    // it has fully grown. A delay of 1.15 makes it usable after 1.65 s.
    if (!button) return;
    button->gameObject()->SetActive(true);
    button->set_interactable(false);
    // Drops a HideButton tween that is still running, which would otherwise shrink the button
    // again.
    engine::Tweens::KillTarget(button->transform());
    button->transform()->set_localScale({0, 0, 1});
    // The button may be gone when the tween ends, so the callback checks the reference instead of
    // holding a plain pointer.
    engine::Ref<engine::Button> ref(button);
    engine::Tweens::Scale(button->transform(), 1.0f, 0.5f)
        ->SetEase(engine::Ease::OutBack)
        ->SetDelay(delay)
        ->OnComplete([ref, tappableAtEnd] {
            if (engine::Button* b = ref.get()) b->set_interactable(tappableAtEnd);
        });
}

void LuckySpinDialog::HideButton(engine::Button* button, float duration) {
    if (!button) return;
    // Taps end at once, not when the shrinking is done. The object stays active at zero size, and
    // ShowButton can bring it back.
    button->set_interactable(false);
    engine::Tweens::KillTarget(button->transform());
    engine::Tweens::Scale(button->transform(), engine::Vector3{0, 0, 1}, duration)->SetEase(engine::Ease::InCirc);
}

// ---- templates

namespace {

engine::Image* TemplateImage(engine::RectTransform* rt, const std::string& sprite, engine::Color color = {1, 1, 1, 1}) {
    auto* image = rt->gameObject()->AddComponent<engine::Image>();
    if (!sprite.empty()) image->set_sprite(engine::Sprite::Load(sprite));
    image->set_color(color);
    // Pictures take no raycasts, so an icon on a button does not catch the tap; only the dim turns
    // this on again.
    image->raycastTarget = false;
    return image;
}

// Makes one template for all three variants and hands its parts to the dialog. Parts that only one
// variant has stay null in the others, which is why the dialog checks them before use.
engine::GameObject* BuildWheel(const std::string& name, LuckySpinDialog::LuckySpinType type) {
    using namespace PopupColors;
    using Type = LuckySpinDialog::LuckySpinType;
    engine::RectTransform* root = PopupTemplateRoot(name);
    engine::GameObject* go = root->gameObject();
    auto* dialog = go->AddComponent<LuckySpinDialog>();
    dialog->luckySpinType = type;
    // The dim behind the wheel also keeps taps from what lies beneath.
    engine::Image* dim = TemplateImage(root, "", kDim);
    dim->raycastTarget = true;
    dialog->m_imageSelf = dim;

    // Laid out for the portrait reference; shrunk whole where the screen is lower.
    engine::RectTransform* box = TemplateRect("WheelContainer", root, {1000, 1400}, {0, 0});
    box->gameObject()->AddComponent<PopupPanelFit>();
    dialog->m_rtWheelContainer = box;
    const std::string title = type == Type::InGameToGetCoins ? "Lucky Spin" : (type == Type::RetainBonus ? "Welcome Back" : "Lucky Spin");
    TemplateLabel(TemplateRect("Title", box, {900, 110}, {0, 620}), Loc::Get(title), 72, {1, 0.86f, 0.35f, 1}, true);

    const engine::Vector2 centre{0, 120};
    // Lamps round the rim.
    constexpr int kLamps = 18;
    for (int i = 0; i < kLamps; ++i) {
        // Eighteen lamps stand 20 degrees apart, lamp 0 at the top. The count divides by 2 and by
        // 3, so both the blinking and the pattern of every third lamp close round the ring without
        // a break.
        const float a = i * 2 * 3.14159265f / kLamps;
        engine::RectTransform* lamp = TemplateRect("Lamp" + std::to_string(i), box, {48, 48},
                                                   {centre.x + 392 * std::sin(a), centre.y + 392 * std::cos(a)});
        dialog->m_allLampImages.push_back(TemplateImage(lamp, "art/luckyspin/lamp_0.png"));
    }
    for (int bits = 0; bits < 4; ++bits)
        dialog->m_allLampSprites.push_back(engine::Sprite::Load("art/luckyspin/lamp_" + std::to_string(bits) + ".png"));

    engine::RectTransform* wheel = TemplateRect("Wheel", box, {720, 720}, centre);
    TemplateImage(wheel, "art/luckyspin/wheel.png");
    dialog->m_wheelObject = wheel;
    for (int k = 0; k < LuckySpinWheel::kSlotCount; ++k) {
        // Slot k lies k x 72 degrees clockwise from the top, read from the centre outwards.
        const float a = k * 72 * 3.14159265f / 180;
        // Slot 1, at 72 degrees, lands near (219, 71). Text and icon share this group because
        // RevealPrize moves the parent of the text, and they are added in slot order because the
        // drawn index addresses both lists.
        engine::RectTransform* group = TemplateRect("Bonus" + std::to_string(k), wheel, {220, 200}, {230 * std::sin(a), 230 * std::cos(a)});
        group->set_localEulerAngles({0, 0, -72.0f * k});
        engine::RectTransform* icon = TemplateRect("Icon", group, {80, 80}, {0, 45});
        dialog->m_allBonusIcon.push_back(TemplateImage(icon, "art/ui/icon_coin.png"));
        dialog->m_allBonusTexts.push_back(TemplateLabel(TemplateRect("Text", group, {220, 70}, {0, -30}), "", 50, {1, 1, 1, 1}, true));
    }
    engine::RectTransform* pointer = TemplateRect("Pointer", box, {90, 112}, {centre.x, centre.y + 350});
    TemplateImage(pointer, "art/luckyspin/pointer.png");

    // The prize reveal: the darkening mask, and the light the picked label flies onto.
    // Over the whole screen whatever the container's scale.
    engine::RectTransform* mask = TemplateRect("ClaimMask", box, {6000, 6000}, {0, 0});
    dialog->m_imageClaimMask = TemplateImage(mask, "", {0, 0, 0, 0});
    engine::RectTransform* bonusBox = TemplateRect("BonusContainer", box, {600, 600}, centre);
    dialog->m_imageBonusContainer = bonusBox;
    engine::RectTransform* light = TemplateRect("Light", bonusBox, {400, 400}, {0, 0});
    dialog->m_imageLight = TemplateImage(light, "art/luckyspin/light.png");
    engine::RectTransform* multiple = TemplateRect("Multiple", bonusBox, {160, 100}, {150, 120});
    TemplateImage(multiple, "art/luckyspin/x2.png");
    multiple->gameObject()->SetActive(false);
    dialog->m_goMultiple = multiple->gameObject();
    dialog->m_sprShuzi2 = engine::Sprite::Load("art/luckyspin/x2.png");

    // The main button, with the video mark the in-game wheel moves into it.
    engine::Text* caption = nullptr;
    engine::Button* main = TemplateCaptionButton("MainButton", box, {520, 150}, {0, -420}, kGreen, Loc::Get("Spin Now!"), 52, &caption);
    dialog->m_mainButton = main;
    dialog->m_buttonText = caption;
    engine::RectTransform* videoIcon = TemplateRect("VideoIcon", main->transform(), {72, 72}, {-170, 0});
    TemplateImage(videoIcon, "art/dailysign/video.png");
    videoIcon->gameObject()->SetActive(false);
    dialog->m_goVideoIcon = videoIcon->gameObject();
    engine::RectTransform* coin = TemplateRect("CoinIcon", main->transform(), {60, 60}, {190, 0});
    TemplateImage(coin, "art/ui/icon_coin.png");
    coin->gameObject()->SetActive(false);
    dialog->m_goCoinIcon = coin->gameObject();

    if (type == Type::InMenuToGetCoins)
        dialog->m_remainTimesText = TemplateLabel(TemplateRect("RemainTimes", box, {600, 70}, {0, -540}), "", 44, {1, 1, 1, 1}, false);
    if (type == Type::InGameToGetCoins) {
        engine::Text* videoCaption = nullptr;
        // Lies exactly where the main button is. The two take turns: OnStop brings in this one on
        // the first spin of the day, and videoDismiss swaps it for the main button.
        engine::Button* video =
            TemplateCaptionButton("VideoButton", box, {520, 150}, {0, -420}, {0.16f, 0.45f, 0.85f, 1}, "x2", 56, &videoCaption);
        engine::RectTransform* mark = TemplateRect("VideoMark", video->transform(), {72, 72}, {-170, 0});
        TemplateImage(mark, "art/dailysign/video.png");
        dialog->m_videoButton = video;
    }
    dialog->m_closeButton = TemplateCloseButton(box, {440, 640});
    return go;
}

}  // namespace

// The template names are spelled like the UIDialogName values that dialogName returns for the same
// types.
engine::GameObject* LuckySpinDialog::BuildMenuTemplate() { return BuildWheel("FullScreenLuckySpinDialog", LuckySpinType::InMenuToGetCoins); }
engine::GameObject* LuckySpinDialog::BuildInGameTemplate() { return BuildWheel("InGameSpinDialog", LuckySpinType::InGameToGetCoins); }
engine::GameObject* LuckySpinDialog::BuildRetainTemplate() { return BuildWheel("RetainLuckySpinDialog", LuckySpinType::RetainBonus); }
