/*
 * Runs the opened chest from its entrance to the claim. Show stores the start place and the
 * callback, and Start builds the chest and either flies it in or goes straight to ShowRewards,
 * which fills the slots and waits for the end of the appearance. OnAppearOver then brings up the
 * buttons. Each way out sets m_claimed first and ends in HandOver, which passes the slots to the
 * claiming dialog before this one closes. Tweens are targeted at the dialog, and their callbacks
 * hold a Ref that is checked before use, since the dialog may be gone by then.
 */
#include "rewards/starchest/StarChestDialog.h"

#include <vector>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/adapt/AdaptMgr.h"
#include "foundation/core/EventSystem.h"
#include "foundation/core/Saturating.h"
#include "foundation/core/UICommonMessage.h"
#include "foundation/data/DataMgr.h"
#include "foundation/data/Player.h"
#include "foundation/services/Loc.h"
#include "foundation/services/SFXMgr.h"
#include "foundation/ui/PopupPanelFit.h"
#include "foundation/ui/PopupTemplate.h"
#include "foundation/ui/UIMgr.h"
#include "platform/cloud/TaskBackup.h"
#include "platform/config/ZuAppConfig.h"
#include "rewards/effects/BezierPath.h"
#include "rewards/starchest/StarChestClaimingDialog.h"
#include "rewards/starchest/StarChestComponent.h"
#include "rewards/starchest/TaskStarChest.h"
#include "rewards/theme/Theme.h"

void StarChestDialog::Show(engine::Vector3 startPos, std::function<void()> closeCallback) {
    bool given = false;
    UIMgr::S().OpenUIDialog(UIDialogName::StarChest, [&](engine::GameObject* go) {
        StarChestDialog* dialog = go ? go->GetComponent<StarChestDialog>() : nullptr;
        if (!dialog) return;
        dialog->m_startPos = startPos;
        // Moved only once a dialog is there to take it. When none opens, the callback is still
        // whole for the call at the end of Show.
        dialog->m_closeCallback = std::move(closeCallback);
        given = true;
    });
    if (given) return;
    Tessel::EventSystem::S().Send(UICommonMessage::StarChestClose, Tessel::Args{});
    if (closeCallback) closeCallback();
}

void StarChestDialog::Start() {
    AdaptMgr* adapt = AdaptMgr::S();
    // m_listening records that the listener was added, so OnDestroy removes it only in that case.
    if (adapt) m_listening = adapt->onOrientationChanged.Add(this, &StarChestDialog::OnOrientationChanged);
    // Keeps a second Start from adding the click handlers again, which would run each handler
    // twice per tap.
    if (!m_wired) {
        m_wired = true;
        if (engine::Button* b = m_buttonClaim.get()) b->onClick.Add(this, &StarChestDialog::onClickClaim);
        if (engine::Button* b = m_buttonNotNow.get()) b->onClick.Add(this, &StarChestDialog::onClickClaim);
        if (engine::Button* b = m_buttonFreeCoin.get()) b->onClick.Add(this, &StarChestDialog::onClickFreeCoin);
        if (engine::Button* b = m_buttonUseit.get()) b->onClick.Add(this, &StarChestDialog::onUseit);
    }
    // The buttons start hidden; OnAppearOver shows Claim and, if a video is at hand, the free coin
    // button.
    for (const auto* b : {&m_buttonClaim, &m_buttonNotNow, &m_buttonUseit, &m_buttonFreeCoin})
        if (engine::Button* button = b->get()) button->gameObject()->SetActive(false);

    // The layout settles before the chest's place is measured for its flight.
    if (auto* fit = gameObject()->GetComponentInChildren<PopupPanelFit>()) fit->Fit();
    // Without its marker the chest is placed on the dialog's own transform.
    engine::Transform* pos = m_pos.get();
    if (!pos) pos = transform();
    const UITemplate chestTemplate = UIMgr::S().GetUIComponentPrefab(UIComponentName::StarChest);
    // The dialog also works without a chest: m_boxChest then stays empty, the flight is left out
    // and ShowRewards goes directly to OnAppearOver, so the player can still claim.
    if (engine::GameObject* go = chestTemplate ? chestTemplate() : nullptr) {
        go->transform()->SetParent(pos, false);
        go->transform()->set_localPosition(engine::Vector3::zero());
        go->SetActive(true);
        m_boxChest = go->GetComponent<StarChestComponent>();
    }
    // Portrait is assumed when there is no AdaptMgr. The appearance starts here, so it is already
    // running during the flight.
    if (StarChestComponent* chest = m_boxChest.get()) chest->PlayAppearAnim(!adapt || adapt->isPortrait());

    // A start place of exactly zero means no flight.
    const bool fly = m_startPos.x != 0 || m_startPos.y != 0 || m_startPos.z != 0;
    if (fly && m_boxChest) FlyIn();
    else ShowRewards();
}

// Moves the chest along a curve from m_startPos to its own place while it grows from 0.48 to full
// scale. Needs m_boxChest, which Start checks before the call.
void StarChestDialog::FlyIn() {
    engine::Transform* chest = m_boxChest->transform();
    const engine::Vector3 s = m_startPos;
    // The goal has to be read before the chest is moved to the start.
    const engine::Vector3 end = chest->position();
    chest->set_position(s);
    chest->set_localScale({kFlightStartScale, kFlightStartScale, kFlightStartScale});
    // The two control points lie right of and below the start, so the chest dips before it heads
    // for its place. A start of (3, 4, 0) gives (3.5, 3.5, 0) and (5, 2, 0).
    const std::vector<engine::Vector3> points = BezierPath::Points(s, s + engine::Vector3{0.5f, -0.5f, 0}, s + engine::Vector3{2, -2, 0}, end);
    engine::Tweens::Scale(chest, 1, kFlightTime)->SetEase(engine::Ease::Linear)->SetTarget(this);
    const engine::Ref<StarChestDialog> self(this);
    engine::Tweens::Path(chest, points, kFlightTime)->SetEase(engine::Ease::Linear)->SetTarget(this)->OnComplete([self] {
        if (StarChestDialog* d = self.get()) d->ShowRewards();
    });
}

// Turns the task's rewards into titles and pictures for the chest and adds up their coins. If the
// chest or the task is missing there is no appearance to wait for, and the buttons come next.
void StarChestDialog::ShowRewards() {
    StarChestComponent* chest = m_boxChest.get();
    TaskStarChest* task = TaskStarChest::S();
    if (chest && task) {
        chest->rewardInfos.clear();
        for (const TaskStarChest::RewardInfo& reward : task->m_rewardInfos) {
            // A theme reward without an item is treated as coins. The slot order follows
            // m_rewardInfos, which the claiming dialog later indexes in the same way.
            if (reward.rewardType == TaskStarChest::RewardType::ThemeItem && reward.item) {
                chest->rewardInfos.push_back({Loc::Get(reward.item->description()), reward.item->itemThumbnailSprite()});
            } else {
                chest->rewardInfos.push_back({"+" + std::to_string(reward.coins), nullptr});
                // Coin rewards of 200 and 300 give 500, the base for the video bonus. The sum
                // stops at the limit of int instead of overflowing.
                m_addCoins = Tessel::SaturatingAdd(m_addCoins, reward.coins);
            }
        }
        chest->ShowUI();
        const engine::Ref<StarChestDialog> self(this);
        chest->showRewardOverCallBack = [self] {
            if (StarChestDialog* d = self.get()) d->OnAppearOver();
        };
    } else {
        OnAppearOver();
    }
    // The second counts from this call, not from the end of the appearance; after a flight the
    // sound comes about 1.6 s after Start.
    engine::SequencePtr sound = engine::Tweens::NewSequence();
    sound->AppendInterval(kSoundDelay);
    sound->AppendCallback([] { SFXMgr::S().Effect(EffectSound::OpenStarChest); });
    sound->SetTarget(this);
}

// Acts on the first call only, so the button delay is never started twice.
void StarChestDialog::OnAppearOver() {
    if (m_appearOver) return;
    m_appearOver = true;
    // Real time: the chest may open while the game's time stands still.
    const float delay = ZuAppConfig::GetGameFunctionSettingDelay(kDelayShowBtnName, kDefaultDelayShowBtn);
    const engine::Ref<StarChestDialog> self(this);
    engine::SequencePtr button = engine::Tweens::NewSequence();
    button->AppendInterval(delay);
    button->AppendCallback([self] {
        StarChestDialog* d = self.get();
        // The chest can be claimed through a video before the delay is over; the button must not
        // come up after that.
        if (d && !d->m_claimed)
            if (engine::Button* b = d->m_buttonClaim.get()) b->gameObject()->SetActive(true);
    });
    button->SetUpdate(true);
    button->SetTarget(this);
    // The video button does not wait for the delay that holds back Claim.
    if (ADMgr::S().AskForAVideo(kVideoAdId, false))
        if (engine::Button* b = m_buttonFreeCoin.get()) b->gameObject()->SetActive(true);
}

// The order matters: Show moves the slots under the claiming dialog, and only then may this dialog
// close, or its children would go with it. Without a chest the list is empty and the claiming
// dialog just runs to its close message.
void StarChestDialog::HandOver() {
    std::vector<engine::GameObject*> slots;
    if (StarChestComponent* chest = m_boxChest.get())
        for (const auto& slot : chest->goRewards) slots.push_back(slot.get());
    StarChestClaimingDialog::Show(slots, m_rewardMults);
    UIMgr::S().CloseUIDialog(UIDialogName::StarChest);
    TaskBackup::BackupWithDeviceID();
}

void StarChestDialog::onClickClaim() {
    // Once: a later tap, or a video result after the claim, neither pays nor closes again.
    if (m_claimed) return;
    m_claimed = true;
    SFXMgr::S().Basic(BasicSound::Tap);
    // Taken out before HandOver closes this dialog, so that the call at the end uses a local and
    // no member.
    std::function<void()> callback = std::move(m_closeCallback);
    m_closeCallback = nullptr;
    HandOver();
    if (callback) callback();
}

// Does not claim by itself. If no video can be shown the button goes away and the normal claim
// stays open; otherwise the claim follows in OnVideoDismiss.
void StarChestDialog::onClickFreeCoin() {
    if (m_claimed) return;
    SFXMgr::S().Basic(BasicSound::Tap);
    if (!ADMgr::S().ShowVideoAD(kVideoAdId, true)) {
        if (engine::Button* b = m_buttonFreeCoin.get()) b->gameObject()->SetActive(false);
        return;
    }
    const engine::Ref<StarChestDialog> self(this);
    ADMgr::S().AddRewardVideoListener(kVideoAdId, this, [self](bool result, ADMgr::AdType adType) {
        if (StarChestDialog* d = self.get()) d->OnVideoDismiss(result, adType);
    });
}

// Ends in a claim whether the video was watched through or not; only a true result pays the bonus.
void StarChestDialog::OnVideoDismiss(bool result, ADMgr::AdType) {
    if (m_claimed) return;
    if (result) {
        Player& player = DataMgr::S().player();
        // Adds twice the sum, because the chest's own coins were paid before. With 500 coins in
        // the chest this adds 1000, and the multiplier of 3 lets the claiming dialog show 1500 in
        // all.
        player.AddCoins(Tessel::SaturatingAdd(m_addCoins, m_addCoins));
        m_rewardMults = 3;
    }
    if (engine::Button* b = m_buttonFreeCoin.get()) b->gameObject()->SetActive(false);
    // Must come after m_rewardMults is set, because HandOver passes it on.
    onClickClaim();
}

// Selects the won theme items for use and then hands over like a claim. Coin rewards and entries
// without an item are passed over.
void StarChestDialog::onUseit() {
    if (m_claimed) return;
    m_claimed = true;
    SFXMgr::S().Basic(BasicSound::Tap);
    Theme& theme = DataMgr::S().theme();
    if (TaskStarChest* task = TaskStarChest::S())
        for (const TaskStarChest::RewardInfo& reward : task->m_rewardInfos) {
            if (reward.rewardType != TaskStarChest::RewardType::ThemeItem || !reward.item) continue;
            // The item type decides which selection changes, so a chest with a background and a
            // card back sets both.
            switch (reward.item->itemType()) {
                case ThemeItem::ItemType::Background:
                    theme.SetSelectedBackground(dynamic_cast<ThemeItemBackground*>(reward.item));
                    break;
                case ThemeItem::ItemType::Effect:
                    theme.SetSelectedEffect(dynamic_cast<ThemeItemEffect*>(reward.item));
                    break;
                case ThemeItem::ItemType::CardBack:
                    theme.SetSelectedCardBack(dynamic_cast<ThemeItemCardBack*>(reward.item));
                    break;
                default:
                    break;
            }
        }
    HandOver();
}

// The chest ends a running appearance itself and goes to the waiting state of the new orientation;
// only its height is set here.
void StarChestDialog::OnOrientationChanged(bool isPortrait) {
    StarChestComponent* chest = m_boxChest.get();
    if (!chest) return;
    chest->OnOrientationChanged(isPortrait);
    engine::Vector3 local = chest->transform()->localPosition();
    // Relative to ChestPos, which lies 220 above the middle of the content: portrait leaves the
    // chest there, landscape brings it down to 9.
    local.y = isPortrait ? 0 : kLandscapeChestY;
    chest->transform()->set_localPosition(local);
}

void StarChestDialog::OnDestroy() {
    engine::Tweens::KillTarget(this);
    // AdaptMgr is fetched again and checked, as it may be gone by now. A listener left behind
    // would be called on a destroyed dialog.
    if (m_listening)
        if (AdaptMgr* adapt = AdaptMgr::S()) adapt->onOrientationChanged.Remove(this, &StarChestDialog::OnOrientationChanged);
    m_listening = false;
    if (engine::Button* b = m_buttonClaim.get()) b->onClick.Remove(this, &StarChestDialog::onClickClaim);
    if (engine::Button* b = m_buttonNotNow.get()) b->onClick.Remove(this, &StarChestDialog::onClickClaim);
    if (engine::Button* b = m_buttonFreeCoin.get()) b->onClick.Remove(this, &StarChestDialog::onClickFreeCoin);
    if (engine::Button* b = m_buttonUseit.get()) b->onClick.Remove(this, &StarChestDialog::onUseit);
}

// Builds the dim mask, the content panel, the title, the chest's marker and the four buttons. The
// chest is not part of the template; Start creates it under the marker.
engine::GameObject* StarChestDialog::BuildTemplate() {
    using namespace PopupColors;
    engine::RectTransform* root = PopupTemplateRoot("StarChestDialog");
    engine::GameObject* go = root->gameObject();
    auto* dialog = go->AddComponent<StarChestDialog>();
    TemplateFill("Mask", root)->gameObject()->AddComponent<engine::Image>()->set_color({0, 0, 0, 0.75f});
    // Laid out for the portrait reference; the whole shrinks to fit a landscape screen.
    engine::RectTransform* content = TemplateRect("Content", root, {1000, 1640}, {0, 0});
    content->gameObject()->AddComponent<PopupPanelFit>();
    TemplateLabel(TemplateRect("Title", content, {900, 120}, {0, 640}), Loc::Get("Congratulations"), 64, engine::Color::white(), true);
    dialog->m_pos = TemplateRect("ChestPos", content, {10, 10}, {0, 220});
    dialog->m_buttonFreeCoin = TemplateCaptionButton("ButtonFreeCoin", content, {520, 140}, {0, -420}, kGreen, Loc::Get("Triple"), 52);
    dialog->m_buttonClaim = TemplateCaptionButton("ButtonClaim", content, {420, 120}, {0, -590}, kGrey, Loc::Get("Claim"), 48);
    // Shares its place with ButtonUseit, so only one of the two can be shown at a time.
    dialog->m_buttonNotNow = TemplateCaptionButton("ButtonNotNow", content, {360, 90}, {0, -700}, {0, 0, 0, 0}, Loc::Get("Not now"), 40);
    dialog->m_buttonUseit = TemplateCaptionButton("ButtonUseit", content, {360, 90}, {0, -700}, kGreen, Loc::Get("Use it"), 40);
    return go;
}
