/*
 * Leads the player to one control by moving it out of its own parent and under this dialog.
 * StartGuide resets the dialog and starts GuideRoutine, which polls TaskGuide until a target is
 * found and is still active after its delay. Lift then records the target's place, moves it,
 * points the finger and listens for the tap. PutBack reverses Lift from those records; it runs on
 * a restart, on the tap and on destruction, so it has to work with nothing lifted too. A change
 * made to a target in Lift needs its counterpart in PutBack.
 */
#include "tasks/ui/GuideDialog.h"

#include "engine/anim/Sequence.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "foundation/ui/PopupTemplate.h"
#include "foundation/ui/UIMgr.h"
#include "tasks/ui/GuideButton.h"

void GuideDialog::Show(const std::string& guideButtonTag, ClickCallback clickCallback, TaskGuide::FindeMethod method) {
    engine::GameObject* go = UIMgr::S().OpenUIDialog(UIDialogName::GuideDialog);
    GuideDialog* dialog = go ? go->GetComponent<GuideDialog>() : nullptr;
    if (dialog) dialog->StartGuide(guideButtonTag, std::move(clickCallback), std::move(method));
}

void GuideDialog::Awake() {
    if (engine::SkeletonAnimation* finger = m_spineFinger.get()) {
        // Saved once as the base position. Lift overwrites the finger's position and adds the
        // offsets to this base, so they do not pile up from one target to the next.
        m_fingerTemplatePos = finger->transform()->localPosition();
        finger->gameObject()->SetActive(false);
    }
}

void GuideDialog::OnDestroy() {
    // Closed some other way (a scene reset) while a target is lifted: it goes home, not with us.
    PutBack();
}

engine::Image* GuideDialog::Darkening() const { return GetComponent<engine::Image>(); }

void GuideDialog::StartGuide(const std::string& tag, ClickCallback clickCallback, TaskGuide::FindeMethod method) {
    // A target still lifted from an earlier guide goes home first; otherwise Lift would overwrite
    // the records needed to return it.
    PutBack();
    StopAllCoroutines();
    m_clickCallback = std::move(clickCallback);
    if (engine::Image* image = Darkening()) {
        engine::Color c = image->color();
        c.a = 0;
        image->set_color(c);
    }
    StartCoroutine(GuideRoutine(tag, std::move(method)));
}

// Both parameters are taken by value because the routine outlives the StartGuide call: a reference
// to the tag could dangle after the first wait.
engine::Routine GuideDialog::GuideRoutine(std::string tag, TaskGuide::FindeMethod method) {
    while (true) {
        // Fetched anew on each turn, so a missing task is treated like a missing target and simply
        // tried again after the retry interval.
        TaskGuide* task = TaskGuide::S();
        GuideButton* found = task ? task->FindGuideButton(tag, method) : nullptr;
        if (!found) {
            co_await engine::WaitForSeconds{kRetryInterval};
            continue;
        }
        // The target is held by Ref across the wait, since it may be destroyed before the routine
        // resumes.
        engine::Ref<GuideButton> target(found);
        co_await engine::WaitForSeconds{found->delay};
        // Gone during the wait (its page closed): look again.
        if (GuideButton* still = target.get(); still && still->isActiveAndEnabled()) {
            Lift(still);
            co_return;
        }
    }
}

void GuideDialog::Lift(GuideButton* target) {
    if (engine::Image* image = Darkening()) image->set_color(target->maskColor);
    engine::Transform* tr = target->transform();
    m_guideButton = target;
    // Scale, parent and index are read before SetParent changes them. A target that was child 2
    // goes back to index 2.
    m_vecOrgScale = tr->localScale();
    m_targetParent = tr->parent();
    m_nTargetSiblingIndex = tr->GetSiblingIndex();
    // The siblings keep their places while the target is away.
    if (engine::Transform* parent = tr->parent()) {
        if (auto* layout = parent->gameObject()->GetComponent<engine::LayoutGroup>(); layout && layout->enabled()) {
            // Recorded only if it was enabled, so PutBack does not switch on a layout that was
            // already off. The toggle group below follows the same rule.
            layout->set_enabled(false);
            m_pausedLayout = layout;
        }
        if (auto* group = parent->gameObject()->GetComponent<engine::ToggleGroup>(); group && group->enabled()) {
            group->set_enabled(false);
            m_pausedToggleGroup = group;
        }
    }
    // Its rectangle too keeps its place on screen: a stretched one would take the dialog's size.
    auto* rt = dynamic_cast<engine::RectTransform*>(tr);
    const engine::Vector3 at = tr->position();
    engine::Vector2 size;
    if (rt) {
        m_targetRectPlace = RectPlace{rt->anchorMin(), rt->anchorMax(), rt->sizeDelta(), rt->anchoredPosition()};
        // The real size is taken, not sizeDelta, which is relative to the anchors. Stretched
        // across a 600 wide parent with a sizeDelta of -40, a target is 560 wide, and 560 is what
        // the centred anchors below need.
        size = {rt->rect().width, rt->rect().height};
    }
    tr->SetParent(transform(), true);
    // First among the children: above the darkening image on the dialog itself, but below the
    // finger, which is moved last.
    tr->SetAsFirstSibling();
    if (rt) {
        rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rt->set_sizeDelta(size);
        // Set after the anchors and the size, because changing those can shift the rectangle.
        rt->set_position(at);
    }

    if (engine::SkeletonAnimation* finger = m_spineFinger.get()) {
        // The finger is a child of the dialog, so the target's world position is converted to the
        // dialog's space. A target at (100, -50) with a template position of (0, 10) and an offset
        // of (20, 0) puts the finger at (120, -40).
        const engine::Vector3 at = transform()->InverseTransformPoint(tr->position());
        finger->transform()->set_localPosition({at.x + m_fingerTemplatePos.x + target->fingerOffset.x,
                                                at.y + m_fingerTemplatePos.y + target->fingerOffset.y, 0});
        finger->gameObject()->SetActive(true);
        finger->transform()->SetAsLastSibling();
        finger->SetAnimation(0, "finger_an", true);
    }
    // Added without `first`, so the target's own listeners run before the guide ends.
    m_tapListener = target->AddTapListener([this] { OnTargetTap(); });

    if (target->animated) {
        const engine::Vector3 s = m_vecOrgScale;
        engine::SequencePtr pulse = engine::Tweens::NewSequence();
        // One pulse lasts a second: half up to 1.1 times the original scale, half back. A target
        // at 0.8 peaks at 0.88. It repeats until PutBack kills it.
        pulse->Append(engine::Tweens::Scale(tr, s * kPulseScale, kPulseHalf)->SetEase(engine::Ease::InSine));
        pulse->Append(engine::Tweens::Scale(tr, s, kPulseHalf)->SetEase(engine::Ease::OutSine));
        pulse->SetLoops(-1);
        m_actions = pulse;
    }
}

void GuideDialog::PutBack() {
    // The pulse ends before the scale is restored, or it would go on writing over it.
    if (m_actions) {
        m_actions->Kill(false);
        m_actions = nullptr;
    }
    GuideButton* target = m_guideButton.get();
    // Cleared at once, so a second PutBack finds no target to move.
    m_guideButton = nullptr;
    if (target) {
        engine::Transform* tr = target->transform();
        tr->set_localScale(m_vecOrgScale);
        if (engine::Transform* parent = m_targetParent.get()) {
            tr->SetParent(parent, true);
            tr->SetSiblingIndex(m_nTargetSiblingIndex);
            if (auto* rt = dynamic_cast<engine::RectTransform*>(tr); rt && m_targetRectPlace) {
                // These values are relative to the parent, so they are restored after SetParent;
                // the anchors come first because size and position are measured from them.
                rt->SetAnchors(m_targetRectPlace->anchorMin, m_targetRectPlace->anchorMax);
                rt->set_sizeDelta(m_targetRectPlace->sizeDelta);
                rt->set_anchoredPosition(m_targetRectPlace->anchoredPosition);
            }
        }
        target->RemoveTapListener(m_tapListener);
        target->EnableControl();
    }
    m_targetParent = nullptr;
    m_targetRectPlace.reset();
    // Outside the target check, so the siblings' layout resumes even if the target was destroyed
    // while lifted. It also comes after the sibling index is restored, so the layout arranges the
    // target in its old place.
    if (engine::LayoutGroup* layout = m_pausedLayout.get()) layout->set_enabled(true);
    if (engine::ToggleGroup* group = m_pausedToggleGroup.get()) group->set_enabled(true);
    m_pausedLayout = nullptr;
    m_pausedToggleGroup = nullptr;
}

void GuideDialog::OnTargetTap() {
    // Closed first, so the callback can open the next guide dialog.
    UIMgr::S().CloseUIDialog(UIDialogName::GuideDialog);
    StopAllCoroutines();
    PutBack();
    if (engine::SkeletonAnimation* finger = m_spineFinger.get()) finger->gameObject()->SetActive(false);
    // Taken out of the field before the call, so a guide started from the callback can store its
    // own.
    ClickCallback callback = std::move(m_clickCallback);
    m_clickCallback = nullptr;
    if (callback) callback();
}

engine::GameObject* GuideDialog::BuildTemplate() {
    engine::RectTransform* root = PopupTemplateRoot("GuideDialog");
    engine::GameObject* go = root->gameObject();
    auto* darkening = go->AddComponent<engine::Image>();
    // Invisible until Lift applies the target's mask colour; StartGuide returns the alpha to 0.
    darkening->set_color({0, 0, 0, 0});
    engine::SkeletonAnimation* finger = engine::SkeletonAnimation::CreatePointingFinger(
        root, {engine::Sprite::Load("art/ui/finger_hand.png"), engine::Sprite::Load("art/ui/finger_index.png"),
               engine::Sprite::Load("art/ui/finger_ring.png")});
    auto* dialog = go->AddComponent<GuideDialog>();
    dialog->m_spineFinger = finger;
    return go;
}
