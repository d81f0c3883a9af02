/*
 * Runs the progress popup as a chain of tweens and callbacks: Show opens it and stores the
 * callback, Start shows the old count and scales the body in, StartBarAnimation fills the bar, and
 * OnBarAnimationDone closes the dialog or opens the chest. In the chest case the StarChestClose
 * message resumes the chain. Close shrinks the body and then runs the stored callback. Counts come
 * from TaskStarChest, with 0 of 1 used when there is no task. Callbacks into the dialog hold a Ref
 * and test it, since the dialog may be gone when they fire.
 */
#include "shell/WinRewardDialog.h"

#include <algorithm>

#include "engine/anim/Sequence.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/core/UICommonMessage.h"
#include "foundation/services/SFXMgr.h"
#include "foundation/ui/PopupTemplate.h"
#include "foundation/ui/UIMgr.h"
#include "rewards/starchest/StarChestDialog.h"
#include "rewards/starchest/TaskStarChest.h"
#include "shell/ButtonMode.h"

namespace {

// 3 of 10 gives 0.3; a target of zero or less gives 0 instead of a division by zero, and the
// result may exceed 1.
float Ratio(int stars, int target) { return target > 0 ? static_cast<float>(stars) / static_cast<float>(target) : 0.f; }

}  // namespace

void WinRewardDialog::Show(std::function<void()> callback) {
    engine::GameObject* go = UIMgr::S().OpenUIDialog(UIDialogName::WinRewardDialog);
    WinRewardDialog* dialog = go ? go->GetComponent<WinRewardDialog>() : nullptr;
    // With no dialog there is no Close to run the callback, so it runs here and the caller's next
    // step still comes.
    if (!dialog) {
        if (callback) callback();
        return;
    }
    dialog->m_pCloseCallBack = std::move(callback);
}

void WinRewardDialog::SetCount(int stars, int target) {
    if (engine::Text* t = m_textCount.get()) t->set_text(std::to_string(stars) + " / " + std::to_string(target));
}

void WinRewardDialog::Start() {
    Tessel::EventSystem::S().Register(UICommonMessage::StarChestClose, this, &WinRewardDialog::OnStarChestClose);
    m_registered = true;
    TaskStarChest* task = TaskStarChest::S();
    // The label and the first bar begin at the displayed count and the second bar runs to the real
    // one: with 3 displayed and 4 real of 10, the first stands at 0.3 and the second ends at 0.4.
    const int displayed = task ? task->displayedStars() : 0, real = task ? task->realStars() : 0;
    const int target = task ? task->targetStars() : 1;
    SetCount(displayed, target);
    if (engine::Image* bar = m_imageSliderBar.get()) bar->set_fillAmount(Ratio(displayed, target));
    if (engine::Image* bar2 = m_imageSliderBar2.get()) bar2->set_fillAmount(0);

    // Clamped because the star's run is scaled by it too: 12 of 10 would otherwise carry the star
    // past the bar's end.
    m_endFill = std::clamp(Ratio(real, target), 0.f, 1.f);
    if (engine::Image* bar = m_imageSliderBar.get()) m_sliderW = bar->rectTransform()->rect().width;
    engine::Transform* body = m_goDialog ? m_goDialog->transform() : nullptr;
    if (!body) body = transform();
    body->set_localScale({0, 0, 0});
    engine::TweenPtr scaleIn = engine::Tweens::Scale(body, 1, 0.3f)->SetEase(engine::Ease::OutBack)->SetTarget(this);
    const engine::Ref<WinRewardDialog> self(this);
    // In a challenge the bar starts as soon as the body is in. Otherwise the body waits 1 s while
    // ButtonMode plays its finish animation toward the landing point, and the callback of that
    // animation starts the bar.
    if (task && task->bChallenge) {
        scaleIn->OnComplete([self] {
            if (WinRewardDialog* d = self.get()) d->StartBarAnimation();
        });
        return;
    }
    scaleIn->SetDelay(1);
    ButtonMode* mode = ButtonMode::S();
    engine::Transform* landing = m_trSliderStar.get();
    if (mode && landing) {
        mode->FinishAnimation(2, landing->position(), [self] {
            if (WinRewardDialog* d = self.get()) d->StartBarAnimation();
        });
    } else {
        // No progress button on screen: the bar goes on once the body is in.
        scaleIn->OnComplete([self] {
            if (WinRewardDialog* d = self.get()) d->StartBarAnimation();
        });
    }
}

void WinRewardDialog::StartBarAnimation() {
    // A repeated call would play the sound again and build a second sequence on the same star and
    // bar.
    if (m_barStarted) return;
    m_barStarted = true;
    SFXMgr::S().Effect(EffectSound::AddExp);
    engine::Image* star = m_imageSliderStar.get();
    if (star) star->gameObject()->SetActive(true);
    // A fuller bar takes longer: a fill of 0.4 runs 0.5 s and a full one 0.8 s.
    const float duration = m_endFill * 0.5f + 0.3f;
    engine::SequencePtr seq = engine::Tweens::NewSequence();
    seq->SetId(kTweenId);
    seq->SetTarget(this);
    // The star's x ends where the fill ends: on a 640 wide bar a fill of 0.4 takes it to 256. With
    // no star, an interval of the same length, delay included, keeps the timing of the sequence.
    if (star) seq->Append(engine::Tweens::AnchorPosX(star->rectTransform(), m_sliderW * m_endFill, duration)
                              ->SetEase(engine::Ease::Linear)->SetDelay(0.2f));
    else seq->AppendInterval(duration + 0.2f);
    if (engine::Image* bar2 = m_imageSliderBar2.get())
        seq->Join(engine::Tweens::To([bar2] { return bar2->fillAmount(); }, [bar2](float v) { bar2->set_fillAmount(v); },
                                     m_endFill, duration)
                      ->SetEase(engine::Ease::Linear)->SetTarget(bar2));
    seq->AppendInterval(0.3f);
    const engine::Ref<WinRewardDialog> self(this);
    seq->OnComplete([self] {
        if (WinRewardDialog* d = self.get()) d->OnBarAnimationDone();
    });
}

void WinRewardDialog::OnBarAnimationDone() {
    if (engine::Image* star = m_imageSliderStar.get()) {
        const engine::Ref<engine::Image> starRef(star);
        engine::Tweens::Fade(star, 0, 0.3f)->SetTarget(this)->OnComplete([starRef] {
            if (engine::Image* s = starRef.get()) s->gameObject()->SetActive(false);
        });
    }
    engine::Transform* body = m_goDialog ? m_goDialog->transform() : transform();
    // ButtonMode's callback is not tied to the end of the scale-in, so the body is put at full
    // size here whatever that tween has reached.
    body->set_localScale({1, 1, 1});
    TaskStarChest* task = TaskStarChest::S();
    const int real = task ? task->realStars() : 0, target = task ? task->targetStars() : 1;
    SetCount(real, target);
    // The chest needs an exact match: 9 of 10 closes the dialog, 10 of 10 goes on. A missing task
    // closes it too.
    if (!task || real != target) {
        Close();
        return;
    }
    task->OpenOnce();
    // Set for an opened chest whatever it holds; it stretches the delay in Close from 0.5 to 1.5
    // s.
    m_bThemeItem = true;
    engine::Vector3 from = engine::Vector3::zero();
    if (engine::GameObject* icon = m_goStarBoxIcon.get()) {
        from = icon->transform()->position();
        icon->SetActive(false);
    }
    // Close is not called on this path, so the dialog stays up until StarChestClose arrives. The
    // callback looks the task up again and captures nothing, so it does not depend on this dialog
    // still existing.
    StarChestDialog::Show(from, [] {
        TaskStarChest* t = TaskStarChest::S();
        if (!t) return;
        const bool themeItem = std::any_of(t->m_rewardInfos.begin(), t->m_rewardInfos.end(), [](const auto& r) {
            return r.rewardType == TaskStarChest::RewardType::ThemeItem;
        });
        if (themeItem) Tessel::EventSystem::S().Send(UICommonMessage::FlyThemeItem, Tessel::Args{});
    });
}

void WinRewardDialog::OnStarChestClose(int, const Tessel::Args&) {
    // The counts are read again instead of being kept from before the chest opened; the first bar
    // takes the new ratio and the second is emptied, so no old fill shows beyond it.
    if (engine::Image* bar2 = m_imageSliderBar2.get()) bar2->set_fillAmount(0);
    TaskStarChest* task = TaskStarChest::S();
    const int real = task ? task->realStars() : 0, target = task ? task->targetStars() : 1;
    SetCount(real, target);
    if (engine::Image* bar = m_imageSliderBar.get()) bar->set_fillAmount(Ratio(real, target));
    if (engine::GameObject* icon = m_goStarBoxIcon.get()) icon->SetActive(true);
    Close();
}

void WinRewardDialog::Close() {
    // Both the end of the bar animation and a StarChestClose message lead here, and a second pass
    // would start another shrink and another close.
    if (m_closing) return;
    m_closing = true;
    engine::Transform* body = m_goDialog ? m_goDialog->transform() : transform();
    const engine::Ref<WinRewardDialog> self(this);
    engine::Tweens::Scale(body, 0, 0.3f)
        ->SetEase(engine::Ease::InBack)
        ->SetDelay(m_bThemeItem ? 1.5f : 0.5f)
        ->SetTarget(this)
        ->OnComplete([self] {
            WinRewardDialog* d = self.get();
            if (!d) return;
            // The callback is moved out first because CloseUIDialog may destroy the dialog that
            // owns it, and it runs last so that it can open another dialog once this one is
            // closed.
            std::function<void()> callback = std::move(d->m_pCloseCallBack);
            d->m_pCloseCallBack = nullptr;
            UIMgr::S().CloseUIDialog(UIDialogName::WinRewardDialog);
            if (callback) callback();
        });
}

void WinRewardDialog::OnDestroy() {
    engine::Tweens::KillTarget(this);
    engine::Tweens::Kill(kTweenId);
    // Start may not have run, and then there is no handler to take off.
    if (m_registered)
        Tessel::EventSystem::S().UnRegister(UICommonMessage::StarChestClose, this, &WinRewardDialog::OnStarChestClose);
    m_registered = false;
}

engine::GameObject* WinRewardDialog::BuildTemplate() {
    using namespace PopupColors;
    engine::RectTransform* root = PopupTemplateRoot("WinRewardDialog");
    engine::GameObject* go = root->gameObject();
    auto* dialog = go->AddComponent<WinRewardDialog>();
    engine::RectTransform* body = TemplateRect("Dialog", root, {900, 420}, {0, 120});
    auto* panel = body->gameObject()->AddComponent<engine::Image>();
    panel->set_sprite(engine::Sprite::Load("art/ui/panel.png"));
    panel->set_type(engine::Image::Type::Sliced);
    dialog->m_goDialog = body->gameObject();
    dialog->m_textCount = TemplateLabel(TemplateRect("TextCount", body, {400, 80}, {0, 120}), "", 54, kInk, true);

    auto barImage = [&](const char* name, engine::Color color, bool filled) {
        engine::RectTransform* rt = TemplateRect(name, body, {640, 44}, {-50, -20});
        auto* image = rt->gameObject()->AddComponent<engine::Image>();
        image->set_color(color);
        image->raycastTarget = false;
        if (filled) {
            image->set_type(engine::Image::Type::Filled);
            image->set_fillMethod(engine::Image::FillMethod::Horizontal);
            image->set_fillAmount(0);
        }
        return image;
    };
    barImage("SliderBg", kLine, false);
    // The new part fills behind the part already shown, so it shows only beyond it.
    dialog->m_imageSliderBar2 = barImage("SliderBar2", {0.55f, 0.85f, 0.35f, 1}, true);
    dialog->m_imageSliderBar = barImage("SliderBar", {0.96f, 0.69f, 0.11f, 1}, true);

    // The running star sits on the bar's left end, above both fills; its x is measured from there.
    engine::RectTransform* track = TemplateRect("StarTrack", body, {640, 44}, {-50, -20});
    engine::RectTransform* star = TemplateRect("SliderStar", track, {90, 90}, {0, 0});
    star->SetAnchors({0, 0.5f}, {0, 0.5f});
    star->set_anchoredPosition({0, 0});
    auto* starImage = star->gameObject()->AddComponent<engine::Image>();
    starImage->set_sprite(engine::Sprite::Load("art/ui/icon_star.png"));
    starImage->raycastTarget = false;
    star->gameObject()->SetActive(false);
    dialog->m_imageSliderStar = starImage;
    // The bar's left end in the body's units: centre -50 minus half of 640 is -370. The running
    // star starts at the same spot, so the arriving animation hands over to it without a jump.
    dialog->m_trSliderStar = TemplateRect("StarLanding", body, {10, 10}, {-370, -20});

    engine::RectTransform* box = TemplateRect("StarBoxIcon", body, {130, 130}, {330, -20});
    auto* boxImage = box->gameObject()->AddComponent<engine::Image>();
    boxImage->set_sprite(engine::Sprite::Load("art/ui/result_chest.png"));
    boxImage->raycastTarget = false;
    dialog->m_goStarBoxIcon = box->gameObject();
    return go;
}
