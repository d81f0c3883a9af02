/*
 * Runs the reward chest popup from opening to payout and builds its template. Show opens the
 * dialog and puts the caller's callback in a shared holder; Start hands the chest its numbers and
 * hides the buttons until the chest reports back through OnChestAnimationOver. The player then
 * either closes, or watches a video whose success credits the extra coins at once and swaps Watch
 * and Close for Claim. Both ways out close the dialog and run the same holder, Close directly and
 * Claim through the coin flight. Calls that may come late reach the dialog through a Ref that is
 * checked first.
 */
#include "shell/ResultRewardDialog.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/loc/Localization.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/core/Format.h"
#include "foundation/core/Saturating.h"
#include "foundation/data/DataMgr.h"
#include "foundation/data/Player.h"
#include "foundation/services/GameDefines.h"
#include "foundation/services/Loc.h"
#include "foundation/services/SFXMgr.h"
#include "foundation/ui/PopupTemplate.h"
#include "foundation/ui/UIMgr.h"
#include "platform/PnJni.h"
#include "platform/ad/ADMgr.h"
#include "platform/ad/AdInfo.h"
#include "platform/config/Q5Config.h"
#include "rewards/iap/IAPMgr.h"
#include "shell/ButtonRemoveAds.h"
#include "shell/ResultChestComponent.h"

namespace {

// Zero without GameDefines: the chest then gets a base of 0 and a watched video pays 0.
int WinCoins() {
    const GameDefines* d = GameDefines::S();
    return d ? d->kWinCoins : 0;
}

// A reference that holds no button is passed over, so callers need no check of their own.
void SetShown(const engine::Ref<engine::Button>& b, bool on) {
    if (engine::Button* button = b.get()) button->gameObject()->SetActive(on);
}

}  // namespace

// The names registered here must match the strings that Start passes to Invoke. The title's tween
// carries this component as its target, which is how OnDestroy finds and stops it.
ResultRewardDialog::ResultRewardDialog() {
    RegisterMethod("PlayOpenSound", [](const std::string&) { SFXMgr::S().Effect(EffectSound::OpenResultChest); });
    RegisterMethod("ShowTitle", [this](const std::string&) {
        if (engine::GameObject* title = m_goTitle.get()) engine::Tweens::Scale(title->transform(), 1, 0.5f)->SetTarget(this);
    });
}

// If the dialog cannot be opened, or its object lacks this component, the callback runs at once,
// so the caller's flow goes on without the chest.
void ResultRewardDialog::Show(std::function<void()> closeCallback) {
    engine::GameObject* go = UIMgr::S().OpenUIDialog(UIDialogName::ResultRewardDialog);
    ResultRewardDialog* dialog = go ? go->GetComponent<ResultRewardDialog>() : nullptr;
    if (!dialog) {
        if (closeCallback) closeCallback();
        return;
    }
    // Fills the holder made together with the dialog instead of replacing it, so every copy of the
    // pointer sees the same action and the same done mark.
    dialog->m_closeCallback->action = std::move(closeCallback);
}

void ResultRewardDialog::Start() {
    // The count starts over as soon as the chest is shown, whether or not the video is watched
    // later.
    DataMgr::S().adInfo().set_countTimesOfResultBox(0);
    // The chest reports back after its animation, so its callback holds a Ref and checks it rather
    // than relying on a bare this.
    const engine::Ref<ResultRewardDialog> self(this);
    if (ResultChestComponent* chest = m_resultChest.get())
        chest->SetData(WinCoins(), m_nMultiples,
                       [self] {
                           if (ResultRewardDialog* d = self.get()) d->OnChestAnimationOver();
                       },
                       [] { SFXMgr::S().Effect(EffectSound::KnockSeal); });
    if (engine::Button* b = m_buttonWatch.get()) b->onClick.Add(this, &ResultRewardDialog::OnClickWatch);
    if (engine::Button* b = m_buttonClose.get()) b->onClick.Add(this, &ResultRewardDialog::OnClickClose);
    if (engine::Button* b = m_buttonClaim.get()) b->onClick.Add(this, &ResultRewardDialog::OnClickClaim);
    // Watch and Close stay hidden until OnChestAnimationOver, and Claim until a video has paid out
    // in OnVideoResult.
    SetShown(m_buttonWatch, false);
    SetShown(m_buttonClose, false);
    SetShown(m_buttonClaim, false);
    // The title is shrunk to nothing rather than switched off, so that ShowTitle has a scale to
    // grow from; the hint has no such tween and is simply inactive.
    if (engine::GameObject* title = m_goTitle.get()) title->transform()->set_localScale({0, 0, 0});
    if (engine::Text* hint = m_textHint.get()) hint->gameObject()->SetActive(false);
    if (ButtonRemoveAds* removeAds = m_buttonRemoveAds.get()) removeAds->gameObject()->SetActive(false);

    const std::string multiple = std::to_string(m_nMultiples);
    if (engine::Text* title = m_textTitle.get())
        title->set_text("<color=#FAFA7B><size=64>x" + multiple + "</size></color> " +
                        engine::Localization::GetTranslation("Rewards"));
    if (engine::Text* hint = m_textHint.get())
        hint->set_text(Tessel::Format(engine::Localization::GetTranslation("ResultMultipleRewardsInfo"),
                                      "<color=#FAFA7B><size=52>x" + multiple + "</size></color> "));
    // Delays in seconds from Start: the sound at 0.1, then the title from 1.5, reaching full size
    // at 2.0 after its half-second tween.
    Invoke("PlayOpenSound", 0.1f);
    Invoke("ShowTitle", 1.5f);
}

void ResultRewardDialog::OnDestroy() {
    // Pending Invokes, tweens aimed at this component and the video listener could all still fire
    // after the dialog is gone, so each is withdrawn here, along with the click handlers added in
    // Start.
    CancelInvoke();
    engine::Tweens::KillTarget(this);
    ADMgr::S().RemoveRewardVideoListener(kVideoId);
    if (engine::Button* b = m_buttonWatch.get()) b->onClick.Remove(this, &ResultRewardDialog::OnClickWatch);
    if (engine::Button* b = m_buttonClose.get()) b->onClick.Remove(this, &ResultRewardDialog::OnClickClose);
    if (engine::Button* b = m_buttonClaim.get()) b->onClick.Remove(this, &ResultRewardDialog::OnClickClaim);
}

// Opens the choice to the player once the chest has finished. The title is set to full size
// outright, so it shows even if ShowTitle has not run yet.
void ResultRewardDialog::OnChestAnimationOver() {
    SetShown(m_buttonWatch, true);
    SetShown(m_buttonClose, true);
    if (engine::GameObject* title = m_goTitle.get()) {
        title->SetActive(true);
        title->transform()->set_localScale({1, 1, 1});
    }
    if (engine::Text* hint = m_textHint.get()) hint->gameObject()->SetActive(true);
}

void ResultRewardDialog::OnClickWatch() {
    SFXMgr::S().Basic(BasicSound::Tap);
    // When no video starts, no listener is added and both buttons stay as they are, so the player
    // can tap again or close.
    if (!ADMgr::S().ShowVideoAD(kVideoId, true)) return;
    const engine::Ref<ResultRewardDialog> self(this);
    ADMgr::S().AddRewardVideoListener(kVideoId, this, [self](bool result, ADMgr::AdType) {
        if (ResultRewardDialog* d = self.get()) d->OnVideoResult(result);
    });
}

// Pays at most once per dialog: a failed video changes nothing, and a repeated success is stopped
// by the flag set before the payout.
void ResultRewardDialog::OnVideoResult(bool result) {
    if (!result || m_bWatchVideoSuccess) return;
    m_bWatchVideoSuccess = true;
    SetShown(m_buttonWatch, false);
    // Close goes as well, which leaves Claim as the way out that also flies the new coins.
    SetShown(m_buttonClose, false);
    SetShown(m_buttonClaim, true);
    // Remove Ads is offered only where purchases are supported, the player does not already have
    // the no-ads state and the configuration turns the button on.
    const bool offerNoAds =
        IAPMgr::S().isIapSupported() && !PnJni::IsIAPNoAD() && DataMgr::S().q5Config().GetRemoveAdsButtonIsActive();
    if (ButtonRemoveAds* removeAds = m_buttonRemoveAds.get()) removeAds->gameObject()->SetActive(offerNoAds);
    // The chest shows the full multiple, but only the part above the plain win is added here. With
    // 20 win coins and a multiple of 7, this is 20 * 6 = 120.
    const int extra = WinCoins() * (m_nMultiples - 1);
    Player& player = DataMgr::S().player();
    // The balance is credited now, before Claim is pressed. The same amount is added to the
    // undisplayed coins, which Claim reads for its flight; that sum saturates instead of
    // overflowing.
    player.AddCoins(extra);
    player.set_undisplayedCoins(Tessel::SaturatingAdd(player.undisplayedCoins(), extra));
}

void ResultRewardDialog::OnClickClaim() {
    // The button takes 0.3 seconds to shrink, so a second tap must not start a second flight.
    if (m_claimed) return;
    m_claimed = true;
    if (engine::Button* claim = m_buttonClaim.get()) {
        claim->set_interactable(false);
        // Tagged with this component, as is the tween below, so OnDestroy can stop it before its
        // transform goes away.
        engine::Tweens::Scale(claim->transform(), 0, 0.3f)->SetTarget(this);
    }
    if (ButtonRemoveAds* removeAds = m_buttonRemoveAds.get()) engine::Tweens::Scale(removeAds->transform(), 0, 0.3f)->SetTarget(this);
    UIMgr::S().CloseUIDialog(UIDialogName::ResultRewardDialog);
    // The flight outlives the dialog: it holds the callback itself.
    std::shared_ptr<Callback> callback = m_closeCallback;
    // Flies the whole undisplayed amount, so coins still waiting from before the chest travel
    // together with its extra. The callback is left to the flight and is not run here.
    UIMgr::S().AddCoins(DataMgr::S().player().undisplayedCoins(), engine::Vector3::zero(), [callback] { callback->Run(); }, true);
}

void ResultRewardDialog::OnClickClose() {
    SFXMgr::S().Basic(BasicSound::CloseDialog);
    UIMgr::S().CloseUIDialog(UIDialogName::ResultRewardDialog);
    // The local copy keeps the holder alive while the action runs, even if that action leads to
    // the dialog's destruction.
    std::shared_ptr<Callback> callback = m_closeCallback;
    callback->Run();
}

// ---- template

namespace {

// The chest's clips: it drops in and calls AppearOverCallBack; the turn shakes it open, counting
// the reward up in seven knocks (steps 0 to 6) and ending with -1; then it waits, glowing.
std::shared_ptr<engine::AnimatorController> ChestController() {
    using engine::ClipProperty;
    // The chest falls from 500 above its place to 10 below it while growing to 1.2 times its size,
    // then settles. The event sits at the clip's very end, when the chest is at rest.
    auto appear = std::make_shared<engine::AnimationClip>("ResultBonusBoxAppear");
    appear->Curve("", ClipProperty::ScaleX, {{0, 0}, {0.35f, 1.2f}, {0.5f, 1}});
    appear->Curve("", ClipProperty::ScaleY, {{0, 0}, {0.35f, 1.2f}, {0.5f, 1}});
    appear->Curve("", ClipProperty::AnchoredY, {{0, 500}, {0.35f, -10}, {0.5f, 0}});
    appear->Event(0.5f, "AppearOverCallBack");
    appear->set_length(0.5f);

    auto turn = std::make_shared<engine::AnimationClip>(ResultChestComponent::kTurnState);
    std::vector<engine::Keyframe> knockX, knockY, tilt;
    const float step = 0.3f;
    for (int i = 0; i <= 6; ++i) {
        // Knock i lands at 0.2 + 0.3 * i seconds: 0.2, 0.5 and so on up to 2.0. A rest key 0.1
        // before each one makes the hit quick and leaves 0.2 for the recovery.
        const float t = 0.2f + i * step;
        turn->Event(t, "ScaleNumberCallBack", std::to_string(i));
        knockX.push_back({t - 0.1f, 1});
        knockX.push_back({t, 1.15f});
        knockY.push_back({t - 0.1f, 1});
        knockY.push_back({t, 0.88f});
        tilt.push_back({t - 0.1f, 0});
        // The tilt changes side with each knock: even steps lean to 6 degrees, odd ones to -6.
        tilt.push_back({t, i % 2 == 0 ? 6.f : -6.f});
    }
    // One step after the last knock, 0.2 + 7 * 0.3 = 2.3 seconds, when scale and tilt are back at
    // rest.
    const float end = 0.2f + 7 * step;
    knockX.push_back({end, 1});
    knockY.push_back({end, 1});
    tilt.push_back({end, 0});
    turn->Curve("", ClipProperty::ScaleX, knockX);
    turn->Curve("", ClipProperty::ScaleY, knockY);
    turn->Curve("", ClipProperty::EulerZ, tilt);
    // The closed picture gives way to the open one at 2.25, just before the closing event at 2.3.
    // The curve paths are child names and must match those made in BuildTemplate.
    turn->Curve("Lid", ClipProperty::Active, {{0, 1}, {end - 0.05f, 0}}, true);
    turn->Curve("Open", ClipProperty::Active, {{0, 0}, {end - 0.05f, 1}}, true);
    turn->Event(end, "ScaleNumberCallBack", "-1");
    turn->set_length(end);

    auto waiting = std::make_shared<engine::AnimationClip>(ResultChestComponent::kWaitingState);
    waiting->loop = true;
    // One full turn in the 4 seconds of the loop, so the glow ends at the angle it started from
    // and the repeat shows no jump.
    waiting->Curve("Glow", ClipProperty::EulerZ, {{0, 0}, {4, -360}});
    // Restates the open chest, so this state looks right without relying on what the turn clip
    // left behind.
    waiting->Curve("Lid", ClipProperty::Active, {{0, 0}}, true);
    waiting->Curve("Open", ClipProperty::Active, {{0, 1}}, true);
    // The swell is over after 2 seconds; the chest then rests at normal size for the other half of
    // the loop.
    waiting->Curve("", ClipProperty::ScaleX, {{0, 1}, {1, 1.04f}, {2, 1}});
    waiting->Curve("", ClipProperty::ScaleY, {{0, 1}, {1, 1.04f}, {2, 1}});
    waiting->set_length(4);

    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState("ResultBonusBoxAppear", appear);
    controller->AddState(ResultChestComponent::kTurnState, turn);
    controller->AddState(ResultChestComponent::kWaitingState, waiting);
    controller->defaultState = "ResultBonusBoxAppear";
    return controller;
}

}  // namespace

engine::GameObject* ResultRewardDialog::BuildTemplate() {
    using namespace PopupColors;
    engine::RectTransform* root = PopupTemplateRoot("ResultRewardDialog");
    engine::GameObject* go = root->gameObject();
    auto* dialog = go->AddComponent<ResultRewardDialog>();
    TemplateFill("Mask", root)->gameObject()->AddComponent<engine::Image>()->set_color({0, 0, 0, 0.75f});

    engine::RectTransform* title = TemplateRect("Title", root, {900, 140}, {0, 430});
    dialog->m_goTitle = title->gameObject();
    dialog->m_textTitle = TemplateLabel(title, "", 60, engine::Color::white(), true);

    engine::RectTransform* box = TemplateRect("RewardBox", root, {560, 560}, {0, 140});
    dialog->m_goRewardBox = box->gameObject();
    engine::RectTransform* chestRt = TemplateRect("Chest", box, {460, 460}, {0, 0});
    engine::RectTransform* glow = TemplateRect("Glow", chestRt, {620, 620}, {0, 20});
    auto* glowImage = glow->gameObject()->AddComponent<engine::Image>();
    glowImage->set_sprite(engine::Sprite::Load("art/ui/result_chest_glow.png"));
    glowImage->raycastTarget = false;
    // These child names are the paths the clips animate. The first letter picks the picture:
    // closed for Lid, open for Open.
    for (const char* part : {"Lid", "Open"}) {
        engine::RectTransform* rt = TemplateRect(part, chestRt, {420, 420}, {0, 0});
        auto* image = rt->gameObject()->AddComponent<engine::Image>();
        image->set_sprite(engine::Sprite::Load(std::string("art/ui/") + (part[0] == 'L' ? "result_chest.png" : "result_chest_open.png")));
        image->raycastTarget = false;
    }
    // The appear clip has no curve for either picture, so the template itself must start with the
    // chest closed.
    chestRt->transform()->Find("Open")->gameObject()->SetActive(false);
    engine::RectTransform* count = TemplateRect("TextRewardCount", chestRt, {420, 110}, {0, -235});
    auto* chest = chestRt->gameObject()->AddComponent<ResultChestComponent>();
    chest->m_textRewardCount = TemplateLabel(count, "+0", 80, {1.0f, 0.86f, 0.30f, 1}, true);
    chestRt->gameObject()->AddComponent<engine::Animator>()->set_runtimeAnimatorController(ChestController());
    dialog->m_resultChest = chest;
    dialog->m_trCoinPos = count;

    dialog->m_textHint = TemplateLabel(TemplateRect("TextHint", root, {900, 110}, {0, -195}), "", 44, engine::Color::white(), false);
    dialog->m_buttonWatch = TemplateCaptionButton("ButtonWatch", root, {520, 140}, {0, -315}, kGreen, Loc::Get("Watch"), 52);
    // Claim lies exactly on Watch. They are never shown together, since OnVideoResult hides one as
    // it shows the other.
    dialog->m_buttonClaim = TemplateCaptionButton("ButtonClaim", root, {520, 140}, {0, -315}, kGreen, Loc::Get("Claim"), 52);
    engine::Button* close = TemplateCaptionButton("ButtonClose", root, {360, 90}, {0, -440}, {0, 0, 0, 0}, Loc::Get("No, thanks"), 40);
    dialog->m_buttonClose = close;

    // Shares its place with Close in the same way: it can appear only after a paid video has
    // hidden Close.
    engine::Button* removeAds = TemplateCaptionButton("ButtonRemoveAds", root, {360, 90}, {0, -440}, kGrey, Loc::Get("Remove Ads"), 38);
    dialog->m_buttonRemoveAds = removeAds->gameObject()->AddComponent<ButtonRemoveAds>();
    return go;
}
