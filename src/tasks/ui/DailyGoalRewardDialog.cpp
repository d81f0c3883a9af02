/*
 * Runs the chest popup from opening to the moment its result is handed back. Show stores the level
 * and callback on the opened dialog; Start then prepares the chest picture and starts two
 * independent timers, one for the sound and the lid, one for the Done button. The video button
 * leads through the ad listener to OnVideoDismiss, which sets rewardCoins and ends in onClickDone.
 * Both ways out therefore meet there, and m_done lets the hand-off happen once.
 */
#include "tasks/ui/DailyGoalRewardDialog.h"

#include <string>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/services/GameDefines.h"
#include "foundation/services/Loc.h"
#include "foundation/services/SFXMgr.h"
#include "foundation/ui/PopupTemplate.h"
#include "foundation/ui/UIMgr.h"
#include "platform/config/ZuAppConfig.h"
#include "tasks/ui/DailyGoalsChestBehaviour.h"
#include "tasks/ui/DailyGoalsUI.h"

namespace {
// The picture's amount and the video's extra both come from here, so they agree even when no
// GameDefines instance exists and the default is used.
int BaseReward() {
    GameDefines* defines = GameDefines::S();
    return defines ? defines->kDailyGoalBaseReward : GameDefines::kDefaultDailyGoalBaseReward;
}
}  // namespace

void DailyGoalRewardDialog::Show(int chestLevel, DoneCallback doneCallBack) {
    bool given = false;
    UIMgr::S().OpenUIDialog(UIDialogName::DailyGoalRewardDialog, [&](engine::GameObject* go) {
        DailyGoalRewardDialog* dialog = go ? go->GetComponent<DailyGoalRewardDialog>() : nullptr;
        // A pending callback means the popup is already in use by another claim. It is not
        // overwritten; the new caller gets 0 below.
        if (!dialog || dialog->m_clickDoneCallBack) return;
        dialog->chestLevel = chestLevel;
        dialog->SetDoneCallBackData(std::move(doneCallBack));
        given = true;
    });
    if (!given && doneCallBack) doneCallBack(0);
}

void DailyGoalRewardDialog::SetDoneCallBackData(DoneCallback doneCallBack) {
    m_clickDoneCallBack = std::move(doneCallBack);
    // The callback may be replaced, but the handlers are added once; a second pair would make one
    // tap run the click twice.
    if (m_wired) return;
    m_wired = true;
    if (engine::Button* b = m_buttonDone.get()) b->onClick.Add(this, &DailyGoalRewardDialog::onClickDone);
    if (engine::Button* b = m_buttonFreeCoin.get()) b->onClick.Add(this, &DailyGoalRewardDialog::onClickFreeCoin);
}

void DailyGoalRewardDialog::Start() {
    if (engine::Button* b = m_buttonDone.get()) b->gameObject()->SetActive(false);
    if (engine::GameObject* box = m_goBonusBox.get())
        if (auto* chest = box->GetComponent<DailyGoalsChestBehaviour>()) {
            // Level and base have to be in place before Refresh, which picks the sprites and
            // writes the amount from them.
            chest->chestLevel = chestLevel;
            chest->reward = BaseReward();
            chest->Refresh();
        }
    const engine::Ref<DailyGoalRewardDialog> self(this);
    engine::SequencePtr sound = engine::Tweens::NewSequence();
    sound->AppendInterval(kSoundDelay);
    sound->AppendCallback([self] {
        SFXMgr::S().Effect(EffectSound::OpenDailyGoalsChest);
        if (self) self->OpenLid();
    });
    sound->SetTarget(this);
    // Real time: the popup may open while the game's time stands still.
    const float delay = ZuAppConfig::GetGameFunctionSettingDelay(kDelayShowBtnName, kDefaultDelayShowBtn);
    engine::SequencePtr button = engine::Tweens::NewSequence();
    button->AppendInterval(delay);
    button->AppendCallback([self] {
        // The video may have finished the popup before the delay is over, and then Done must not
        // come up again.
        if (self && !self->m_done)
            if (engine::Button* b = self->m_buttonDone.get()) b->gameObject()->SetActive(true);
    });
    button->SetUpdate(true);
    button->SetTarget(this);
}

void DailyGoalRewardDialog::OpenLid() {
    engine::GameObject* box = m_goBonusBox.get();
    auto* chest = box ? box->GetComponent<DailyGoalsChestBehaviour>() : nullptr;
    if (!chest) return;
    if (engine::Image* closed = chest->m_imageBox.get()) closed->gameObject()->SetActive(false);
    if (engine::Image* open = chest->m_imageBoxOpen.get()) open->gameObject()->SetActive(true);
    // The lid rises by kLidRise and fades out over the same 0.4 seconds, leaving the open chest
    // behind it. Both tweens are bound to the dialog and end with it.
    if (engine::Image* lid = chest->m_imageBoxClose.get()) {
        lid->gameObject()->SetActive(true);
        if (auto* rt = dynamic_cast<engine::RectTransform*>(lid->transform())) {
            engine::Tweens::AnchorPosY(rt, rt->anchoredPosition().y + kLidRise, 0.4f)->SetEase(engine::Ease::OutQuad)->SetTarget(this);
            engine::Tweens::Fade(lid, 0, 0.4f)->SetTarget(this);
        }
    }
}

void DailyGoalRewardDialog::OnDestroy() {
    engine::Tweens::KillTarget(this);
    if (engine::Button* b = m_buttonDone.get()) b->onClick.Remove(this, &DailyGoalRewardDialog::onClickDone);
    if (engine::Button* b = m_buttonFreeCoin.get()) b->onClick.Remove(this, &DailyGoalRewardDialog::onClickFreeCoin);
}

void DailyGoalRewardDialog::onClickDone() {
    // Once: a video result arriving after Done neither pays nor claims again.
    if (m_done) return;
    m_done = true;
    SFXMgr::S().Basic(BasicSound::Tap);
    // The callback is moved to a local and called after the close, since it may open the next
    // chest under the same dialog name, and Show turns away a dialog that still holds a callback.
    DoneCallback callback = std::move(m_clickDoneCallBack);
    m_clickDoneCallBack = nullptr;
    UIMgr::S().CloseUIDialog(UIDialogName::DailyGoalRewardDialog);
    if (callback) callback(rewardCoins);
}

void DailyGoalRewardDialog::onClickFreeCoin() {
    if (m_done) return;
    SFXMgr::S().Basic(BasicSound::Tap);
    // With no video to show, the offer is withdrawn and Done remains the way out with an extra of
    // 0.
    if (!ADMgr::S().ShowVideoAD(kVideoAdId, true)) {
        if (engine::Button* b = m_buttonFreeCoin.get()) b->gameObject()->SetActive(false);
        return;
    }
    const engine::Ref<DailyGoalRewardDialog> self(this);
    ADMgr::S().AddRewardVideoListener(kVideoAdId, this, [self](bool result, ADMgr::AdType adType) {
        if (self) self->OnVideoDismiss(result, adType);
    });
}

void DailyGoalRewardDialog::OnVideoDismiss(bool result, ADMgr::AdType) {
    if (m_done) return;
    // The extra is twice what the chest paid: level 2 with a base of 50 paid 100, so the video
    // adds 2 x 50 x 2 = 200 and the total of 300 matches the "Triple" caption. It is set before
    // onClickDone, which hands it back. A failed video also ends the popup, with 0.
    if (result) rewardCoins = chestLevel * BaseReward() * 2;
    if (engine::Button* b = m_buttonFreeCoin.get()) b->gameObject()->SetActive(false);
    onClickDone();
}

engine::GameObject* DailyGoalRewardDialog::BuildTemplate() {
    using namespace PopupColors;
    engine::RectTransform* root = PopupTemplateRoot("DailyGoalRewardDialog");
    engine::GameObject* go = root->gameObject();
    engine::RectTransform* panel = TemplatePanel(root, {820, 900});
    auto* dialog = go->AddComponent<DailyGoalRewardDialog>();
    TemplateLabel(TemplateRect("Title", panel, {700, 100}, {0, 360}), Loc::Get("Congratulations"), 58, kInk, true);

    engine::RectTransform* boxRt = TemplateRect("BonusBox", panel, {360, 360}, {0, 100});
    auto* chest = boxRt->gameObject()->AddComponent<DailyGoalsChestBehaviour>();
    // The open chest is created first, so the closed chest and the lid are drawn over it.
    chest->m_imageBoxOpen = DailyGoalsUI::Picture("ImageBoxOpen", boxRt, {330, 330}, {0, 0}, "");
    chest->m_imageBoxOpen->gameObject()->SetActive(false);
    chest->m_imageBox = DailyGoalsUI::Picture("ImageBox", boxRt, {330, 330}, {0, 0}, "");
    chest->m_imageBoxClose = DailyGoalsUI::Picture("ImageBoxClose", boxRt, {330, 330}, {0, 0}, "");
    chest->m_imageBoxClose->gameObject()->SetActive(false);
    chest->m_textPicReward = TemplateLabel(TemplateRect("TextPicReward", panel, {500, 90}, {0, -130}), "", 64, kGreen, true);
    // Kind is the outer loop and level the inner one, which gives the nine sprites the order that
    // Refresh indexes.
    for (const char* kind : {"chest_close_", "chest_open_", "chest_lid_"})
        for (int level = 1; level <= DailyGoalsChestBehaviour::kLevels; ++level)
            chest->m_resBoxs.push_back(engine::Sprite::Load("art/ui/goals/" + std::string(kind) + std::to_string(level) + ".png"));
    dialog->m_goBonusBox = boxRt->gameObject();

    dialog->m_buttonFreeCoin = TemplateCaptionButton("ButtonFreeCoin", panel, {420, 120}, {0, -240}, kGreen, Loc::Get("Triple"), 48);
    dialog->m_buttonDone = TemplateCaptionButton("ButtonDone", panel, {300, 100}, {0, -370}, kGrey, Loc::Get("Done"), 44);
    return go;
}
