/*
 * Shows progress towards the next star chest and handles the tap on it. ReloadProgress copies the
 * real counts of TaskStarChest into the bar, the text and the two info nodes, while AddStars
 * animates up from the displayed count and then hands back to ReloadProgress. OnClick warns or
 * opens the chest, depending on the same real counts.
 */
#include "shell/ButtonStarChest.h"

#include <string>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/services/SFXMgr.h"
#include "foundation/ui/PopupTemplate.h"
#include "rewards/starchest/StarChestDialog.h"
#include "rewards/starchest/StarChestWarningDialog.h"
#include "rewards/starchest/TaskStarChest.h"
#include "shell/EntryButtonTemplate.h"

namespace {

std::string Count(int n, int t) { return std::to_string(n) + "/" + std::to_string(t); }

}  // namespace

void ButtonStarChest::Awake() {
    s_instance = this;
    if (auto* button = GetComponent<engine::Button>()) button->onClick.Add(this, &ButtonStarChest::OnClick);
}

void ButtonStarChest::Start() { ReloadProgress(); }

void ButtonStarChest::OnDestroy() {
    // AddStars sets this button as the tween's target, so this stops a fill still in progress.
    engine::Tweens::KillTarget(this);
    if (auto* button = GetComponent<engine::Button>()) button->onClick.Remove(this, &ButtonStarChest::OnClick);
    if (s_instance.get() == this) s_instance = nullptr;
}

// Does nothing without a task. With 3 real stars of 10 the fill is 0.3, the text "3/10" and the
// collecting node is active.
void ButtonStarChest::ReloadProgress() {
    TaskStarChest* task = TaskStarChest::S();
    if (!task) return;
    const int r = task->realStars(), t = task->targetStars();
    if (engine::GameObject* go = m_goCollectingInfo.get()) go->SetActive(r != t);
    if (engine::GameObject* go = m_goFullInfo.get()) go->SetActive(r == t);
    if (engine::Slider* slider = m_silderProgress.get()) slider->SetValueWithoutNotify(Fill(r, t));
    if (engine::Text* text = m_textStarInfo.get()) text->set_text(Count(r, t));
}

void ButtonStarChest::AddStars(std::function<void()> finishedCallback, int stars) {
    TaskStarChest* task = TaskStarChest::S();
    engine::Slider* slider = m_silderProgress.get();
    // With no task, no bar or a chest that is already full there is nothing to animate, but the
    // callback still runs so that a caller waiting on it can go on.
    if (!task || !slider || task->isStartChestFull()) {
        if (finishedCallback) finishedCallback();
        return;
    }
    // Counts from the displayed stars, not the real ones: 3 displayed plus 2 flown with a target
    // of 10 moves the bar to 0.5 and the text to "5/10".
    const int n = stars + task->displayedStars(), t = task->targetStars();
    // The tween outlives this call, so its lambdas hold Refs and test them instead of keeping raw
    // pointers to a button or bar that may be destroyed meanwhile.
    engine::Ref<ButtonStarChest> self(this);
    engine::Ref<engine::Slider> bar(slider);
    engine::Tweens::To([bar] { return bar ? bar->value() : 0.f; },
                       [bar](float v) {
                           if (bar) bar->SetValueWithoutNotify(v);
                       },
                       Fill(n, t), kFillDuration)
        ->SetTarget(this)
        ->OnComplete([self, n, t, finishedCallback] {
            if (ButtonStarChest* button = self.get())
                if (engine::Text* text = button->m_textStarInfo.get()) text->set_text(Count(n, t));
            if (finishedCallback) finishedCallback();
            // Looked up again because the callback may have destroyed the button. The reload then
            // replaces the computed count with the task's real one.
            if (ButtonStarChest* button = self.get()) button->ReloadProgress();
        });
}

engine::Vector3 ButtonStarChest::GetPositionOfStar() const {
    engine::Image* star = m_imageStar.get();
    return star ? star->transform()->position() : transform()->position();
}

void ButtonStarChest::OnClick() {
    SFXMgr::S().Basic(BasicSound::OpenDialog);
    TaskStarChest* task = TaskStarChest::S();
    if (!task) return;
    if (task->realStars() < task->targetStars()) {
        StarChestWarningDialog::Show();
        return;
    }
    // Opened before the reload, so the bar shows the counts that opening leaves behind.
    task->OpenOnce();
    ReloadProgress();
    StarChestDialog::Show({0, 0, 0}, nullptr);
}

ButtonStarChest* ButtonStarChest::Build(engine::Transform* parent, engine::Vector2 pos) {
    engine::Button* button = EntryButtonTemplate::Root(parent, "ButtonStarChest", pos, "entry_chest");
    engine::Transform* root = button->transform();
    auto* chest = button->gameObject()->AddComponent<ButtonStarChest>();
    chest->m_goChest = root->Find("Icon")->gameObject();

    chest->m_silderProgress = TemplateBar("SliderProgress", root, {170, 34}, {0, -78}, "art/ui/bar_fill_exp.png", 6);
    engine::Transform* track = chest->m_silderProgress->transform();

    engine::RectTransform* collecting = TemplateRect("CollectingInfo", track, {170, 34}, {0, 0});
    // Placeholder text; ReloadProgress, called from Start, writes the real counts when there is a
    // task.
    chest->m_textStarInfo = TemplateLabel(collecting, "0/0", 26, engine::Color::white(), true);
    chest->m_goCollectingInfo = collecting->gameObject();
    // Has the same size and place as CollectingInfo; ReloadProgress activates one and deactivates
    // the other.
    engine::RectTransform* full = TemplateRect("FullInfo", track, {170, 34}, {0, 0});
    TemplateLabel(full, "Open", 26, engine::Color::white(), true);
    chest->m_goFullInfo = full->gameObject();
    // Half of the bar's width of 170 is 85, which puts the star on its left end.
    engine::RectTransform* star = TemplateRect("ImageStar", track, {48, 48}, {-85, 0});
    auto* starImage = star->gameObject()->AddComponent<engine::Image>();
    starImage->set_sprite(engine::Sprite::Load("art/ui/icon_star.png"));
    starImage->raycastTarget = false;
    chest->m_imageStar = starImage;
    chest->m_colorNormal = engine::Color::white();
    chest->m_colorFull = {1, 0.85f, 0.3f, 1};
    return chest;
}
